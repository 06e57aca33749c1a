#include <cstdlib>
#include <iterator>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "DrawingSupport.h"
#include "FrameDrawState.h"
#include "Project2App.h"
#include "TestSupport.h"
#include "TextItemSupport.h"

namespace {

const long gameStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;

} // namespace

TEST(Application, StartShowsTheGameWindowAsTopWindow)
{
    // The test run's application object is a Project2DlgApp whose own start-up
    // opens nothing; run the game's start-up on it.
    auto* app = dynamic_cast<Project2DlgApp*>(wxApp::GetInstance());
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->Project2DlgApp::OnInit());
    auto* frame = dynamic_cast<SudokuFrame*>(app->GetTopWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetId(), 1);
    EXPECT_EQ(frame->GetTitle(), wxT("Gridmoor - Version 1.0"));
    const long style = frame->GetWindowStyleFlag();
    EXPECT_EQ(style & gameStyle, gameStyle);
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_TRUE(frame->GetIcon().IsOk());
    EXPECT_EQ(frame->GetIcon().GetWidth(), 32);
    EXPECT_EQ(frame->GetIcon().GetHeight(), 32);
    EXPECT_TRUE(frame->AcceptsFocus());
    EXPECT_EQ(app->Project2DlgApp::OnExit(), 0);
    destroyFrame(frame);
}

TEST(Window, ClientAreaIs640x480AndCentredWhenShown)
{
    SudokuFrame* frame = makeGameFrame();
    frame->Show(true);
    const wxRect area = wxDisplay(frame).GetClientArea();
    auto centred = [&] {
        const wxRect window = frame->GetScreenRect();
        return std::abs(2 * window.x + window.width - (2 * area.x + area.width)) <= 2 &&
               std::abs(2 * window.y + window.height - (2 * area.y + area.height)) <= 2;
    };
    // Under a window manager (the display starter says so) the decorations
    // come later; judge the centring only once they are there.
    if (wxGetEnv(wxT("GRIDMOOR_WINDOW_MANAGER"), nullptr)) {
        EXPECT_TRUE(runEventsUntil([&] { return frame->GetSize() != frame->GetClientSize(); }))
            << "the window manager added no decorations";
    }
    const bool isCentred = runEventsUntil(centred);

    EXPECT_EQ(frame->GetClientSize(), wxSize(640, 480));
    const wxRect window = frame->GetScreenRect();
    EXPECT_TRUE(isCentred) << "window at " << window.x << "," << window.y << " size " << window.width << "x"
                           << window.height << " on a display area of " << area.width << "x" << area.height;
    destroyFrame(frame);
}

TEST(Window, ArtworkIsLoadedAtItsSizes)
{
    SudokuFrame* frame = makeGameFrame();
    const struct {
        const wxBitmap& bitmap;
        int width, height;
    } cases[] = {
        {frame->bgBitmap, 640, 480},
        {frame->paintState().artwork.picture(ScaledArtwork::Picture::paused), 640, 480},
        {frame->paintState().artwork.picture(ScaledArtwork::Picture::help), 640, 480},
        {frame->easyLevelBitmap, 110, 17},
        {frame->mediumLevelBitmap, 110, 17},
        {frame->hardLevelBitmap, 110, 17},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.bitmap.IsOk());
        EXPECT_EQ(c.bitmap.GetWidth(), c.width);
        EXPECT_EQ(c.bitmap.GetHeight(), c.height);
    }
    destroyFrame(frame);
}

namespace {

// Only the table of SudokuFrame itself, without the ones it inherits.
struct SudokuFrameOwnTable : SudokuFrame {
    static wxEventTable& get() { return const_cast<wxEventTable&>(sm_eventTable); }
};

} // namespace

TEST(Window, CloseDestroysTheFrameWithoutAQuestion)
{
    SudokuFrame* frame = makeGameFrame();
    frame->Show(true);
    wxWeakRef<SudokuFrame> alive(frame);
    // wx's own default for top-level windows also destroys them on close, so
    // deliver the close through the frame's own table alone: it must be
    // handled there. A close that could be vetoed is still honoured.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    close.SetEventObject(frame);
    close.SetCanVeto(true);
    EXPECT_TRUE(frame->SearchEventTable(SudokuFrameOwnTable::get(), close));
    EXPECT_FALSE(close.GetVeto());
    flushEvents();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(DialogScript::instance().shown().empty());
    if (alive)
        destroyFrame(frame);
}

