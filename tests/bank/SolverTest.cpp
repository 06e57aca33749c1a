#include "Solver.h"

#include <gtest/gtest.h>

namespace {

Grid gridFromText(const char* text)
{
    Grid grid{};
    for (int cell = 0; cell < 81; ++cell)
        grid[cell] = std::uint8_t(text[cell] - '0');
    return grid;
}

// A complete grid. Rows 0 and 3, columns 0 and 1 hold 7 8 / 8 7: the four
// cells lie in two boxes, so swapping the two digits gives a second grid.
const Grid fullGrid = gridFromText("786549312549231876321876954875694123132758469964123587253487691418962735697315248");

} // namespace

TEST(Solver, countsSolutionsUpToTheLimit)
{
    Grid twoWays = fullGrid;
    for (int cell : {0, 1, 27, 28})
        twoWays[cell] = 0;

    // Row 0 needs a 9 in its last cell, but column 8 already has one: no
    // clashing givens, still no solution.
    Grid deadEnd{};
    for (int cell = 0; cell < 8; ++cell)
        deadEnd[cell] = std::uint8_t(cell + 1);
    deadEnd[17] = 9;

    Grid clash{};
    clash[3] = 5;
    clash[7] = 5;

    struct Case {
        const char* name;
        Grid puzzle;
        int limit;
        int expected;
    };
    const Case cases[] = {
        {"complete grid", fullGrid, 2, 1},
        {"deadly rectangle emptied", twoWays, 2, 2},
        {"deadly rectangle, limit 5", twoWays, 5, 2},
        {"empty board stops at the limit", Grid{}, 2, 2},
        {"empty board, limit 1", Grid{}, 1, 1},
        {"forced dead end", deadEnd, 2, 0},
        {"clashing givens", clash, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countSolutions(c.puzzle, c.limit), c.expected) << c.name;
}

TEST(Solver, findsTheSolutionOfAUniquePuzzle)
{
    Grid puzzle = gridFromText("706500002049000870000006950005004000032008000900120000050407091018900730607015000");
    Grid solution{};
    ASSERT_EQ(countSolutions(puzzle, 2, &solution), 1);
    EXPECT_EQ(solution, fullGrid);
    EXPECT_TRUE(isCompleteGrid(solution));
}

TEST(Solver, solutionOfAnEmptyBoardIsAValidGrid)
{
    Grid solution{};
    ASSERT_EQ(countSolutions(Grid{}, 1, &solution), 1);
    EXPECT_TRUE(isCompleteGrid(solution));
}

TEST(SudokuGrid, completeGridCheckCatchesEachKindOfFault)
{
    Grid swappedInRow = fullGrid; // columns and boxes break, rows stay fine
    std::swap(swappedInRow[0], swappedInRow[4]);
    Grid withHole = fullGrid;
    withHole[50] = 0;
    Grid outOfRange = fullGrid;
    outOfRange[80] = 10;
    EXPECT_TRUE(isCompleteGrid(fullGrid));
    EXPECT_FALSE(isCompleteGrid(swappedInRow));
    EXPECT_FALSE(isCompleteGrid(withHole));
    EXPECT_FALSE(isCompleteGrid(outOfRange));
}
