// Presses. pressEntry is the one way an entry of the screen is pressed. The
// left button presses what hover tracking left under the pointer (the item
// flags, cellRollover and paperRollover), not the place of the press itself;
// a screen reader names its entry.

#include "SudokuFrame.h"

#include "Artwork.h"
#include "DesignSize.h"
#include "FrameDrawState.h"
#include "Platform.h"
#include "ScaledArtwork.h"
#include "ScreenEntries.h"
#include "TextItems.h"
#include "WebLinks.h"

// The paused screen and the help page are decoded when first opened, not at
// start-up. Above scale 1 the draw state draws them from the 2x artwork, and
// the 1x pictures are never needed.
void SudokuFrame::loadScreenPictures()
{
    if (!drawState || drawState->scale() != 1.0)
        return;
    const auto load = [](wxBitmap& bitmap, const char* const* xpm) {
        if (!bitmap.IsOk())
            bitmap = madeOrFallback([xpm] { return drawableXpm(xpm); }, designWindowSize, 1.0);
    };
    if (isPaused)
        load(pausedBgBitmap, paused_bg_xpm);
    else if (isHelpShown)
        load(helpBitmap, help_xpm);
}

void SudokuFrame::SudokuFrameMouseEvents(wxMouseEvent& event)
{
    if (event.GetEventType() != wxEVT_LEFT_DOWN)
        return;

    // A press anywhere only resumes: the board was hidden, so the player
    // cannot have aimed at anything on it.
    if (isPaused) {
        pressEntry(entryOf(EntryKind::pausedNotice));
        return;
    }

    // The flags follow the pointer on both screens; an item counts only
    // while its own screen is shown. The zones do not overlap, so at most
    // one is due.
    for (int i = 0; i < textItemCount; ++i) {
        if (!(this->*textItems[i].flag) || textItems[i].onHelpPage != isHelpShown)
            continue;
        const Item item = Item(i);
        pressEntry(entryOf(item));
        // A press that changes the screen does nothing more.
        if (item == Item::pause || item == Item::help || item == Item::backToGame)
            return;
        break;
    }

    // The board and the picker answer on the help page too, where they are
    // not drawn; the change shows when the game screen returns.
    calcCellSelected();
    calcPencilMarkSelected();
}

void SudokuFrame::pressEntry(int entry)
{
    const ScreenEntry& pressed = screenEntries[entry];
    switch (pressed.kind) {
    case EntryKind::pausedNotice: isPaused = false; break;
    case EntryKind::cell:
        if (isPaused)
            return;
        // A press on the selected cell deselects it.
        selectedCell = pressed.index == selectedCell ? -1 : pressed.index;
        break;
    case EntryKind::pickerSquare: {
        if (isPaused || selectedCell == -1)
            return;
        int& mark = pencilMarks[selectedCell][pressed.index];
        mark = mark != 0 ? 0 : 1;
        break;
    }
    case EntryKind::item: pressItem(Item(pressed.index)); break;
    case EntryKind::levelCaption:
    case EntryKind::clock:
    case EntryKind::helpText: return;
    }
    refreshChanges();
}

void SudokuFrame::pressItem(Item item)
{
    switch (item) {
    case Item::pause:
        isPaused = true;
        loadScreenPictures();
        break;
    case Item::backToGame: isHelpShown = false; break;
    case Item::help:
        isHelpShown = true;
        loadScreenPictures();
        break;
    case Item::checkUpdates: openWebPage(webPageUrl(WebPage::CheckUpdates)); break;
    case Item::visitSite: openWebPage(webPageUrl(WebPage::VisitSite)); break;
    case Item::playEasy: loadNewEasyPuzzle(); break;
    case Item::playMedium: loadNewMediumPuzzle(); break;
    case Item::playHard: loadNewHardPuzzle(); break;
    case Item::reset: resetCurrentPuzzle(); break;
    case Item::hint: calcHint(); break;
    }
}

void SudokuFrame::calcCellSelected()
{
    if (cellRollover >= 0)
        pressEntry(entryOf(EntryKind::cell, cellRollover));
}

void SudokuFrame::calcPencilMarkSelected()
{
    if (isPaused || selectedCell == -1)
        return;
    if (paperRollover >= 0)
        pressEntry(entryOf(EntryKind::pickerSquare, paperRollover));
    else
        refreshChanges();
}
