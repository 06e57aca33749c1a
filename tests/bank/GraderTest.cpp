// Each technique on a position built by hand on an otherwise open board
// (every cell empty, every candidate present), so only the pattern under
// test can fire.
#include "Grader.h"
#include "Generator.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Bit d of the mask stands for digit d, so bit 0 stays clear: {1, 2} gives 2 | 4 = 6. A digit
// listed twice changes nothing.
DigitMask digits(std::initializer_list<int> list)
{
    DigitMask mask = 0;
    for (int d : list)
        mask |= DigitMask(1u << d);
    return mask;
}

// Takes `digit` out of the marks of every listed cell.
void strike(CandidateGrid& grid, int digit, std::initializer_list<int> cells)
{
    // setCandidates takes a whole mask, so the old one is read back and only this digit's bit is
    // cleared. The cast is needed because ~ works on an int and would set bits above the mask's
    // width.
    for (int cell : cells)
        grid.setCandidates(cell, grid.candidates(cell) & DigitMask(~digits({digit})));
}

bool has(const CandidateGrid& grid, int cell, int digit)
{
    return (grid.candidates(cell) & digits({digit})) != 0;
}

} // namespace

// Cells count row by row from 0, so cell 40 is row 4, column 4, the middle of box 4.
TEST(GraderTechnique, nakedSinglePlacesTheLastCandidateAndClearsItFromPeers)
{
    CandidateGrid grid{Grid{}};
    grid.setCandidates(40, digits({7}));
    EXPECT_EQ(grid.apply(Technique::NakedSingle), 1);
    EXPECT_EQ(grid.value(40), 7);
    // Two peers from each unit: 36 and 44 in the row, 4 and 76 in the column, 30 and 50 in the
    // box.
    for (int peer : {36, 44, 4, 76, 30, 50})
        EXPECT_FALSE(has(grid, peer, 7)) << peer;
    EXPECT_TRUE(has(grid, 0, 7));
    // The placed cell must not count as a single again, and the other cells still have eight or
    // nine candidates.
    EXPECT_EQ(grid.apply(Technique::NakedSingle), 0);
}

TEST(GraderTechnique, hiddenSinglePlacesADigitWithOnePlaceInARow)
{
    CandidateGrid grid{Grid{}};
    strike(grid, 3, {18, 19, 20, 21, 22, 24, 25, 26}); // row 2 keeps 3 only in cell 23
    // The struck cells still have eight candidates and cell 23 all nine, so only the view along
    // the row can find the 3.
    EXPECT_EQ(grid.apply(Technique::NakedSingle), 0);
    EXPECT_EQ(grid.apply(Technique::HiddenSingle), 1);
    EXPECT_EQ(grid.value(23), 3);
    EXPECT_FALSE(has(grid, 5, 3)); // same column
    EXPECT_TRUE(has(grid, 0, 3));
}

TEST(GraderTechnique, pointingClearsTheRestOfTheLine)
{
    CandidateGrid grid{Grid{}};
    strike(grid, 5, {2, 9, 10, 11, 18, 19, 20}); // box 0 keeps 5 in cells 0 and 1 of row 0
    EXPECT_EQ(grid.apply(Technique::Pointing), 1);
    for (int cell = 3; cell < 9; ++cell)
        EXPECT_FALSE(has(grid, cell, 5)) << cell;
    EXPECT_TRUE(has(grid, 0, 5));
    EXPECT_TRUE(has(grid, 1, 5));
    // Cell 12 lies in row 1 and box 1, outside both the line and the box of the pattern.
    EXPECT_TRUE(has(grid, 12, 5));

    CandidateGrid twoRows{Grid{}};
    strike(twoRows, 5, {2, 10, 11, 18, 19, 20}); // cell 9 keeps 5: two rows, two columns
    EXPECT_EQ(twoRows.apply(Technique::Pointing), 0);
}

TEST(GraderTechnique, pointingWorksDownAColumnToo)
{
    CandidateGrid grid{Grid{}};
    strike(grid, 8, {60, 61, 69, 70, 78, 79}); // box 8 keeps 8 only in column 8
    EXPECT_EQ(grid.apply(Technique::Pointing), 1);
    // Rows 6 to 8 of the column are the pattern's own cells 62, 71 and 80, so the loop stops
    // before them.
    for (int row = 0; row < 6; ++row)
        EXPECT_FALSE(has(grid, row * 9 + 8, 8)) << row;
    EXPECT_TRUE(has(grid, 80, 8));
    EXPECT_TRUE(has(grid, 7, 8));
}

