#ifndef GRIDMOOR_SUDOKUCELL_H
#define GRIDMOOR_SUDOKUCELL_H

#include "ScreenLayout.h"

// A screen rectangle in client pixels. The tables below place every board
// cell, picker square and small pencil digit where art/ScreenLayout.h puts
// them. Everything here is constexpr, so the tables are fixed at compile
// time and no other file's start-up code can ever see them unfilled.
class SudokuCell
{
public:
    constexpr SudokuCell() : x(0), y(0), width(0), height(0) {}
    constexpr SudokuCell(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    explicit constexpr SudokuCell(const screenLayout::Place& p) : x(p.x), y(p.y), width(p.width), height(p.height) {}
    ~SudokuCell() = default;

    int x;
    int y;
    int width;
    int height;
};

namespace layout {

constexpr SudokuCell boardCell(int i)
{
    return SudokuCell(screenLayout::boardCell(i));
}
constexpr SudokuCell pickerSquare(int k)
{
    return SudokuCell(screenLayout::pickerSquare(k));
}
constexpr SudokuCell pencilDigitSpot(int k)
{
    return SudokuCell(screenLayout::pencilDigitSpot(k));
}

template <int N, SudokuCell (*make)(int)>
struct Table {
    SudokuCell cells[N];
    constexpr Table() : cells()
    {
        for (int i = 0; i < N; ++i)
            cells[i] = make(i);
    }
};

inline constexpr Table<81, boardCell> boardCells{};
inline constexpr Table<9, pickerSquare> pickerSquares{};
inline constexpr Table<9, pencilDigitSpot> pencilDigitSpots{};

} // namespace layout

// 81 board cells, row-major (index = row * 9 + column).
inline constexpr const SudokuCell (&cellLookup)[81] = layout::boardCells.cells;
// 9 pencil-mark picker squares; square k stands for the digit k + 1.
inline constexpr const SudokuCell (&pencilMarkLookup)[9] = layout::pickerSquares.cells;
// Where the small pencil digit k + 1 sits, relative to a board cell's
// top-left corner. Only x and y are meaningful.
inline constexpr const SudokuCell (&pencilMarkSudokuCellLookup)[9] = layout::pencilDigitSpots.cells;

// Inclusive on all four edges: a 40 x 40 cell answers to 41 x 41 points.
constexpr bool cellContains(const SudokuCell& cell, int px, int py)
{
    return cell.x <= px && px <= cell.x + cell.width && cell.y <= py && py <= cell.y + cell.height;
}

static_assert(cellLookup[80].x == 371 && cellLookup[80].y == 420, "board cells follow the artwork");
static_assert(pencilMarkLookup[8].x == 538 && pencilMarkLookup[8].y == 287, "picker squares follow the artwork");

#endif
