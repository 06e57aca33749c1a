#ifndef GRIDMOOR_GRADER_H
#define GRIDMOOR_GRADER_H

#include "SudokuGrid.h"

// The techniques of a person solving on paper, easiest first. A grade names
// the hardest one a solve needed.
enum class Technique {
    NakedSingle,  // a cell with one candidate left
    HiddenSingle, // a digit with one place left in a row, column or box
    Pointing,     // a box's candidates for a digit on one line clear that line
    Claiming,     // a line's candidates for a digit in one box clear that box
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
};
constexpr int techniqueCount = 9;

const char* techniqueName(Technique technique);

// Pencil-mark state of a solve. Candidates only ever shrink: placing a digit
// removes it from the cell's peers, and each technique removes more.
class CandidateGrid
{
public:
    explicit CandidateGrid(const Grid& puzzle);

    int value(int cell) const { return values[cell]; }
    DigitMask candidates(int cell) const { return masks[cell]; }
    // For building positions by hand: the cell stays empty with these marks.
    void setCandidates(int cell, DigitMask mask) { masks[cell] = mask; }
    const Grid& grid() const { return values; }

    bool isSolved() const { return emptyCells == 0; }
    // An empty cell has no candidate, or a unit has lost every place for a
    // digit it still needs: the givens contradict each other.
    bool isBroken() const;

    // One sweep of the technique over the whole board; returns how many
    // times it fired (digits placed or eliminating patterns found), 0 if it
    // found nothing.
    int apply(Technique technique);

private:
    void place(int cell, int digit);
    int eliminate(int cell, DigitMask mask);

    int applyNakedSingles();
    int applyHiddenSingles();
    int applyPointing();
    int applyClaiming();
    int applyNakedSubsets(int size);
    int applyHiddenSubsets(int size);
    int applyXWings();

    Grid values;
    DigitMask masks[81];
    int emptyCells;
};

struct Grade {
    bool solved = false; // finished with no guess
    Technique hardest = Technique::NakedSingle;
    int uses[techniqueCount] = {};
    Grid grid{}; // as far as the solve got
};

// Solves step by step, always with the easiest technique that makes
// progress, using none harder than `hardestAllowed`.
Grade gradePuzzle(const Grid& puzzle, Technique hardestAllowed = Technique::XWing);

#endif
