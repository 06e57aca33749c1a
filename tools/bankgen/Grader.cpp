/*
 * Solves a puzzle by pencil-mark logic without guessing and records which techniques it took.
 * gradePuzzle loads the givens into a CandidateGrid and keeps applying the easiest technique that
 * changes something, until the grid is full or nothing fires. The techniques read the marks in
 * masks and change the board only through place and eliminate, which keep values, masks and
 * emptyCells in step. Digit masks use bits 1 to 9, position masks bits 0 to 8, and units are
 * numbered rows 0 to 8, columns 9 to 17, boxes 18 to 26.
 */
#include "Grader.h"

#include <vector>

namespace {

DigitMask digitBit(int digit)
{
    return DigitMask(1u << digit);
}

// Index of the lowest bit set: a digit, or a row, column or box number.
int lowestBit(DigitMask mask)
{
    // Isolates the lowest bit and counts the ones below it: for 40 (binary 101000) that is 8, then
    // 7, which has three bits, so the index is 3. The mask must not be 0.
    return countDigits(DigitMask((mask & -mask) - 1));
}

// All sets of `size` bits among bits 0 to 8 (positions in a unit), or among
// bits 1 to 9 (digits).
std::vector<std::uint16_t> makeSubsets(int size, int shift)
{
    // With size 2 and shift 1, bits = 5 (positions 0 and 2) is stored as 10, the digits 1 and 3.
    // There are 36 pairs and 84 triples.
    std::vector<std::uint16_t> subsets;
    for (unsigned bits = 0; bits < 512; ++bits) {
        if (countDigits(DigitMask(bits)) == size)
            subsets.push_back(std::uint16_t(bits << shift));
    }
    return subsets;
}

const std::vector<std::uint16_t>& positionSubsets(int size)
{
    // Built once, on the first call; the language makes this initialisation thread-safe, which
    // matters because bank workers grade in parallel. Any size other than 2 gets the triples.
    static const std::vector<std::uint16_t> pairs = makeSubsets(2, 0), triples = makeSubsets(3, 0);
    return size == 2 ? pairs : triples;
}

const std::vector<std::uint16_t>& digitSubsets(int size)
{
    static const std::vector<std::uint16_t> pairs = makeSubsets(2, 1), triples = makeSubsets(3, 1);
    return size == 2 ? pairs : triples;
}

} // namespace

const char* techniqueName(Technique technique)
{
    switch (technique) {
    case Technique::NakedSingle: return "naked single";
    case Technique::HiddenSingle: return "hidden single";
    case Technique::Pointing: return "locked candidates (pointing)";
    case Technique::Claiming: return "locked candidates (claiming)";
    case Technique::NakedPair: return "naked pair";
    case Technique::HiddenPair: return "hidden pair";
    case Technique::NakedTriple: return "naked triple";
    case Technique::HiddenTriple: return "hidden triple";
    case Technique::XWing: return "X-wing";
    }
    return "?";
}

CandidateGrid::CandidateGrid(const Grid& puzzle) : values{}, emptyCells(81)
{
    // All marks must be full before the first place call, or a later reset would bring back digits
    // already taken from peers. Values outside 1 to 9 count as empty cells.
    for (DigitMask& mask : masks)
        mask = allDigits;
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] >= 1 && puzzle[cell] <= 9)
            place(cell, puzzle[cell]);
    }
}

// The cell must be empty, or emptyCells would be lowered twice for it. Its marks go to 0 so that
// scans of masks pass over filled cells.
void CandidateGrid::place(int cell, int digit)
{
    values[cell] = std::uint8_t(digit);
    masks[cell] = 0;
    --emptyCells;
    for (int peer : peerCells[cell])
        masks[peer] &= DigitMask(~digitBit(digit));
}

int CandidateGrid::eliminate(int cell, DigitMask mask)
{
    // The result counts changed cells, not digits: taking {5, 7, 9} from marks {2, 5, 7} returns
    // 1. The sweeps use the sum only to see whether a pattern achieved anything.
    if (values[cell] != 0 || (masks[cell] & mask) == 0)
        return 0;
    masks[cell] &= DigitMask(~mask);
    return 1;
}

bool CandidateGrid::isBroken() const
{
    for (int cell = 0; cell < 81; ++cell) {
        if (values[cell] == 0 && masks[cell] == 0)
            return true;
    }
    for (const auto& unit : unitCells) {
        DigitMask covered = 0;
        // A placed digit covers itself and an empty cell covers all its marks. On a full grid this
        // also finds clashing givens: a row with two 5s covers at most eight digits.
        for (int cell : unit)
            covered |= values[cell] != 0 ? digitBit(values[cell]) : masks[cell];
        if (covered != allDigits)
            return true;
    }
    return false;
}

