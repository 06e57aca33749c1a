// An hour of play in a few seconds: 7,200 ticks and 100,000 input events
// sent through the frame's own event table, with real paints between them,
// to show that nothing accumulates. Message boxes are answered at random;
// presses on the two web links are left out (they would open a
// browser), everything else a player can do happens.
//
//   memory_soak [--events N] [--ticks N]
//
// Prints one line of key=value pairs: memory before and after, as resident
// size, as anonymous (the process's own) memory and as heap bytes in use.
#include <malloc.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "SudokuFrame.h"
#include "SyntheticInput.h"
#include "WxStartup.h"

namespace {

int randomBelow(std::mt19937& random, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// "Rss:" counts every page touched, also those of the puzzle banks that new
// games read in place (up to 4.5 MiB, file-backed, shared); "Anonymous:" only
// the memory the process made itself.
long rollupKib(const char* key)
{
    std::ifstream in("/proc/self/smaps_rollup");
    const std::size_t keyLength = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, keyLength, key) == 0)
            return std::atol(line.c_str() + keyLength);
    return -1;
}

long heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}

void paintNow(wxWindow& window)
{
    window.Refresh();
    window.Update();
}

const int keys[] = {'1', '2', '3',        '4',      '5',      '6',       '7',    '8',
                    '9', '0', WXK_DELETE, WXK_BACK, WXK_LEFT, WXK_RIGHT, WXK_UP, WXK_DOWN};

// Most events are motion, as with a real mouse; then presses and keys.
void oneInputEvent(SudokuFrame& frame, std::mt19937& random)
{
    const int kind = randomBelow(random, 10);
    if (kind < 6) {
        sendMouse(frame, wxEVT_MOTION, randomBelow(random, 640), randomBelow(random, 480));
    } else if (kind < 8) {
        if (frame.underlineVisitSite || frame.underlineCheckUpdates) {
            sendMouse(frame, wxEVT_MOTION, randomBelow(random, 640), randomBelow(random, 480));
        } else {
            sendMouse(frame, wxEVT_LEFT_DOWN, 0, 0);
            sendMouse(frame, wxEVT_LEFT_UP, 0, 0);
        }
    } else {
        sendKey(frame, keys[randomBelow(random, int(sizeof keys / sizeof keys[0]))]);
    }
}

// Ticks spread evenly among the events, a paint after every tick and after
// every tenth event (a real window folds the requests of quick events).
void play(SudokuFrame& frame, std::mt19937& random, long events, long ticks, long& paints)
{
    const long steps = events + ticks;
    long ticksDone = 0;
    for (long step = 0, eventsDone = 0; step < steps; ++step) {
        if (ticksDone * steps < step * ticks) {
            frame.blinkTimer->Notify();
            ++ticksDone;
            paintNow(frame);
            ++paints;
        } else {
            oneInputEvent(frame, random);
            if (++eventsDone % 10 == 0) {
                paintNow(frame);
                ++paints;
            }
        }
    }
    while (ticksDone < ticks) {
        frame.blinkTimer->Notify();
        ++ticksDone;
    }
}

} // namespace

int main(int argc, char** argv)
{
    long events = 100000, ticks = 7200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--events") == 0)
            events = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--ticks") == 0)
            ticks = std::atol(argv[i + 1]);
    }
    int wxArgc = 1;
    WxStartup toolkit(wxArgc, argv);
    if (!toolkit.started())
        return 1;
    std::mt19937 random(20240601);
    RandomDialogAnswers answers(random);
    return WxStartup::withEventLoop([&] {
        SudokuFrame* frame = newGameFrame();
        // The soak drives the ticks itself.
        frame->blinkTimer->Stop();
        // Update() paints only once the server has mapped the window.
        long windowPaints = 0;
        frame->Bind(wxEVT_PAINT, [&windowPaints](wxPaintEvent& event) {
            ++windowPaints;
            event.Skip();
        });
        frame->Show(true);
        for (int i = 0; i < 2000 && windowPaints == 0; ++i) {
            wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
            wxMilliSleep(5);
        }
        // Every screen and level once before the first reading: the toolkit
        // makes a picture's drawable copy the first time it is drawn, once.
        long paints = 0;
        for (int screen = 0; screen < 3; ++screen) {
            frame->isPaused = screen == 1;
            frame->isHelpShown = screen == 2;
            paintNow(*frame);
        }
        frame->isPaused = frame->isHelpShown = false;
        frame->loadNewMediumPuzzle();
        frame->loadNewHardPuzzle();
        frame->loadNewEasyPuzzle();
        play(*frame, random, events / 20, ticks / 20, paints);
        malloc_trim(0);
        const long residentBefore = rollupKib("Rss:");
        const long anonymousBefore = rollupKib("Anonymous:");
        const long heapBefore = heapBytesInUse();
        const auto start = std::chrono::steady_clock::now();
        paints = 0;
        windowPaints = 0;
        play(*frame, random, events, ticks, paints);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        malloc_trim(0);
        int status = 0;
        if (windowPaints != paints) {
            std::fprintf(stderr, "memory_soak: %ld paints asked for, %ld made\n", paints, windowPaints);
            status = 1;
        }
        std::printf("events=%ld ticks=%ld paints=%ld seconds=%.1f rss_before_kib=%ld rss_after_kib=%ld "
                    "anon_before_kib=%ld anon_after_kib=%ld heap_before=%ld heap_after=%ld\n",
                    events, ticks, paints, seconds, residentBefore, rollupKib("Rss:"), anonymousBefore,
                    rollupKib("Anonymous:"), heapBefore, heapBytesInUse());
        frame->Destroy();
        wxTheApp->ProcessIdle();
        return status;
    });
}
