// Painting: each picture is composed off screen on a private copy of the
// background and copied to the window in one piece.

#include "SudokuFrame.h"

#include <wx/dcclient.h>

void SudokuFrame::SudokuFramePaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC paintDC(this);
    wxMemoryDC memoryDC;
    wxBitmap picture = composePicture(memoryDC);
    paintDC.Blit(0, 0, 640, 480, &memoryDC, 0, 0, wxCOPY, false);
    memoryDC.SelectObject(wxNullBitmap);
}

wxBitmap SudokuFrame::composePicture(wxMemoryDC& dc)
{
    // Selecting the copy un-shares it, so nothing drawn reaches bgBitmap.
    wxBitmap canvas(bgBitmap);
    dc.SelectObject(canvas);
    composeScreen(dc);
    return canvas;
}

void SudokuFrame::composeScreen(wxMemoryDC& dc)
{
    if (isPaused) {
        dc.DrawBitmap(pausedBgBitmap, 0, 0, false);
    } else if (isHelpShown) {
        dc.DrawBitmap(helpBitmap, 0, 0, false);
        drawHelpUnderlines(dc);
    } else {
        // Later layers cover earlier ones: a hover box hides the cell's
        // artwork but not its digit, and the selection bar shows on it.
        drawCellRollovers(dc);
        drawUnderlines(dc);
        drawSelectedCell(dc);
        drawCurrentSudoku(dc);
        drawPuzzleTime(dc);
        drawPencilRollovers(dc);
        drawCurrentPencilMarks(dc);
        drawCurrentLevel(dc);
    }
}
