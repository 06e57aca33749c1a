/*
 * Checks a frame's state against fixed ranges and relations and collects the breaches as text. The
 * pass goes through boards and marks, hover and selection, underlines, hint, level and clock
 * without stopping at a breach, so one report shows them together. A non-empty report becomes a
 * test failure that lets the test run on.
 */
#include "FrameInvariants.h"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "TextItems.h"

namespace {

// The map holds exactly the keys 0..count-1, each with a value in [low, high].
template <typename Check>
void checkKeys(std::ostringstream& out, const char* name, const std::map<int, int>& map, int count, Check valueOk)
{
    // Map keys are unique and sorted, so the right size with first key 0 and last key count - 1
    // leaves no room for a gap. The size comes first because begin() and rbegin() must not be
    // dereferenced on an empty map.
    if (int(map.size()) != count || map.begin()->first != 0 || map.rbegin()->first != count - 1)
        out << name << " does not hold exactly the keys 0.." << count - 1 << " (" << map.size() << " keys)\n";
    for (const auto& [key, value] : map)
        if (!valueOk(value))
            out << name << "[" << key << "] = " << value << " is out of range\n";
}

// A missing key reads as 0, the value of an empty cell. The maps are const here, and operator[]
// would insert.
int valueOr0(const std::map<int, int>& map, int key)
{
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

} // namespace

std::string frameInvariantViolations(const SudokuFrame& f)
{
    std::ostringstream out;
    auto digit = [](int v) { return 0 <= v && v <= 9; };
    checkKeys(out, "currentPuzzle", f.currentPuzzle, 81, digit);
    checkKeys(out, "givenPuzzle", f.givenPuzzle, 81, digit);
    // Unlike the other two boards, the solution has no empty cells, so 0 is out of range.
    checkKeys(out, "solutionPuzzle", f.solutionPuzzle, 81, [](int v) { return 1 <= v && v <= 9; });
    if (f.pencilMarks.size() != 81 || f.pencilMarks.begin()->first != 0 || f.pencilMarks.rbegin()->first != 80)
        out << "pencilMarks does not hold exactly the cells 0..80\n";
    for (const auto& [cell, marks] : f.pencilMarks) {
        std::ostringstream name;
        name << "pencilMarks[" << cell << "]";
        checkKeys(out, name.str().c_str(), marks, 9, [](int v) { return v == 0 || v == 1; });
    }

    auto isGiven = [&](int cell) { return valueOr0(f.givenPuzzle, cell) != 0; };
    for (int cell = 0; cell < 81; ++cell)
        if (isGiven(cell) && valueOr0(f.currentPuzzle, cell) != valueOr0(f.givenPuzzle, cell))
            out << "given cell " << cell << " shows " << valueOr0(f.currentPuzzle, cell) << "\n";

    const struct {
        const char* name;
        int value;
    } cells[] = {{"cellRollover", f.cellRollover}, {"selectedCell", f.selectedCell}};
    // -1 stands for no cell. The given check is reached only for values from 0 to 80.
    for (const auto& c : cells) {
        if (c.value < -1 || c.value > 80)
            out << c.name << " = " << c.value << " is out of range\n";
        else if (c.value >= 0 && isGiven(c.value))
            out << c.name << " = " << c.value << " names a given\n";
    }
    if (f.paperRollover < -1 || f.paperRollover > 8)
        out << "paperRollover = " << f.paperRollover << " is out of range\n";

    int underlines = 0;
    // Each flag is a bool reached through a member pointer and counts as 0 or 1; none set is fine,
    // two are a breach.
    for (const TextItem& item : textItems)
        underlines += f.*item.flag;
    if (underlines > 1)
        out << underlines << " underline flags are true at once\n";

    if (f.hintCountdown < -1 || f.hintCountdown > 40)
        out << "hintCountdown = " << f.hintCountdown << " is out of range\n";
    if (f.hintCell < -1 || f.hintCell > 80)
        out << "hintCell = " << f.hintCell << " is out of range\n";
    // The rule runs one way: a hint cell may be set while no countdown runs.
    if (f.hintCountdown >= 0 && f.hintCell == -1)
        out << "a hint countdown runs without a hint cell\n";

    if (f.currentLevel < 1 || f.currentLevel > 3)
        out << "currentLevel = " << f.currentLevel << " is out of range\n";
    // Halves are exact in binary, so adding them up leaves no rounding error and the remainder can
    // be compared with 0: 10.5 passes, 10.3 does not.
    if (f.puzzleTime < 0 || std::fmod(f.puzzleTime, 0.5) != 0)
        out << "puzzleTime = " << f.puzzleTime << " is not a multiple of 0.5\n";
    return out.str();
}

void expectFrameInvariants(const SudokuFrame& frame)
{
    const std::string violations = frameInvariantViolations(frame);
    EXPECT_TRUE(violations.empty()) << violations;
}
