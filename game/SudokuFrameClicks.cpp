// Left-button presses. A press acts on the hover state that the last motion
// left, not on its own position: the item flags, cellRollover and
// paperRollover as hover tracking set them.

#include "SudokuFrame.h"

#include "Artwork.h"
#include "DesignSize.h"
#include "FrameDrawState.h"
#include "Platform.h"
#include "ScaledArtwork.h"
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
        isPaused = false;
        refreshChanges();
        return;
    }

    // The flags follow the pointer on both screens; an item counts only
    // while its own screen is shown.
    const bool gameScreen = !isHelpShown;
    if (gameScreen && underlinePause) {
        isPaused = true;
        loadScreenPictures();
        refreshChanges();
        return;
    }
    if (!gameScreen && underlineBackToGame) {
        isHelpShown = false;
        refreshChanges();
        return;
    }
    if (gameScreen && underlineHelp) {
        isHelpShown = true;
        loadScreenPictures();
        refreshChanges();
        return;
    }

    // The zones do not overlap, so at most one of these is due.
    if (!gameScreen && underlineCheckUpdates)
        openWebPage(webPageUrl(WebPage::CheckUpdates));
    else if (gameScreen && underlineVisitSite)
        openWebPage(webPageUrl(WebPage::VisitSite));
    else if (gameScreen && underlineEasy)
        loadNewEasyPuzzle();
    else if (gameScreen && underlineMedium)
        loadNewMediumPuzzle();
    else if (gameScreen && underlineHard)
        loadNewHardPuzzle();
    else if (gameScreen && underlineReset)
        resetCurrentPuzzle();
    else if (gameScreen && underlineHint)
        calcHint();

    // The board and the picker answer on the help page too, where they are
    // not drawn; the change shows when the game screen returns.
    calcCellSelected();
    calcPencilMarkSelected();
}

void SudokuFrame::calcCellSelected()
{
    if (isPaused || cellRollover < 0)
        return;
    // A press on the selected cell deselects it.
    selectedCell = cellRollover == selectedCell ? -1 : cellRollover;
    refreshChanges();
}

void SudokuFrame::calcPencilMarkSelected()
{
    if (isPaused || selectedCell == -1)
        return;
    if (paperRollover >= 0) {
        int& mark = pencilMarks[selectedCell][paperRollover];
        mark = mark != 0 ? 0 : 1;
    }
    refreshChanges();
}