int CandidateGrid::apply(Technique technique)
{
    switch (technique) {
    case Technique::NakedSingle: return applyNakedSingles();
    case Technique::HiddenSingle: return applyHiddenSingles();
    case Technique::Pointing: return applyPointing();
    case Technique::Claiming: return applyClaiming();
    case Technique::NakedPair: return applyNakedSubsets(2);
    case Technique::HiddenPair: return applyHiddenSubsets(2);
    case Technique::NakedTriple: return applyNakedSubsets(3);
    case Technique::HiddenTriple: return applyHiddenSubsets(3);
    case Technique::XWing: return applyXWings();
    }
    return 0;
}

int CandidateGrid::applyNakedSingles()
{
    int placed = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (values[cell] == 0 && countDigits(masks[cell]) == 1) {
            // The placement takes effect at once, so a later cell that drops to one candidate is
            // also filled in this sweep.
            place(cell, lowestBit(masks[cell]));
            ++placed;
        }
    }
    return placed;
}

int CandidateGrid::applyHiddenSingles()
{
    int placed = 0;
    for (const auto& unit : unitCells) {
        // Digits seen in one cell's marks and digits seen in two or more.
        DigitMask once = 0, twice = 0;
        // twice has to be updated before once, or each digit would count as its own repeat. Marks
        // {1, 2}, {2, 3}, {2} end with once = {1, 2, 3} and twice = {2}, leaving 1 and 3 as
        // singles.
        for (int cell : unit) {
            twice |= once & masks[cell];
            once |= masks[cell];
        }
        for (DigitMask single = once & ~twice; single != 0; single &= single - 1) {
            int digit = lowestBit(single);
            for (int cell : unit) {
                // An earlier placement in this sweep may have taken the
                // digit from the cell already; then it is no longer single.
                if (masks[cell] & digitBit(digit)) {
                    place(cell, digit);
                    ++placed;
                    break;
                }
            }
        }
    }
    return placed;
}

int CandidateGrid::applyPointing()
{
    int found = 0;
    for (int box = 0; box < 9; ++box) {
        for (int digit = 1; digit <= 9; ++digit) {
            std::uint16_t rows = 0, columns = 0;
            for (int cell : unitCells[18 + box]) {
                if (masks[cell] & digitBit(digit)) {
                    rows |= std::uint16_t(1u << rowOf(cell));
                    columns |= std::uint16_t(1u << columnOf(cell));
                }
            }
            int line;
            // A single bit means the box's places for the digit share one line: rows = 2 gives
            // unit 1, columns = 16 gives unit 9 + 4 = 13. A digit already placed in the box leaves
            // both masks empty and is skipped.
            if (countDigits(rows) == 1)
                line = lowestBit(rows);
            else if (countDigits(columns) == 1)
                line = 9 + lowestBit(columns);
            else
                continue;
            int removed = 0;
            for (int cell : unitCells[line]) {
                if (boxOf(cell) != box)
                    removed += eliminate(cell, digitBit(digit));
            }
            found += removed != 0;
        }
    }
    return found;
}

int CandidateGrid::applyClaiming()
{
    int found = 0;
    for (int line = 0; line < 18; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            std::uint16_t boxes = 0;
            for (int cell : unitCells[line]) {
                if (masks[cell] & digitBit(digit))
                    boxes |= std::uint16_t(1u << boxOf(cell));
            }
            if (countDigits(boxes) != 1)
                continue;
            int removed = 0;
            for (int cell : unitCells[18 + lowestBit(boxes)]) {
                bool onLine = line < 9 ? rowOf(cell) == line : columnOf(cell) == line - 9;
                if (!onLine)
                    removed += eliminate(cell, digitBit(digit));
            }
            found += removed != 0;
        }
    }
    return found;
}

int CandidateGrid::applyNakedSubsets(int size)
{
    int found = 0;
    for (const auto& unit : unitCells) {
        for (std::uint16_t chosen : positionSubsets(size)) {
            // `size` empty cells whose marks together hold just `size` digits:
            // those digits go in these cells and nowhere else in the unit.
            DigitMask together = 0;
            bool usable = true;
            for (int i = 0; i < 9 && usable; ++i) {
                if (chosen & (1u << i)) {
                    // A filled cell has no marks and would make the set look smaller than it is,
                    // so it rules the set out. For a triple, {1, 2}, {2, 3} and {1, 3} qualify:
                    // together they hold three digits.
                    usable = values[unit[i]] == 0;
                    together |= masks[unit[i]];
                }
            }
            if (!usable || countDigits(together) != size)
                continue;
            int removed = 0;
            for (int i = 0; i < 9; ++i) {
                if (!(chosen & (1u << i)))
                    removed += eliminate(unit[i], together);
            }
            found += removed != 0;
        }
    }
    return found;
}

