/*
 * Answers for the user and watches the log while tests run, and gives them ways to compose,
 * compare and pump a frame. Message boxes reach one shared script through a modal hook; logged
 * errors reach a log target, which asks the expectations alive at that moment before failing the
 * test. Script and expectations outlive a single test, so verifyAndReset and the expectation's
 * destructor have to clear them. The hook and the log target work once their install functions
 * have run.
 */
#include "TestSupport.h"

#include "FrameDrawState.h"
#include "TextItems.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/time.h>
#include <wx/utils.h>

DialogScript& DialogScript::instance()
{
    static DialogScript script;
    return script;
}

void DialogScript::expect(int answer)
{
    answers.push_back(answer);
}

void DialogScript::whileShown(std::function<void()> action)
{
    meanwhile = std::move(action);
}

void DialogScript::verifyAndReset()
{
    // Non-fatal checks, so the clearing below still runs and one test's leftovers do not fail the
    // next.
    EXPECT_TRUE(answers.empty()) << answers.size() << " scripted dialog answer(s) were never asked for";
    EXPECT_FALSE(meanwhile) << "no message box ran what was to happen while it was open";
    answers.clear();
    meanwhile = nullptr;
    shownDialogs.clear();
}

// The box is recorded first, then the action runs, and the queue is read last, so the action can
// inspect the box and even script its answer. A dialog of another kind uses up neither answer nor
// action.
int DialogScript::answer(wxDialog* dialog)
{
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (!box) {
        ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
    shownDialogs.push_back({box->GetCaption(), box->GetMessage(), box->GetMessageDialogStyle(), box->GetParent()});
    // Emptied before the call, so a message box opened by the action does not start it again.
    if (meanwhile)
        std::exchange(meanwhile, nullptr)();
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected message box \"" << box->GetCaption() << "\": " << box->GetMessage();
        return wxID_CANCEL;
    }
    int scripted = answers.front();
    answers.pop_front();
    // Tests script the style flags, but callers of ShowModal compare IDs: wxYES becomes wxID_YES.
    // Other values pass through unchanged.
    switch (scripted) {
    case wxYES: return wxID_YES;
    case wxNO: return wxID_NO;
    case wxOK: return wxID_OK;
    case wxCANCEL: return wxID_CANCEL;
    default: return scripted;
    }
}

namespace {

class ScriptedModalHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override { return DialogScript::instance().answer(dialog); }
    void Exit(wxDialog*) override {}
};

} // namespace

void installDialogScript()
{
    static ScriptedModalHook hook;
    hook.Register();
}

namespace {

std::vector<ExpectLoggedError*>& expectedErrors()
{
    static std::vector<ExpectLoggedError*> expected;
    return expected;
}

class TestLog : public wxLogStderr
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        wxLogStderr::DoLogRecord(level, message, info);
        // Fatal errors never get here: wx shows them in its last-resort box
        // and aborts.
        if (level > wxLOG_Error)
            return;
        // The first match takes the message. With "disk" registered before "disk full", a logged
        // "disk full" counts for "disk" alone, and the later expectation fails as unmatched.
        for (ExpectLoggedError* expected : expectedErrors())
            if (expected->accepts(message))
                return;
        // Reported where the error was logged, when wx knows that place.
        if (info.filename)
            ADD_FAILURE_AT(info.filename, info.line) << "unexpected logged error: " << message;
        else
            ADD_FAILURE() << "unexpected logged error: " << message;
    }
};

} // namespace

ExpectLoggedError::ExpectLoggedError(const wxString& part) : part(part)
{
    expectedErrors().push_back(this);
}

ExpectLoggedError::~ExpectLoggedError()
{
    // Must come before the removal: a held-back message delivered now still has to find this
    // expectation.
    flushTestLog();
    auto& expected = expectedErrors();
    expected.erase(std::remove(expected.begin(), expected.end(), this), expected.end());
    if (matched == 0)
        ADD_FAILURE() << "expected a logged error containing \"" << part << "\", none was logged";
}

bool ExpectLoggedError::accepts(const wxString& message)
{
    if (!message.Contains(part))
        return false;
    ++matched;
    return true;
}

void installTestLog()
{
    // SetActiveTarget hands the previous target to the caller, who must delete it.
    delete wxLog::SetActiveTarget(new TestLog);
}

void flushTestLog()
{
    wxLog::FlushActive();
}

wxImage composeFrame(SudokuFrame& frame)
{
    wxMemoryDC dc;
    wxBitmap picture = frame.composePicture(dc);
    // The bitmap has to leave the DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    return picture.ConvertToImage();
}

// Copied field by field, without the draw state, so the target keeps its own way of composing. A
// new field that affects painting must be added here, or comparisons between two frames go wrong.
void copyGameState(const SudokuFrame& from, SudokuFrame& to)
{
    to.currentPuzzle = from.currentPuzzle;
    to.solutionPuzzle = from.solutionPuzzle;
    to.givenPuzzle = from.givenPuzzle;
    to.pencilMarks = from.pencilMarks;
    for (const TextItem& item : textItems)
        to.*item.flag = from.*item.flag;
    to.selectedBlinkOn = from.selectedBlinkOn;
    to.isPaused = from.isPaused;
    to.isFinished = from.isFinished;
    to.isHelpShown = from.isHelpShown;
    to.cellRollover = from.cellRollover;
    to.paperRollover = from.paperRollover;
    to.selectedCell = from.selectedCell;
    to.hintCell = from.hintCell;
    to.hintCountdown = from.hintCountdown;
    to.currentLevel = from.currentLevel;
    to.puzzleTime = from.puzzleTime;
}

wxColour pixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A pixel counts once however many channels differ. Unequal sizes give -1, which also fails a
// comparison with 0.
long countDifferentPixels(const wxImage& a, const wxImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return -1;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    long differing = 0;
    for (long i = 0, n = long(a.GetWidth()) * a.GetHeight(); i < n; ++i, pa += 3, pb += 3)
        differing += pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2];
    return differing;
}

void tick(wxTimer& timer)
{
    timer.Notify();
}

SudokuFrame* makeGameFrame(PageOpener opener)
{
    // No test may open a browser: one that clicks a link says where it goes.
    if (!opener)
        opener = [](const wxString& url) { ADD_FAILURE() << "a web page was opened: " << url; };
    return newGameFrame(std::move(opener));
}

void composeStraightforwardly(SudokuFrame& frame)
{
    const FrameDrawState& made = frame.paintState();
    // The new state is built before the assignment releases the old one; made must not be used
    // afterwards.
    frame.drawState = std::make_unique<FrameDrawState>(frame, made.scale(), made.fontScaling(),
                                                       FrameDrawState::Composition::straightforward);
}

void destroyFrame(SudokuFrame* frame)
{
    // Forced, so a close handler cannot veto it. The window is deleted later, in the idle
    // processing of flushEvents.
    frame->Close(true);
    flushEvents();
}

void flushEvents()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop) {
        while (loop->Pending())
            loop->Dispatch();
    }
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle(); // also deletes windows whose Destroy() is pending
}

// The condition is tested before the deadline, so one that comes true in the last round still
// succeeds. Gives up after 30 seconds.
bool runEventsUntil(const std::function<bool()>& done)
{
    const wxLongLong deadline = wxGetLocalTimeMillis() + 30000;
    flushEvents();
    while (!done()) {
        if (wxGetLocalTimeMillis() >= deadline)
            return false;
        wxMilliSleep(5);
        flushEvents();
    }
    return true;
}

void PrintTo(const wxColour& colour, std::ostream* os)
{
    *os << "RGB(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}
