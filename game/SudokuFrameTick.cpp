// The 500 ms tick: the blinking selection bar, the clock and the end of the
// hint highlight. The clock counts ticks; a late or dropped tick is not made up.

#include "SudokuFrame.h"

#include "FrameDrawState.h"

SelectedBlinkTimer::SelectedBlinkTimer(SudokuFrame* frame) : frame(frame) {}

void SelectedBlinkTimer::Notify()
{
    frame->blinkSelected();
}

void SudokuFrame::blinkSelected()
{
    if (selectedCell >= 0)
        selectedBlinkOn = !selectedBlinkOn;
    if (!isPaused && !isFinished)
        puzzleTime += 0.5;
    if (hintCountdown > -1)
        --hintCountdown;
    else
        hintCell = -1;
    refreshChanges();
    // The window's icon in every size waits for the first tick after the
    // first picture: decoding six PNGs and handing them to the window
    // manager right after the first paint competed with its delivery. So
    // did decoding again the background the first picture was composed on
    // (above 1x), which a repaint before this asks for itself.
    if (drawState && drawState->firstAskAfterPicture()) {
        drawState->artwork.decodeBackgroundAgain();
        setWindowIcons();
    }
}
