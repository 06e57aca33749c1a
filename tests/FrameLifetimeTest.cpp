// Opening and closing the window many times in one process: every frame and
// its timer go, and in the sanitizer build nothing of ours is left behind.

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "TestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

TEST(FrameLifetime, OpeningAndClosingManyTimesLeavesNothingBehind)
{
    for (int round = 0; round < 25; ++round) {
        SudokuFrame* frame = makeGameFrame();
        frame->Show(true);
        wxWeakRef<SudokuFrame> alive(frame);
        // Some of everything a game allocates, then a close in mid-game.
        for (int k = 0; k < 9; ++k)
            frame->pencilMarks[40][k] = 1;
        frame->Refresh();
        frame->Update();
        frame->Close(true);
        EXPECT_TRUE(runEventsUntil([&] { return !alive; })) << "round " << round;
    }
    EXPECT_TRUE(wxTopLevelWindows.empty());
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found leaks (report above)";
#endif
}

// The canvas hands everything it gets to the frame, so it must go while the
// frame is whole: its parent is still a SudokuFrame when it is destroyed.
TEST(FrameLifetime, TheCanvasGoesWhileTheFrameIsWhole)
{
    SudokuFrame* frame = makeGameFrame();
    frame->Show(true);
    flushEvents();
    bool destroyed = false, frameWhole = false;
    wxWindow* canvas = frame->canvasWindow;
    canvas->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() != canvas)
            return;
        destroyed = true;
        frameWhole = dynamic_cast<SudokuFrame*>(canvas->GetParent()) != nullptr;
    });
    wxWeakRef<SudokuFrame> alive(frame);
    frame->Close(true);
    EXPECT_TRUE(runEventsUntil([&] { return !alive; }));
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(frameWhole);
}
