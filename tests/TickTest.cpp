// The 500 ms tick: blinking, the clock and the end of the hint highlight.

#include "GameFixture.h"

#include <wx/weakref.h>

class Tick : public GameTest
{
protected:
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick(*frame->blinkTimer);
    }
};

TEST_F(Tick, BlinksOnlyWhileACellIsSelected)
{
    ticks(3);
    EXPECT_TRUE(frame->selectedBlinkOn);
    frame->selectedCell = openCells()[0];
    const bool phases[] = {false, true, false};
    for (bool phase : phases) {
        tick(*frame->blinkTimer);
        EXPECT_EQ(frame->selectedBlinkOn, phase);
    }
    // Selecting another cell does not restart the phase.
    frame->selectedCell = openCells()[1];
    tick(*frame->blinkTimer);
    EXPECT_TRUE(frame->selectedBlinkOn);
}

TEST_F(Tick, ClockCountsHalfSecondsExceptWhilePausedOrSolved)
{
    const struct {
        const char* name;
        bool paused, finished, help;
        double after120;
    } cases[] = {
        {"playing", false, false, false, 60.0},
        {"help page", false, false, true, 60.0},
        {"paused", true, false, false, 0.0},
        {"solved", false, true, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->puzzleTime = 0.0;
        frame->isPaused = c.paused;
        frame->isFinished = c.finished;
        frame->isHelpShown = c.help;
        ticks(120);
        EXPECT_EQ(frame->puzzleTime, c.after120);
    }
    frame->isPaused = frame->isFinished = frame->isHelpShown = false;
}

// A countdown of N ends the highlight on the (N + 2)th tick, paused or not.
TEST_F(Tick, HintHighlightEndsOnTheTickAfterTheCountdown)
{
    for (int countdown : {10, 40}) {
        for (bool paused : {false, true}) {
            SCOPED_TRACE(testing::Message() << countdown << (paused ? " paused" : ""));
            frame->isPaused = paused;
            frame->hintCell = openCells()[0];
            frame->hintCountdown = countdown;
            ticks(countdown + 1);
            EXPECT_EQ(frame->hintCountdown, -1);
            EXPECT_EQ(frame->hintCell, openCells()[0]);
            tick(*frame->blinkTimer);
            EXPECT_EQ(frame->hintCell, -1);
            expectFrameInvariants(*frame);
        }
    }
    frame->isPaused = false;
}

TEST_F(Tick, NewGameEndsTheHighlightAtOnce)
{
    solveAllBut();
    frame->isFinished = true; // so no question is asked
    frame->hintCell = openCells()[0];
    frame->hintCountdown = 40;
    frame->loadNewHardPuzzle();
    EXPECT_EQ(frame->hintCell, -1);
    EXPECT_EQ(frame->hintCountdown, -1);
}

namespace {

// The frame's own kind of timer, saying when it is destroyed.
class WatchedTimer : public SelectedBlinkTimer
{
public:
    WatchedTimer(SudokuFrame* frame, bool& destroyed) : SelectedBlinkTimer(frame), destroyed(destroyed) {}
    ~WatchedTimer() override { destroyed = true; }

private:
    bool& destroyed;
};

} // namespace

// The frame owns its timer: closing the window takes the running timer with
// it, so no later expiry can reach the freed frame.
TEST(TickTeardown, ClosingTheWindowTakesTheTimerWithIt)
{
    SudokuFrame* frame = makeGameFrame();
    delete frame->blinkTimer;
    bool timerDestroyed = false;
    auto* timer = new WatchedTimer(frame, timerDestroyed);
    frame->blinkTimer = timer;
    timer->Start(20, wxTIMER_CONTINUOUS);
    frame->Show(true);
    // Real expiries reach the frame.
    EXPECT_TRUE(runEventsUntil([&] { return frame->puzzleTime >= 1.0; }));

    wxWeakRef<SudokuFrame> alive(frame);
    frame->Close(true);
    EXPECT_TRUE(runEventsUntil([&] { return !alive; })) << "the window was not destroyed";
    EXPECT_TRUE(timerDestroyed) << "the timer outlived its frame";
    if (!timerDestroyed) {
        timer->Stop();
        delete timer;
    }
}
