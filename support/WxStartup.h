#ifndef GRIDMOOR_WXSTARTUP_H
#define GRIDMOOR_WXSTARTUP_H

// The toolkit started for a program that opens no application window of its
// own: the tests, the benchmarks and the tools that draw the artwork. They
// make their windows and pictures themselves, so the application object does
// nothing at start-up.

#include <functional>

#include <wx/app.h>

class WxStartup
{
public:
    // Installs app as the one application object (the toolkit owns it; null
    // for one that does nothing) and starts the toolkit with argc and argv.
    // When it cannot start, says so on stderr under argv[0]'s name: almost
    // always there is no display.
    WxStartup(int& argc, char** argv, wxApp* app = nullptr);
    // The application's OnExit, then the toolkit's own clean-up.
    ~WxStartup();
    WxStartup(const WxStartup&) = delete;
    WxStartup& operator=(const WxStartup&) = delete;

    bool started() const { return isStarted; }

    // Runs work with an event loop active, as inside a running application:
    // what the toolkit does later (timers, deferred events, Yield) needs one.
    static int withEventLoop(const std::function<int()>& work);

private:
    bool isStarted = false;
};

#endif
