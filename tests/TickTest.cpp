// The 500 ms tick: blinking, the clock and the end of the hint highlight.

#include "GameFixture.h"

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

// The destructor stops the timer before anything else, so closing the
// window with ticks due lets none of them reach the frame.
TEST(TickTeardown, ClosingTheWindowStopsTheTimer)
{
    SudokuFrame* frame = makeGameFrame();
    frame->Show(true);
    wxTimer* timer = frame->blinkTimer;
    ASSERT_TRUE(timer->IsRunning());
    frame->Close(true);
    flushEvents();
    // Let real timer expiries be due; a tick reaching freed memory would
    // crash (and shows up in the sanitizer build).
    const wxLongLong until = wxGetLocalTimeMillis() + 1200;
    runEventsUntil([&] { return wxGetLocalTimeMillis() >= until; });
}