TEST(Window, EraseBackgroundIsSwallowed)
{
    SudokuFrame* frame = makeGameFrame();
    wxEraseEvent erase(frame->GetId());
    erase.SetEventObject(frame);
    EXPECT_TRUE(frame->ProcessWindowEvent(erase));
    EXPECT_FALSE(erase.GetSkipped());
    destroyFrame(frame);
}

TEST(FrameState, FirstValuesBeforeAnyInput)
{
    SudokuFrame* frame = makeGameFrame();
    const SudokuFrame& f = *frame;
    EXPECT_EQ(underlinesSet(f), "");
    EXPECT_TRUE(f.selectedBlinkOn);
    EXPECT_FALSE(f.isFirstPuzzle); // the constructor's first load clears it
    EXPECT_FALSE(f.isPaused);
    EXPECT_FALSE(f.isFinished);
    EXPECT_FALSE(f.isHelpShown);
    const int indices[] = {f.cellRollover, f.paperRollover, f.selectedCell, f.hintCell, f.hintCountdown};
    for (int index : indices)
        EXPECT_EQ(index, -1);
    EXPECT_EQ(f.currentLevel, 1);
    EXPECT_EQ(f.puzzleTime, 0.0);
    destroyFrame(frame);
}

// One frame for the suite, reset before each test (DrawingTest).
class Painting : public DrawingTest
{
protected:
    // Each combination of the screen flags.
    struct Screen {
        bool paused, help;
        const char* name;
    };
    static constexpr Screen screens[] = {
        {false, false, "game screen"},
        {false, true, "help page"},
        {true, false, "paused screen"},
        {true, true, "pause wins over help"},
    };

    // A given 5 in the top-left cell, the clock past an hour, the Medium caption.
    void setSomeGame()
    {
        frame->currentPuzzle[0] = frame->givenPuzzle[0] = 5;
        frame->puzzleTime = 3725.5;
        frame->currentLevel = 2;
    }
};

// Places fixed by hand from the layout and the artwork, each either inked
// (text nearly black) or without anything darker than the board's lines.
TEST_F(Painting, EachScreenShowsItsPicture)
{
    setSomeGame();

    const struct {
        const char* name;
        wxRect area;
    } places[] = {
        {"digit in the top-left cell", wxRect(21, 78, 36, 36)},
        {"clock", wxRect(502, 395, 79, 18)},
        {"level caption", wxRect(473, 148, 111, 18)},
        {"paused notice's second line", wxRect(250, 212, 156, 14)},
        {"help page's Back to Game", wxRect(172, 434, 114, 15)},
    };
    const bool inked[][5] = {
        {true, true, true, false, false},   // game screen
        {false, false, false, false, true}, // help page
        {false, false, false, true, false}, // paused screen
        {false, false, false, true, false}, // pause wins over help
    };
    const int inkAtMost = 3 * 50;
    // The board's lines, the darkest of the artwork in these places, are
    // about 3 * 108.
    const int plainAtLeast = 3 * 100;
    static_assert(std::size(inked) == std::size(screens));
    for (int s = 0; s < int(std::size(screens)); ++s) {
        SCOPED_TRACE(screens[s].name);
        frame->isPaused = screens[s].paused;
        frame->isHelpShown = screens[s].help;
        const wxImage picture = composeFrame(*frame);
        for (int p = 0; p < int(std::size(places)); ++p) {
            const wxColour darkest = darkestPixel(picture, places[p].area);
            const int darkness = darkest.Red() + darkest.Green() + darkest.Blue();
            if (inked[s][p])
                EXPECT_LE(darkness, inkAtMost) << places[p].name << " shows no ink";
            else
                EXPECT_GE(darkness, plainAtLeast) << places[p].name << " is inked";
        }
    }
}
