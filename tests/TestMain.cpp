// Runs the tests inside a real wx application, so tests can build real frames.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/apptrait.h>

#include "Project2App.h"
#include "TestSupport.h"
#include "WxStartup.h"

#if defined(__WXMSW__)
#include <wx/msw/wrapwin.h>
#endif

namespace {

// wx shows its last-resort messages (a fatal logged error, an unhandled
// exception) in a native box that no dialog hook sees and that would wait for
// a click until the run times out. Print them instead.
class TestTraits : public wxGUIAppTraits
{
public:
    bool SafeMessageBox(const wxString& text, const wxString& title) override
    {
        std::fprintf(stderr, "%s: %s\n", title.utf8_str().data(), text.utf8_str().data());
        std::fflush(stderr);
        return true;
    }
};

// The game's own application class, so the one application object of the run
// is the real one. It opens no window at start-up: the start-up test runs the
// game's OnInit itself.
class TestApp : public Project2DlgApp
{
public:
    bool OnInit() override { return true; }

protected:
    wxAppTraits* CreateTraits() override { return new TestTraits; }
};

// A failed wx assertion fails the test that caused it instead of popping up
// a dialog.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion failed in " << func << ": " << cond << (msg.empty() ? "" : ": ") << msg;
}

// What a test left behind fails that test: log messages still held back that
// turn out to be errors, and dialogs it scripted but never saw.
class LeftoverChecker : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        flushTestLog();
        DialogScript::instance().verifyAndReset();
    }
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

#if defined(__WXGTK__)
    // The suite's own fonts and rendering rules, before the first font is
    // looked up: the machine's settings must not change the pictures.
    setenv("FONTCONFIG_FILE", GRIDMOOR_TEST_FONTS_CONF, 1);
#endif
    // Both before the toolkit starts: its own reason for a failed start must
    // reach stderr, and an assertion on the way must not wait on a dialog.
    installTestLog();
    wxSetAssertHandler(failOnAssert);

    WxStartup toolkit(argc, argv, new TestApp);
    if (!toolkit.started())
        return 1;
    // wx drops the start-up log target once the toolkit is up.
    installTestLog();
#if defined(__WXMSW__)
    // Windows sends a window that opens under the pointer a real motion, and
    // Wine starts a program with the pointer mid-screen, where the test
    // windows open: the hover state would change under the tests' feet.
    SetCursorPos(0, 0);
#endif
    installDialogScript();
    testing::UnitTest::GetInstance()->listeners().Append(new LeftoverChecker);
    return WxStartup::withEventLoop([] { return RUN_ALL_TESTS(); });
}