int CandidateGrid::applyHiddenSubsets(int size)
{
    int found = 0;
    for (const auto& unit : unitCells) {
        // Where in the unit (positions 0 to 8) each digit may still go; 0
        // for a digit already placed there.
        std::uint16_t placesOf[10] = {};
        for (int i = 0; i < 9; ++i) {
            for (DigitMask mask = masks[unit[i]]; mask != 0; mask &= mask - 1)
                placesOf[lowestBit(mask)] |= std::uint16_t(1u << i);
        }
        for (std::uint16_t chosen : digitSubsets(size)) {
            // `size` digits that fit only in `size` cells: those cells hold
            // these digits and no others.
            std::uint16_t places = 0;
            bool usable = true;
            for (int digit = 1; digit <= 9 && usable; ++digit) {
                if (chosen & digitBit(digit)) {
                    // A digit with no place left must not join the set. Paired with a digit that
                    // has two places, it would pass the count test and wrongly clear those two
                    // cells of their other marks.
                    usable = placesOf[digit] != 0;
                    places |= placesOf[digit];
                }
            }
            if (!usable || countDigits(places) != size)
                continue;
            int removed = 0;
            for (int i = 0; i < 9; ++i) {
                if (places & (1u << i))
                    removed += eliminate(unit[i], DigitMask(allDigits & ~chosen));
            }
            found += removed != 0;
        }
    }
    return found;
}

int CandidateGrid::applyXWings()
{
    int found = 0;
    // byRows: base lines are rows and the digit is cleared from columns;
    // the other way round for columns.
    for (int byRows = 0; byRows < 2; ++byRows) {
        int baseUnit = byRows ? 0 : 9;
        int coverUnit = byRows ? 9 : 0;
        for (int digit = 1; digit <= 9; ++digit) {
            // Position i in a base line must be the number of the cover line crossing it, so this
            // relies on the cell order within unitCells. The table is not refreshed after an
            // elimination; candidates only shrink, so a pattern found in it still holds.
            std::uint16_t placesOf[9];
            for (int line = 0; line < 9; ++line) {
                placesOf[line] = 0;
                for (int i = 0; i < 9; ++i) {
                    if (masks[unitCells[baseUnit + line][i]] & digitBit(digit))
                        placesOf[line] |= std::uint16_t(1u << i);
                }
            }
            for (int a = 0; a < 9; ++a) {
                if (countDigits(placesOf[a]) != 2)
                    continue;
                for (int b = a + 1; b < 9; ++b) {
                    if (placesOf[b] != placesOf[a])
                        continue;
                    // If digit 6 fits rows 1 and 5 only in columns 2 and 7, both masks are 4 + 128
                    // = 132. Those rows use up the 6 of both columns, so the other seven rows lose
                    // it there.
                    int removed = 0;
                    for (int i = 0; i < 9; ++i) {
                        if (!(placesOf[a] & (1u << i)))
                            continue;
                        for (int line = 0; line < 9; ++line) {
                            if (line != a && line != b)
                                removed += eliminate(unitCells[coverUnit + i][line], digitBit(digit));
                        }
                    }
                    found += removed != 0;
                }
            }
        }
    }
    return found;
}

Grade gradePuzzle(const Grid& puzzle, Technique hardestAllowed)
{
    Grade grade;
    CandidateGrid candidates(puzzle);
    // Every step places a digit or removes a candidate, so this ends even on
    // contradictory givens; whether they were is asked once, at the end.
    while (!candidates.isSolved()) {
        bool progress = false;
        // The enum's order is the order of difficulty and its values index uses, so the two must
        // stay in step. After any success the search starts again from naked singles, and a harder
        // technique is tried only when all easier ones find nothing.
        for (int t = 0; t <= int(hardestAllowed) && !progress; ++t) {
            int uses = candidates.apply(Technique(t));
            if (uses > 0) {
                grade.uses[t] += uses;
                if (t > int(grade.hardest))
                    grade.hardest = Technique(t);
                progress = true;
            }
        }
        if (!progress)
            break;
    }
    // A full grid alone is not enough, since clashing givens can also fill all 81 cells.
    grade.solved = candidates.isSolved() && !candidates.isBroken();
    grade.grid = candidates.grid();
    return grade;
}
