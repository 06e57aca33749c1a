#ifndef GRIDMOOR_GAMEFIXTURE_H
#define GRIDMOOR_GAMEFIXTURE_H

// A fresh, shown game window per test, with helpers to arrange the board.

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FrameInvariants.h"
#include "TestSupport.h"

// Everything a rule may change, for "nothing changed" checks.
struct GameState {
    std::map<int, int> current, solution, given;
    std::map<int, std::map<int, int>> marks;
    int selected, hint, countdown, level, cellRollover, paperRollover;
    double time;
    bool finished, paused, help;

    explicit GameState(const SudokuFrame& f)
        : current(f.currentPuzzle), solution(f.solutionPuzzle), given(f.givenPuzzle), marks(f.pencilMarks),
          selected(f.selectedCell), hint(f.hintCell), countdown(f.hintCountdown), level(f.currentLevel),
          cellRollover(f.cellRollover), paperRollover(f.paperRollover), time(f.puzzleTime), finished(f.isFinished),
          paused(f.isPaused), help(f.isHelpShown)
    {}
    auto tied() const
    {
        return std::tie(current, solution, given, marks, selected, hint, countdown, level, cellRollover, paperRollover,
                        time, finished, paused, help);
    }
    bool operator==(const GameState& other) const { return tied() == other.tied(); }
};

// The values rand() gives after srand(seed), so tests can tell which draws
// an operation made without knowing the C library's sequence.
inline std::vector<int> randAfterSeed(unsigned seed, int count)
{
    std::srand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(std::rand());
    return values;
}

class GameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = makeGameFrame(opener);
        // Message boxes take the frame as parent only while it is on screen.
        frame->Show(true);
        flushEvents();
    }
    void TearDown() override
    {
        expectFrameInvariants(*frame);
        destroyFrame(frame);
    }

    // Non-given cells, in index order.
    std::vector<int> openCells() const
    {
        std::vector<int> cells;
        for (int i = 0; i < 81; ++i)
            if (frame->givenPuzzle.at(i) == 0)
                cells.push_back(i);
        return cells;
    }
    // Fills every open cell with its solution digit, except those listed.
    void solveAllBut(const std::vector<int>& except = {})
    {
        for (int cell : openCells())
            if (std::find(except.begin(), except.end(), cell) == except.end())
                frame->currentPuzzle[cell] = frame->solutionPuzzle.at(cell);
    }
    // A digit that is not the cell's solution.
    int wrongDigit(int cell) const { return frame->solutionPuzzle.at(cell) % 9 + 1; }

    DialogScript& dialogs() { return DialogScript::instance(); }

    SudokuFrame* frame = nullptr;
    // Set before SetUp by a test that follows the web links.
    PageOpener opener;
};

#endif
