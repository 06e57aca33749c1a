// The keyboard plays the selected cell: digits, clearing, and the arrows.

#include "SudokuFrame.h"

void SudokuFrame::SudokuFrameKeyDown(wxKeyEvent& event)
{
    if (selectedCell < 0)
        return;

    const int key = event.GetKeyCode();
    switch (key) {
    case WXK_UP: moveSelectedCell(-9); break;
    case WXK_RIGHT: moveSelectedCell(1); break;
    case WXK_LEFT: moveSelectedCell(-1); break;
    case WXK_DOWN: moveSelectedCell(9); break;
    case WXK_DELETE:
    case WXK_BACK: setSelectedCell(0); break;
    default:
        // The main keyboard's digits only; the keypad's have codes of their own.
        if (key >= '1' && key <= '9')
            setSelectedCell(key - '0');
        break;
    }

    // Every key, even one with no action, ends with the check: on a full
    // wrong board each press says so again.
    refreshChanges();
    calcFinishedPuzzle();
}

// Up and down wrap within the column, left and right through the cells in
// reading order; givens are stepped over. The walk ends at the latest back
// on the starting cell, which is never a given.
void SudokuFrame::moveSelectedCell(int step)
{
    if (selectedCell == -1)
        return;
    do {
        int next = selectedCell + step;
        if (next > 80)
            next -= 81;
        if (next < 0)
            next += 81;
        selectedCell = next;
    } while (isGiven(selectedCell));
    refreshChanges();
}
