// The test helpers themselves: later tests lean on them, so prove them here.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "TestSupport.h"

namespace {

SudokuFrame* sharedFrame = nullptr;

class Harness : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sharedFrame = makeGameFrame();
        // Message boxes take a parent only when it is on screen.
        sharedFrame->Show(true);
        flushEvents();
    }
    static void TearDownTestSuite()
    {
        destroyFrame(sharedFrame);
        sharedFrame = nullptr;
    }
};

} // namespace

TEST_F(Harness, ScriptedMessageBoxesAreAnsweredAndRecorded)
{
    DialogScript::instance().expect(wxNO);
    DialogScript::instance().expect(wxOK);

    EXPECT_EQ(wxMessageBox(wxT("Leave?"), wxT("Question"), wxYES_NO, sharedFrame), wxNO);
    EXPECT_EQ(wxMessageBox(wxT("Done.")), wxOK);

    const auto& shown = DialogScript::instance().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, wxT("Question"));
    EXPECT_EQ(shown[0].message, wxT("Leave?"));
    EXPECT_TRUE(shown[0].style & wxYES_NO);
    EXPECT_EQ(shown[0].parent, sharedFrame);
    EXPECT_EQ(shown[1].caption, wxT("Message"));
}

TEST_F(Harness, UnscriptedMessageBoxFailsTheTestInsteadOfBlocking)
{
    static int answer;
    EXPECT_NONFATAL_FAILURE(answer = wxMessageBox(wxT("Surprise"), wxT("Stray"), wxYES_NO),
                            "unexpected message box \"Stray\"");
    EXPECT_EQ(answer, wxCANCEL);
    DialogScript::instance().verifyAndReset();
}

TEST_F(Harness, UnusedScriptedAnswerFailsTheTest)
{
    DialogScript::instance().expect(wxYES);
    EXPECT_NONFATAL_FAILURE(DialogScript::instance().verifyAndReset(), "never asked for");
}

// Handlers bound here are searched before the frame's static table, by the
// same ProcessWindowEvent that delivers to it.
TEST_F(Harness, MouseAndKeyEventsReachTheFrameHandlers)
{
    wxPoint clickedAt(-1, -1);
    int keyCode = 0;
    auto onClick = [&](wxMouseEvent& e) { clickedAt = e.GetPosition(); };
    auto onKey = [&](wxKeyEvent& e) { keyCode = e.GetKeyCode(); };
    sharedFrame->Bind(wxEVT_LEFT_DOWN, onClick);
    sharedFrame->Bind(wxEVT_KEY_DOWN, onKey);

    EXPECT_TRUE(sendMouse(*sharedFrame, wxEVT_LEFT_DOWN, 200, 440));
    EXPECT_TRUE(sendKey(*sharedFrame, WXK_LEFT));

    sharedFrame->Unbind(wxEVT_LEFT_DOWN, onClick);
    sharedFrame->Unbind(wxEVT_KEY_DOWN, onKey);
    EXPECT_EQ(clickedAt, wxPoint(200, 440));
    EXPECT_EQ(keyCode, WXK_LEFT);
}

TEST_F(Harness, TickReachesTheTimerOwner)
{
    wxTimer timer(sharedFrame, 42);
    int ticks = 0;
    auto onTimer = [&](wxTimerEvent& e) { ticks += e.GetId() == 42; };
    sharedFrame->Bind(wxEVT_TIMER, onTimer);
    tick(timer);
    tick(timer);
    sharedFrame->Unbind(wxEVT_TIMER, onTimer);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Harness, WxAssertionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("tripped on purpose"), "tripped on purpose");
}

// Logged errors reach only the test log: with wx's own target one would come
// back at idle time as a modal box, which the dialog check would catch.
TEST_F(Harness, UnexpectedLoggedErrorFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(wxLogError("logged on purpose"), "unexpected logged error: logged on purpose");
    EXPECT_NONFATAL_FAILURE(wxLogSysError("system call on purpose"), "system call on purpose");
    // Warnings and lesser messages are only shown.
    wxLogWarning("warned on purpose");
    wxLogMessage("told on purpose");
    flushEvents();
    EXPECT_TRUE(DialogScript::instance().shown().empty());
}

TEST_F(Harness, ExpectedLoggedErrorPasses)
{
    {
        ExpectLoggedError expect(wxT("no browser"));
        wxLogError("%s", "no browser could be started");
        wxLogError("again no browser");
        // Expecting one error excuses no other.
        EXPECT_NONFATAL_FAILURE(wxLogError("disk full"), "unexpected logged error: disk full");
        flushEvents();
    }
    EXPECT_TRUE(DialogScript::instance().shown().empty());
}

TEST_F(Harness, ExpectedLoggedErrorThatNeverComesFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE({ ExpectLoggedError expect(wxT("no browser")); },
                            "expected a logged error containing \"no browser\"");
    // Once it has gone, the same error is unexpected again.
    EXPECT_NONFATAL_FAILURE(wxLogError("no browser"), "unexpected logged error");
}

// A fatal error never reaches a log target: wx shows it in its last-resort
// box, which the test app prints, and aborts. The test process dies instead
// of waiting for a click.
TEST_F(Harness, LoggedFatalErrorEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(wxLogFatalError("fatal on purpose"), "Fatal Error: fatal on purpose");
}
