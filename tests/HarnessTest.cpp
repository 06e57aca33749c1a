// The test helpers themselves: later tests lean on them, so prove them here.

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "TestSupport.h"

namespace {

SudokuFrame* sharedFrame = nullptr;

class Harness : public testing::Test {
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

// With the GUI log target a logged error comes back at idle time as a modal
// box; the unscripted-dialog check would then fail this test.
TEST_F(Harness, LoggedErrorsDoNotOpenABox)
{
    wxLogError("logged on purpose");
    flushEvents();
    EXPECT_TRUE(DialogScript::instance().shown().empty());
}
