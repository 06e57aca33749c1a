// Runs the tests inside a real wx application, so tests can build real frames.

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>

#include "TestSupport.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A failed wx assertion fails the test that caused it instead of popping up
// a dialog.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion failed in " << func << ": " << cond << (msg.empty() ? "" : ": ") << msg;
}

// Any dialog a test did not script fails that test.
class DialogChecker : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { DialogScript::instance().verifyAndReset(); }
};

bool onlyListing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Test discovery runs this binary just to list the tests, possibly where
    // there is no display. InitGoogleTest consumes the flag, so look first.
    const bool listing = onlyListing(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (listing)
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "gridmoor_tests: cannot open a display (is DISPLAY set? run under xvfb-run)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // Logged errors would otherwise come back at idle time as modal boxes.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(failOnAssert);
    installDialogScript();
    testing::UnitTest::GetInstance()->listeners().Append(new DialogChecker);

    int result;
    {
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        result = RUN_ALL_TESTS();
    }

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
