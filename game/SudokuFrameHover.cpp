// Hover tracking: the item, board cell and picker square under the pointer,
// and the cursor. Clicks act on what this leaves behind, never on the
// position of the press itself.

#include "SudokuFrame.h"

#include <wx/cursor.h>

#include "SudokuCell.h"

namespace {

// A hot zone from x1 to x2 and y1 to y2, both ends included, as a rectangle
// for the one hit test.
constexpr SudokuCell zone(int x1, int x2, int y1, int y2)
{
    return SudokuCell(x1, y1, x2 - x1, y2 - y1);
}

struct HotZone {
    bool SudokuFrame::*flag;
    SudokuCell area;
};

// Wider than the underlines: each zone takes in its item's icon too. Hint
// stops one pixel short of Help above it, so no two zones share a pixel.
const HotZone hotZones[] = {
    {&SudokuFrame::underlineHelp, zone(426, 472, 76, 94)},
    {&SudokuFrame::underlineVisitSite, zone(481, 625, 76, 94)},
    {&SudokuFrame::underlineEasy, zone(95, 227, 13, 55)},
    {&SudokuFrame::underlineMedium, zone(240, 400, 13, 55)},
    {&SudokuFrame::underlineHard, zone(409, 543, 13, 55)},
    {&SudokuFrame::underlineHint, zone(426, 471, 111, 129)},
    {&SudokuFrame::underlinePause, zone(484, 534, 111, 129)},
    {&SudokuFrame::underlineReset, zone(548, 598, 111, 129)},
    {&SudokuFrame::underlineBackToGame, zone(145, 289, 431, 454)},   // help page
    {&SudokuFrame::underlineCheckUpdates, zone(335, 483, 431, 454)}, // help page
};

} // namespace

void SudokuFrame::SudokuFrameMouseMotion(wxMouseEvent& event)
{
    const int x = event.GetX();
    const int y = event.GetY();
    calcUnderlines(x, y);
    calcCellRollover(x, y);
    calcPaperRollover(x, y);
}

// The flags of both screens follow the pointer whichever screen is shown;
// only the cursor asks which items are live.
void SudokuFrame::calcUnderlines(int x, int y)
{
    // Frozen while paused: the Pause item keeps its hand and its underline.
    if (isPaused)
        return;

    for (const HotZone& hot : hotZones) {
        const bool inside = cellContains(hot.area, x, y);
        if (this->*hot.flag != inside) {
            this->*hot.flag = inside;
            Refresh();
        }
    }

    const bool overLiveItem = isHelpShown ? underlineBackToGame || underlineCheckUpdates
                                          : underlineHard || underlineMedium || underlineEasy || underlineVisitSite ||
                                                underlineHelp || underlineHint || underlinePause || underlineReset;
    SetCursor(wxCursor(overLiveItem ? wxCURSOR_HAND : wxCURSOR_ARROW));
}

void SudokuFrame::calcCellRollover(int x, int y)
{
    if (isPaused)
        return;
    cellRollover = -1;
    const int cell = findCellAt(cellLookup, 81, x, y);
    // A given gets no hover box; the picker step that follows repaints anyway.
    if (cell >= 0 && isGiven(cell))
        return;
    cellRollover = cell;
    Refresh();
}

void SudokuFrame::calcPaperRollover(int x, int y)
{
    if (isPaused)
        return;
    paperRollover = findCellAt(pencilMarkLookup, 9, x, y);
    Refresh();
}
