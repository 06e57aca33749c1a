// Status and link drawing: the clock, the level caption, and the underline
// of the text item under the pointer on the game screen and the help page.

#include "SudokuFrame.h"

#include <wx/font.h>

#include "TextStamp.h"

namespace {

// Under the label text only; the hot zone also takes in the item's icon.
struct Underline {
    bool SudokuFrame::*flag;
    int left, right, y;
};

constexpr Underline gameScreenUnderlines[] = {
    {&SudokuFrame::underlineVisitSite, 501, 625, 93}, {&SudokuFrame::underlineHelp, 440, 471, 93},
    {&SudokuFrame::underlineHint, 442, 471, 127},     {&SudokuFrame::underlinePause, 499, 534, 127},
    {&SudokuFrame::underlineReset, 563, 597, 127},    {&SudokuFrame::underlineEasy, 147, 227, 46},
    {&SudokuFrame::underlineMedium, 287, 398, 46},    {&SudokuFrame::underlineHard, 458, 543, 46},
};

// Back to Game starts after the label's arrow: it underlines the words only.
constexpr Underline helpPageUnderlines[] = {
    {&SudokuFrame::underlineBackToGame, 189, 284, 450},
    {&SudokuFrame::underlineCheckUpdates, 360, 482, 450},
};

template <size_t N>
void drawFlaggedUnderlines(const SudokuFrame& frame, wxDC& dc, const Underline (&underlines)[N])
{
    for (const Underline& u : underlines)
        if (frame.*u.flag)
            dc.DrawLine(u.left, u.y, u.right, u.y);
}

// Made once, on first use (fonts need the toolkit running), and kept with
// the latest time rasterised, which most paints show again. Black is the
// text colour the board's digits leave the DC in.
TextStamps& clockText()
{
    static TextStamps clock(wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Slant().Light()), *wxBLACK);
    return clock;
}

} // namespace

void SudokuFrame::drawUnderlines(wxMemoryDC& dc)
{
    drawFlaggedUnderlines(*this, dc, gameScreenUnderlines);
}

void SudokuFrame::drawHelpUnderlines(wxMemoryDC& dc)
{
    drawFlaggedUnderlines(*this, dc, helpPageUnderlines);
}

void SudokuFrame::drawPuzzleTime(wxMemoryDC& dc)
{
    // puzzleTime moves in half seconds; the half is dropped, never rounded up.
    const double t = puzzleTime;
    const int hours = int(t / 3600);
    const int minutes = int((t - 3600 * hours) / 60);
    const int seconds = int(t - (3600 * hours + 60 * minutes));
    // Hours are a minimum width: past 99 they print in full.
    const wxString text = wxString::Format(wxT("%02d:%02d:%02d"), hours, minutes, seconds);
    // No colour here: the board's digits leave the DC's text colour black.
    TextStamps& clock = clockText();
    if (dc.GetTextForeground() == clock.colour()) {
        clock.draw(dc, text, 502, 395);
    } else {
        dc.SetFont(clock.font());
        dc.DrawText(text, 502, 395);
    }
}

void SudokuFrame::drawCurrentLevel(wxMemoryDC& dc)
{
    const wxBitmap* caption = nullptr;
    switch (currentLevel) {
    case 1: caption = &easyLevelBitmap; break;
    case 2: caption = &mediumLevelBitmap; break;
    case 3: caption = &hardLevelBitmap; break;
    default: break; // the slot stays blank
    }
    if (caption)
        dc.DrawBitmap(*caption, 473, 148, false);
}
