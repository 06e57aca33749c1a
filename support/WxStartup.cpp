/*
 * Brings the toolkit up and down with the lifetime of one object, without running a main loop. The
 * constructor installs the application, starts the toolkit and calls OnInit, in that order;
 * isStarted is true only when all of it worked.
 */
#include "WxStartup.h"

#include <cstdio>
#include <cstring>

#include <wx/evtloop.h>

namespace {

class DoNothingApp : public wxApp
{
public:
    // wxApp's own OnInit would read the program's arguments as its own.
    bool OnInit() override { return true; }
};

const char* programName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

WxStartup::WxStartup(int& argc, char** argv, wxApp* app)
{
    const char* name = programName(argv[0]);
    wxApp::SetInstance(app ? app : new DoNothingApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "%s: cannot start the toolkit: is there a display? (set DISPLAY, or run under xvfb-run)\n",
                     name);
        return;
    }
    isStarted = wxTheApp->CallOnInit();
    if (!isStarted) {
        std::fprintf(stderr, "%s: the application did not start\n", name);
        // Cleaned up here because the destructor does nothing when isStarted is false.
        wxEntryCleanup();
    }
}

WxStartup::~WxStartup()
{
    if (!isStarted)
        return;
    // OnExit comes first: wxEntryCleanup deletes the application object.
    wxTheApp->OnExit();
    wxEntryCleanup();
}

int WxStartup::withEventLoop(const std::function<int()>& work)
{
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    return work();
}