TEST(GraderTechnique, claimingClearsTheRestOfTheBox)
{
    CandidateGrid grid{Grid{}};
    strike(grid, 2, {36, 37, 38, 41, 42, 43, 44}); // row 4 keeps 2 in cells 39, 40 (box 4)
    EXPECT_EQ(grid.apply(Technique::Claiming), 1);
    // Cell 41, the box's remaining cell, lost its 2 in the setup, so it would prove nothing here.
    for (int cell : {30, 31, 32, 48, 49, 50})
        EXPECT_FALSE(has(grid, cell, 2)) << cell;
    EXPECT_TRUE(has(grid, 39, 2));
    // Cell 33 is in row 3 but in box 5, so clearing box 4 must not reach it.
    EXPECT_TRUE(has(grid, 33, 2));

    CandidateGrid twoBoxes{Grid{}};
    strike(twoBoxes, 2, {36, 37, 41, 42, 43, 44}); // cell 38 (box 3) keeps 2 as well
    EXPECT_EQ(twoBoxes.apply(Technique::Claiming), 0);
}

TEST(GraderTechnique, nakedPairClearsItsDigitsFromTheUnit)
{
    CandidateGrid grid{Grid{}};
    grid.setCandidates(0, digits({1, 2}));
    // Cells 0 and 4 share row 0 but lie in boxes 0 and 1, so the row is the only unit the pair may
    // clear. That is why cell 9, below cell 0, keeps its 1.
    grid.setCandidates(4, digits({1, 2}));
    EXPECT_EQ(grid.apply(Technique::NakedPair), 1);
    for (int cell : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(grid.candidates(cell), digits({3, 4, 5, 6, 7, 8, 9})) << cell;
    EXPECT_EQ(grid.candidates(0), digits({1, 2}));
    EXPECT_TRUE(has(grid, 9, 1));

    CandidateGrid notAPair{Grid{}};
    notAPair.setCandidates(0, digits({1, 2}));
    // Two cells with two candidates each, but three digits between them, so neither digit is
    // locked in.
    notAPair.setCandidates(4, digits({1, 3}));
    EXPECT_EQ(notAPair.apply(Technique::NakedPair), 0);
}

TEST(GraderTechnique, hiddenPairClearsOtherDigitsFromItsCells)
{
    CandidateGrid grid{Grid{}};
    for (int digit : {6, 7})
        strike(grid, digit, {73, 74, 75, 76, 77, 78, 79}); // row 8: 6 and 7 only in 72 and 80
    EXPECT_EQ(grid.apply(Technique::HiddenPair), 1);
    EXPECT_EQ(grid.candidates(72), digits({6, 7}));
    EXPECT_EQ(grid.candidates(80), digits({6, 7}));
    // The setup already took 6 and 7 from cell 73. The technique must take nothing more, since it
    // clears only the pair's own cells.
    EXPECT_EQ(grid.candidates(73), digits({1, 2, 3, 4, 5, 8, 9}));
}

TEST(GraderTechnique, nakedTripleNeedNotHaveAllThreeDigitsInEachCell)
{
    CandidateGrid grid{Grid{}};
    // Cells 2, 29 and 65 are rows 0, 3 and 7 of column 2. Together they hold just 3, 4 and 8, yet
    // no two have the same marks, so the pair search must find nothing.
    grid.setCandidates(2, digits({3, 4}));
    grid.setCandidates(29, digits({4, 8}));
    grid.setCandidates(65, digits({3, 8}));
    EXPECT_EQ(grid.apply(Technique::NakedPair), 0);
    EXPECT_EQ(grid.apply(Technique::NakedTriple), 1);
    for (int row : {1, 2, 4, 5, 6, 8})
        EXPECT_EQ(grid.candidates(row * 9 + 2), digits({1, 2, 5, 6, 7, 9})) << row;
    EXPECT_EQ(grid.candidates(29), digits({4, 8}));
}

TEST(GraderTechnique, hiddenTripleClearsOtherDigitsFromItsCells)
{
    CandidateGrid grid{Grid{}};
    for (int digit : {1, 5, 9})
        strike(grid, digit, {61, 62, 69, 71, 78, 79}); // box 8: 1, 5, 9 only in 60, 70, 80
    grid.setCandidates(70, digits({1, 2, 5}));         // 9 missing here is fine
    // 9 is left in two cells of the box but 1 and 5 in three, so no two digits share exactly two
    // cells.
    EXPECT_EQ(grid.apply(Technique::HiddenPair), 0);
    EXPECT_EQ(grid.apply(Technique::HiddenTriple), 1);
    EXPECT_EQ(grid.candidates(60), digits({1, 5, 9}));
    EXPECT_EQ(grid.candidates(70), digits({1, 5}));
    EXPECT_EQ(grid.candidates(80), digits({1, 5, 9}));
    EXPECT_EQ(grid.candidates(61), digits({2, 3, 4, 6, 7, 8}));
}

TEST(GraderTechnique, xWingClearsItsDigitFromBothColumns)
{
    CandidateGrid grid{Grid{}};
    strike(grid, 4, {9, 10, 12, 13, 14, 15, 17});  // row 1: 4 only in columns 2 and 7
    strike(grid, 4, {45, 46, 48, 49, 50, 51, 53}); // row 5: the same columns
    // In each row the two places for 4 lie in different boxes, so neither simpler technique can do
    // the clearing checked below.
    EXPECT_EQ(grid.apply(Technique::Pointing), 0);
    EXPECT_EQ(grid.apply(Technique::Claiming), 0);
    EXPECT_EQ(grid.apply(Technique::XWing), 1);
    // Rows 1 and 5 are left out: they hold the corners, and their column 3 was struck in the
    // setup.
    for (int row : {0, 2, 3, 4, 6, 7, 8}) {
        EXPECT_FALSE(has(grid, row * 9 + 2, 4)) << row;
        EXPECT_FALSE(has(grid, row * 9 + 7, 4)) << row;
        EXPECT_TRUE(has(grid, row * 9 + 3, 4)) << row;
    }
    for (int corner : {11, 16, 47, 52})
        EXPECT_TRUE(has(grid, corner, 4)) << corner;

    CandidateGrid threeColumns{Grid{}};
    strike(threeColumns, 4, {9, 10, 12, 13, 14, 15, 17});
    // Row 5 now has 4 in columns 2, 7 and 8, so the two rows no longer tie it to the same two
    // columns.
    strike(threeColumns, 4, {45, 46, 48, 49, 50, 51}); // cell 53 keeps 4
    EXPECT_EQ(threeColumns.apply(Technique::XWing), 0);
}

TEST(Grader, gradesTheFixedRecordsByTheirHardestTechnique)
{
    struct Case {
        Level level;
        Technique hardest;
    };
    const Case cases[] = {
        {Level::Easy, Technique::NakedSingle},
        {Level::Medium, Technique::HiddenSingle},
        {Level::Hard, Technique::HiddenSingle}, // this one is no harder than Medium
    };
    for (const Case& c : cases) {
        PuzzleRecord record = firstRecord(c.level);
        Grade grade = gradePuzzle(record.puzzle);
        EXPECT_TRUE(grade.solved) << levelName(c.level);
        EXPECT_EQ(grade.hardest, c.hardest) << levelName(c.level);
        EXPECT_EQ(grade.grid, record.solution) << levelName(c.level);
        // Each empty cell is filled by exactly one single, naked or hidden, so the two counts add
        // up to the cells that were not given.
        EXPECT_EQ(grade.uses[int(Technique::NakedSingle)] + grade.uses[int(Technique::HiddenSingle)],
                  81 - countGivens(record.puzzle))
            << levelName(c.level);
    }
}

TEST(Grader, stopsWithoutGuessingWhenTheTechniquesRunOut)
{
    PuzzleRecord medium = firstRecord(Level::Medium);
    // The second argument holds grading to naked singles. The test above shows this puzzle needs a
    // hidden single, so it must stall.
    Grade nakedOnly = gradePuzzle(medium.puzzle, Technique::NakedSingle);
    EXPECT_FALSE(nakedOnly.solved);
    EXPECT_EQ(nakedOnly.hardest, Technique::NakedSingle);
    // What it did fill is right.
    for (int cell = 0; cell < 81; ++cell) {
        if (nakedOnly.grid[cell] != 0) {
            EXPECT_EQ(nakedOnly.grid[cell], medium.solution[cell]) << cell;
        }
    }

    // Two solutions: the four cells of a deadly rectangle stay open.
    Grid twoWays = firstRecord(Level::Easy).solution;
    for (int cell : {0, 1, 27, 28})
        twoWays[cell] = 0;
    Grade ambiguous = gradePuzzle(twoWays);
    EXPECT_FALSE(ambiguous.solved);
    // 77 is 81 less the four emptied cells: filling even one of them would have meant a guess.
    EXPECT_EQ(countGivens(ambiguous.grid), 77);
}

TEST(Grader, reportsNoSolutionForContradictoryGivens)
{
    Grid deadEnd{};
    for (int cell = 0; cell < 8; ++cell)
        deadEnd[cell] = std::uint8_t(cell + 1);
    // Cell 17 ends row 1, in the same column as cell 8. Row 0 leaves only 9 for cell 8 and this 9
    // rules it out, though no two givens clash.
    deadEnd[17] = 9; // row 0's last cell can hold nothing
    CandidateGrid grid(deadEnd);
    // The grid must count as broken from its givens alone, before a technique is applied.
    EXPECT_TRUE(grid.isBroken());
    EXPECT_FALSE(gradePuzzle(deadEnd).solved);

    EXPECT_FALSE(CandidateGrid(Grid{}).isBroken());
}
