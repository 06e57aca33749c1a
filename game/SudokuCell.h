#ifndef GRIDMOOR_SUDOKUCELL_H
#define GRIDMOOR_SUDOKUCELL_H

// A screen rectangle in client pixels. The tables below place every board
// cell, picker square and small pencil digit; the artwork is drawn to match.
class SudokuCell
{
public:
    SudokuCell();
    SudokuCell(int x, int y, int width, int height);
    ~SudokuCell();

    int x;
    int y;
    int width;
    int height;
};

// 81 board cells, row-major (index = row * 9 + column).
extern const SudokuCell cellLookup[81];
// 9 pencil-mark picker squares; square k stands for the digit k + 1.
extern const SudokuCell pencilMarkLookup[9];
// Where the small pencil digit k + 1 sits, relative to a board cell's
// top-left corner. Only x and y are meaningful.
extern const SudokuCell pencilMarkSudokuCellLookup[9];

// Inclusive on all four edges: a 40 x 40 cell answers to 41 x 41 points.
bool cellContains(const SudokuCell& cell, int px, int py);

// Index of the first rectangle of table[0..count-1] holding the point, or -1.
int findCellAt(const SudokuCell* table, int count, int px, int py);

#endif
