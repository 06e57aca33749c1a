// An event storm: a long random but seeded run of everything a player and
// the clock can throw at the window, with every message box answered at
// random. After each event the state rules must hold and every change of
// state must have asked for its repaint; the picture is composed regularly
// and after every change of screen, and must be what a frame that keeps
// nothing between paints composes from the same state.
//
// GRIDMOOR_SOAK_SEED and GRIDMOOR_SOAK_EVENTS replay or lengthen a run.

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FrameDrawState.h"
#include "FrameInvariants.h"
#include "TestSupport.h"

namespace {

unsigned long settingOr(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

const wxEventType mouseTypes[] = {
    wxEVT_LEFT_DOWN,    wxEVT_LEFT_UP,     wxEVT_MIDDLE_DOWN,   wxEVT_MIDDLE_UP,    wxEVT_RIGHT_DOWN,
    wxEVT_RIGHT_UP,     wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
    wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL,  wxEVT_AUX1_DOWN,     wxEVT_AUX1_UP,      wxEVT_AUX2_DCLICK,
};

const int tableKeys[] = {'1', '2',    '3',      '4',      '5',       '6',        '7',     '8',
                         '9', WXK_UP, WXK_DOWN, WXK_LEFT, WXK_RIGHT, WXK_DELETE, WXK_BACK};
const int otherKeys[] = {'0',       'a',          'Z',      ' ',    WXK_RETURN, WXK_ESCAPE,  WXK_TAB,
                         WXK_SHIFT, WXK_CONTROL,  WXK_ALT,  WXK_F1, WXK_F12,    WXK_NUMPAD5, WXK_NUMPAD0,
                         WXK_HOME,  WXK_PAGEDOWN, WXK_NONE, -1,     -5000,      100000,      2147483647};

// Points that matter more often than chance would find them: the items,
// the board and the picker, their edges, and places off the canvas.
wxPoint randomPoint(std::mt19937& random)
{
    auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    switch (in(0, 5)) {
    case 0: return {in(-2000, 2000), in(-2000, 2000)};
    case 1: return {in(420, 630), in(70, 135)};  // side panel items
    case 2: return {in(90, 550), in(5, 60)};     // Play items
    case 3: return {in(460, 570), in(210, 320)}; // picker
    case 4: return {in(140, 490), in(425, 460)}; // help-page links over the bottom row
    default: return {in(10, 420), in(70, 470)};  // board
    }
}

// The places a repaint was never asked for.
std::string unrepainted(const Scene& shown, const Scene& state)
{
    std::ostringstream out;
    for (const wxRect& r : Scene::changedPlaces(shown, state))
        out << " (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

std::string describe(const char* what, long value = 0, wxPoint at = wxPoint(0, 0))
{
    std::ostringstream out;
    out << what << " " << value << " at (" << at.x << ", " << at.y << ")";
    return out.str();
}

} // namespace

TEST(Soak, RandomEventStormKeepsTheGameWhole)
{
    const unsigned long seed = settingOr("GRIDMOOR_SOAK_SEED", 20261216);
    const unsigned long events = settingOr("GRIDMOOR_SOAK_EVENTS", 200000);
    SCOPED_TRACE(testing::Message() << "replay with GRIDMOOR_SOAK_SEED=" << seed);
    std::mt19937 random(seed);
    // Ahead of the scripted hook: no box here is scripted.
    RandomDialogAnswers answers(random);

    std::vector<wxString> pagesOpened;
    SudokuFrame* frame = makeGameFrame([&](const wxString& url) { pagesOpened.push_back(url); });
    frame->Show(true);
    flushEvents();
    SudokuFrame* plainFrame = makeGameFrame();
    plainFrame->blinkTimer->Stop();
    composeStraightforwardly(*plainFrame);

    auto pick = [&](auto& array) { return array[random() % (sizeof(array) / sizeof(array[0]))]; };
    long composes = 0;
    bool lastPaused = frame->isPaused, lastHelp = frame->isHelpShown;
    // A reset asks for no repaint of its own: its board waits for the next
    // tick, which repaints whatever changed.
    bool boardWaitsForTick = false;
    for (unsigned long n = 0; n < events; ++n) {
        const std::map<int, int> boardBefore = frame->currentPuzzle, givensBefore = frame->givenPuzzle;
        std::string event;
        const int kind = random() % 100;
        if (kind < 40) {
            const wxPoint at = randomPoint(random);
            sendMouse(*frame, wxEVT_MOTION, at.x, at.y);
            event = describe("motion", 0, at);
        } else if (kind < 60) {
            const wxEventType type = random() % 2 ? wxEventType(wxEVT_LEFT_DOWN) : pick(mouseTypes);
            const wxPoint at = randomPoint(random);
            sendMouse(*frame, type, at.x, at.y);
            event = describe("mouse event", type, at);
        } else if (kind < 85) {
            const int key = random() % 3 ? pick(tableKeys) : pick(otherKeys);
            sendKey(*frame, key);
            event = describe("key", key);
        } else if (kind < 97) {
            tick(*frame->blinkTimer);
            event = "tick";
        } else {
            switch (random() % 5) {
            case 0:
                frame->loadNewEasyPuzzle();
                event = "new easy game";
                break;
            case 1:
                frame->loadNewMediumPuzzle();
                event = "new medium game";
                break;
            case 2:
                frame->loadNewHardPuzzle();
                event = "new hard game";
                break;
            case 3:
                frame->resetCurrentPuzzle();
                event = "reset";
                break;
            default:
                frame->calcHint();
                event = "hint";
                break;
            }
        }

        const std::string violations = frameInvariantViolations(*frame);
        ASSERT_TRUE(violations.empty()) << "after event " << n << " (" << event << "):\n" << violations;
        const Scene& shown = frame->paintState().shown;
        Scene state = Scene::of(*frame);
        if (event == "tick")
            boardWaitsForTick = false;
        if (frame->givenPuzzle == givensBefore && frame->currentPuzzle != boardBefore &&
            frame->currentPuzzle == frame->givenPuzzle)
            boardWaitsForTick = true;
        if (boardWaitsForTick)
            for (std::size_t i = 0; i < state.cells.size(); ++i) {
                state.cells[i].value = shown.cells[i].value;
                state.cells[i].style = shown.cells[i].style;
                state.cells[i].marks = shown.cells[i].marks;
            }
        ASSERT_TRUE(shown == state) << "after event " << n << " (" << event
                                    << ") no repaint was asked for:" << unrepainted(shown, state);
        const bool screenChanged = frame->isPaused != lastPaused || frame->isHelpShown != lastHelp;
        if (screenChanged || n % 1000 == 999) {
            const wxImage picture = composeFrame(*frame);
            copyGameState(*frame, *plainFrame);
            ASSERT_EQ(countDifferentPixels(picture, composeFrame(*plainFrame)), 0)
                << "after event " << n << " (" << event << ")";
            ++composes;
            lastPaused = frame->isPaused;
            lastHelp = frame->isHelpShown;
        }
    }

    // The storm really went everywhere: boxes came up and were answered,
    // and the screens changed many times.
    EXPECT_GT(answers.boxes(), 100);
    EXPECT_GT(composes, long(events / 1000) + 100);
    std::printf("soak: %lu events, seed %lu, %ld message boxes, %ld pictures composed, %zu pages opened\n", events,
                seed, answers.boxes(), composes, pagesOpened.size());

    destroyFrame(plainFrame);
    destroyFrame(frame);
}
