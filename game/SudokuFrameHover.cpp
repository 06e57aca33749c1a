// Hover tracking: the item, board cell and picker square under the pointer,
// and the cursor. Clicks act on what this leaves behind, never on the
// position of the press itself.

#include "SudokuFrame.h"

#include <wx/cursor.h>

#include "ScreenEntries.h"
#include "TextItems.h"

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

    bool overLiveItem = false;
    for (const TextItem& item : textItems) {
        const bool inside = cellContains(item.hotZone, x, y);
        this->*item.flag = inside;
        overLiveItem = overLiveItem || (inside && item.onHelpPage == isHelpShown);
    }
    refreshChanges();
    showCursor(overLiveItem ? wxCURSOR_HAND : wxCURSOR_ARROW);
}

void SudokuFrame::calcCellRollover(int x, int y)
{
    if (isPaused)
        return;
    cellRollover = -1;
    const int cell = findEntryAt(EntryKind::cell, x, y);
    // A given gets no hover box; the picker step that follows repaints anyway.
    if (cell >= 0 && isGiven(cell))
        return;
    cellRollover = cell;
    refreshChanges();
}

void SudokuFrame::calcPaperRollover(int x, int y)
{
    if (isPaused)
        return;
    paperRollover = findEntryAt(EntryKind::pickerSquare, x, y);
    refreshChanges();
}
