// Status and link drawing: the clock, the level caption, and the underline
// of the text item under the pointer on the game screen and the help page.

#include "SudokuFrame.h"

#include <wx/font.h>

#include "DcHelpers.h"
#include "FrameDrawState.h"
#include "Platform.h"
#include "ScreenLayout.h"
#include "TextItems.h"
#include "TextStamp.h"

namespace {

void drawFlaggedUnderlines(const SudokuFrame& frame, wxDC& dc, bool helpPage)
{
    for (const TextItem& item : textItems)
        if (item.onHelpPage == helpPage && frame.*item.flag)
            drawRow(dc, item.left, item.right, item.y);
}

} // namespace

void SudokuFrame::drawUnderlines(wxMemoryDC& dc)
{
    drawFlaggedUnderlines(*this, dc, false);
}

void SudokuFrame::drawHelpUnderlines(wxMemoryDC& dc)
{
    drawFlaggedUnderlines(*this, dc, true);
}

wxString SudokuFrame::puzzleTimeText() const
{
    // puzzleTime moves in half seconds; the half is dropped, never rounded up.
    const double t = puzzleTime;
    const int hours = int(t / 3600);
    const int minutes = int((t - 3600 * hours) / 60);
    const int seconds = int(t - (3600 * hours + 60 * minutes));
    // Hours are a minimum width: past 99 they print in full.
    return wxString::Format(wxT("%02d:%02d:%02d"), hours, minutes, seconds);
}

void SudokuFrame::drawPuzzleTime(wxMemoryDC& dc)
{
    const wxString text = puzzleTimeText();
    // No colour here: the board's digits leave the DC's text colour black.
    TextStamps& clock = paintState().style(TextStyle::clock);
    if (dc.GetTextForeground() == clock.colour()) {
        clock.draw(dc, text, 502, 395);
    } else {
        dc.SetFont(clock.font());
        dc.DrawText(text, 502, 395);
    }
}

void SudokuFrame::drawCurrentLevel(wxMemoryDC& dc)
{
    if (currentLevel < 1 || currentLevel > 3)
        return; // the slot stays blank
    using Picture = ScaledArtwork::Picture;
    const Picture captions[] = {Picture::easyCaption, Picture::mediumCaption, Picture::hardCaption};
    drawScaledBitmap(dc, paintState().artwork.picture(captions[currentLevel - 1]), screenLayout::captionSlot.x,
                     screenLayout::captionSlot.y);
}
