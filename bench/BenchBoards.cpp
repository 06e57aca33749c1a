/*
 * Sets up fixed boards by writing the frame's fields directly. Both setups list the open cells
 * once, before entering anything, then work through that list in cell order: the hint takes the
 * first, digits or marks the ones after it. The list is not refreshed, so an index into it keeps
 * naming the same cell.
 */
#include "BenchBoards.h"

#include <vector>

#include "SudokuFrame.h"

namespace {

std::vector<int> emptyCells(SudokuFrame& frame)
{
    std::vector<int> cells;
    for (int i = 0; i < 81; ++i)
        if (frame.currentPuzzle[i] == 0)
            cells.push_back(i);
    return cells;
}

void enterHint(SudokuFrame& frame, int cell)
{
    frame.currentPuzzle[cell] = frame.solutionPuzzle[cell];
    frame.hintCell = cell;
    frame.hintCountdown = 10;
}

} // namespace

void setMidGame(SudokuFrame& frame)
{
    const std::vector<int> empty = emptyCells(frame);
    int digits = 81 - int(empty.size());
    std::size_t next = 0;
    enterHint(frame, empty[next++]);
    ++digits;
    // With 30 givens, 51 cells are open: the hint makes 31 digits, nine more make 40 and leave
    // next at 10. Thirty marked cells then bring next to 40, and 11 cells stay bare.
    for (; digits < 40 && next < empty.size(); ++digits)
        frame.currentPuzzle[empty[next]] = frame.solutionPuzzle[empty[next]], ++next;
    for (int marked = 0; marked < 30 && next < empty.size(); ++marked, ++next)
        for (int k : {empty[next] % 9, (empty[next] + 3) % 9, (empty[next] + 7) % 9})
            frame.pencilMarks[empty[next]][k] = 1;
    frame.selectedCell = empty[next - 1];
    frame.selectedBlinkOn = true;
    frame.cellRollover = empty[next - 2];
    frame.puzzleTime = 754.5;
}

void setWorstCase(SudokuFrame& frame)
{
    const std::vector<int> empty = emptyCells(frame);
    enterHint(frame, empty.front());
    for (std::size_t i = 1; i < empty.size(); ++i)
        for (int k = 0; k < 9; ++k)
            frame.pencilMarks[empty[i]][k] = 1;
    // Reads indices 1 and 2, so the puzzle must have at least three open cells.
    frame.selectedCell = empty[1];
    frame.selectedBlinkOn = true;
    frame.cellRollover = empty[2];
    frame.paperRollover = 4;
    frame.underlineMedium = true;
    frame.puzzleTime = 3725.5;
}
