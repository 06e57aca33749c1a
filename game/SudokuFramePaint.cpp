// Painting: each picture is composed off screen on a canvas that starts as
// the background, and copied to the window in one piece.

#include "SudokuFrame.h"

#include <wx/dcclient.h>

#include "Artwork.h"
#include "TextStamp.h"
#include "XpmDecode.h"

void SudokuFrame::SudokuFramePaint(wxPaintEvent& WXUNUSED(event))
{
    const bool firstPaint = !paintCanvas.IsOk();
    wxPaintDC paintDC(this);
    wxMemoryDC memoryDC;
    wxBitmap picture = composePicture(memoryDC);
    paintDC.Blit(0, 0, 640, 480, &memoryDC, 0, 0, wxCOPY, false);
    memoryDC.SelectObject(wxNullBitmap);
    // What start-up leaves behind and the game no longer needs is given back
    // once the first picture is out, not on the way to it.
    if (firstPaint)
        CallAfter([this] {
            // The arrays' text: each was read once, to decode it.
            for (const char* const* xpm : {proper_bg_xpm, paused_bg_xpm, help_xpm})
                releaseXpmText(xpm);
            // The toolkit keeps a picture's decoded pixels beside the drawable
            // copy that the first paint made of it. Selected into a DC (which
            // draws nothing), the background keeps the drawable copy alone.
            wxMemoryDC keepDrawableCopyOnly(bgBitmap);
        });
}

wxBitmap SudokuFrame::composePicture(wxMemoryDC& dc)
{
    const wxBitmap& picture = screenPicture();
    if (!paintReusesWork) {
        // Selecting the copy un-shares it, so nothing drawn reaches the artwork.
        wxBitmap canvas(picture);
        dc.SelectObject(canvas);
        composeScreen(dc);
        return canvas;
    }
    // One canvas for every paint, brought back to the screen's picture in one
    // blit: a fresh copy would allocate and convert two full-window pictures
    // at each paint. A picture returned earlier that a caller still holds is
    // left as it was, since selecting a shared bitmap un-shares it.
    if (!paintCanvas.IsOk())
        paintCanvas.Create(640, 480, 24);
    dc.SelectObject(paintCanvas);
    dc.DrawBitmap(picture, 0, 0, false);
    composeScreen(dc);
    return paintCanvas;
}

// Pause wins over the help page; each covers the whole window, so the
// background under them is never drawn first.
const wxBitmap& SudokuFrame::screenPicture() const
{
    if (isPaused)
        return pausedBgBitmap;
    return isHelpShown ? helpBitmap : bgBitmap;
}

void SudokuFrame::composeScreen(wxMemoryDC& dc)
{
    if (isPaused)
        return;
    if (isHelpShown) {
        drawHelpUnderlines(dc);
        return;
    }
    // Later layers cover earlier ones: a hover box hides the cell's artwork
    // but not its digit, and the selection bar shows on it.
    drawCellRollovers(dc);
    drawUnderlines(dc);
    drawSelectedCell(dc);
    drawCurrentSudoku(dc);
    drawPuzzleTime(dc);
    drawPencilRollovers(dc);
    drawCurrentPencilMarks(dc);
    drawCurrentLevel(dc);
}
