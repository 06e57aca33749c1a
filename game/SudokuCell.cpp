/*
 * Turns an index into a pixel rectangle by row and column arithmetic, tabulates the results, and
 * finds which rectangle of a table holds a point.
 */
#include "SudokuCell.h"

SudokuCell::SudokuCell() : x(0), y(0), width(0), height(0) {}

SudokuCell::SudokuCell(int x, int y, int width, int height)
    : x(x), y(y), width(width), height(height)
{
}

SudokuCell::~SudokuCell() {}

namespace {

// The step is the same across block boundaries; the artwork paints the
// block lines darker in the same gaps rather than widening them.
SudokuCell boardCell(int i) { return SudokuCell(19 + 44 * (i % 9), 76 + 43 * (i / 9), 40, 40); }
SudokuCell pickerSquare(int k) { return SudokuCell(468 + 35 * (k % 3), 217 + 35 * (k / 3), 25, 25); }
SudokuCell pencilDigitSpot(int k) { return SudokuCell(7 + 10 * (k % 3), 3 + 10 * (k / 3), 10, 10); }

} // namespace

// An entry's position in its table is its index, so the order matters: ROW9(boardCell, 2) must
// yield cells 18 to 26.
#define ROW9(f, r) f((r) * 9 + 0), f((r) * 9 + 1), f((r) * 9 + 2), f((r) * 9 + 3), f((r) * 9 + 4), \
                   f((r) * 9 + 5), f((r) * 9 + 6), f((r) * 9 + 7), f((r) * 9 + 8)

const SudokuCell cellLookup[81] = {
    ROW9(boardCell, 0), ROW9(boardCell, 1), ROW9(boardCell, 2),
    ROW9(boardCell, 3), ROW9(boardCell, 4), ROW9(boardCell, 5),
    ROW9(boardCell, 6), ROW9(boardCell, 7), ROW9(boardCell, 8),
};

const SudokuCell pencilMarkLookup[9] = { ROW9(pickerSquare, 0) };

const SudokuCell pencilMarkSudokuCellLookup[9] = { ROW9(pencilDigitSpot, 0) };

#undef ROW9

bool cellContains(const SudokuCell& cell, int px, int py)
{
    return cell.x <= px && px <= cell.x + cell.width && cell.y <= py && py <= cell.y + cell.height;
}

int findCellAt(const SudokuCell* table, int count, int px, int py)
{
    // Touching rectangles share an edge, where the lower index wins: pencil spots 0 and 1 both
    // reach x = 17.
    for (int i = 0; i < count; ++i)
        if (cellContains(table[i], px, py))
            return i;
    // Points in the gaps end here too: on the board, x = 60 to 62 lies between columns 0 and 1.
    return -1;
}
