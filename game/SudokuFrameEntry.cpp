// Writing into the selected cell, and judging the board.

#include "SudokuFrame.h"

#include <wx/msgdlg.h>

void SudokuFrame::setSelectedCell(int value)
{
    currentPuzzle[selectedCell] = value;
    // Any entry, a clear included, wipes the cell's notes for good.
    for (int m = 0; m < 9; ++m)
        pencilMarks[selectedCell][m] = 0;
}

bool SudokuFrame::isGiven(int cell)
{
    return givenPuzzle[cell] != 0;
}

// Judged against the stored solution; every bank puzzle has exactly one, so
// for a full board this is the same as judging by the rules.
void SudokuFrame::calcFinishedPuzzle()
{
    bool allCorrect = true;
    bool allFilled = true;
    for (int i = 0; i < 81; ++i) {
        if (isGiven(i))
            continue;
        if (currentPuzzle[i] == 0)
            allFilled = false;
        if (currentPuzzle[i] != solutionPuzzle[i])
            allCorrect = false;
    }

    if (allCorrect) {
        // Congratulate once; the flag also stops the clock before the box opens.
        if (!isFinished) {
            isFinished = true;
            showMessage(wxT("Congratulations, the puzzle is correct!"), wxMessageBoxCaptionStr, wxOK | wxCENTRE,
                        nullptr);
        }
    } else if (allFilled) {
        showMessage(wxT("Unfortunately the puzzle is not correct.\r\nPlease note: you can use Hint if you get stuck!"),
                    wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
    }
}
