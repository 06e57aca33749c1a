#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "Artwork.h"
#include "Project2App.h"
#include "TestSupport.h"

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
    // Under a window manager (the wrapper script says so) the decorations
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
        {frame->bgBitmap, 640, 480},       {frame->pausedPicture(), 640, 480},  {frame->helpPicture(), 640, 480},
        {frame->easyLevelBitmap, 110, 17}, {frame->mediumLevelBitmap, 110, 17}, {frame->hardLevelBitmap, 110, 17},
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
    const bool underlines[] = {f.underlineHelp,       f.underlineVisitSite,   f.underlineHint,   f.underlinePause,
                               f.underlineReset,      f.underlineEasy,        f.underlineMedium, f.underlineHard,
                               f.underlineBackToGame, f.underlineCheckUpdates};
    for (bool underline : underlines)
        EXPECT_FALSE(underline);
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

namespace {

SudokuFrame* paintFrame = nullptr;

class Painting : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        paintFrame = makeGameFrame();
        // A tick would change the game screen while the server paints it.
        paintFrame->blinkTimer->Stop();
    }
    static void TearDownTestSuite()
    {
        destroyFrame(paintFrame);
        paintFrame = nullptr;
    }
    void SetUp() override
    {
        paintFrame->isPaused = false;
        paintFrame->isHelpShown = false;
    }

    // The background with the game's layers over it, in their order.
    static wxBitmap gameScreen()
    {
        wxBitmap canvas(paintFrame->bgBitmap);
        wxMemoryDC dc(canvas);
        paintFrame->drawCellRollovers(dc);
        paintFrame->drawUnderlines(dc);
        paintFrame->drawSelectedCell(dc);
        paintFrame->drawCurrentSudoku(dc);
        paintFrame->drawPuzzleTime(dc);
        paintFrame->drawPencilRollovers(dc);
        paintFrame->drawCurrentPencilMarks(dc);
        paintFrame->drawCurrentLevel(dc);
        dc.SelectObject(wxNullBitmap);
        return canvas;
    }

    // Which picture each combination of the screen flags shows.
    struct Screen {
        bool paused, help;
        wxBitmap expected;
        const char* name;
    };
    static std::vector<Screen> screens()
    {
        return {
            {false, false, gameScreen(), "game screen"},
            {false, true, paintFrame->helpPicture(), "help page"},
            {true, false, paintFrame->pausedPicture(), "paused screen"},
            {true, true, paintFrame->pausedPicture(), "pause wins over help"},
        };
    }
};

} // namespace

TEST_F(Painting, EachScreenShowsItsPicture)
{
    for (const Screen& c : screens()) {
        SCOPED_TRACE(c.name);
        paintFrame->isPaused = c.paused;
        paintFrame->isHelpShown = c.help;
        EXPECT_EQ(countDifferentPixels(composeFrame(*paintFrame), c.expected.ConvertToImage()), 0);
    }
}

// The real paint handler, end to end: what reaches the screen, and that
// painting never draws on the background it starts from.
TEST_F(Painting, PaintHandlerPutsEachScreenOnScreen)
{
    const wxImage pristine = wxBitmap(proper_bg_xpm).ConvertToImage();
    paintFrame->Show(true);
    paintFrame->Raise();
    for (const Screen& c : screens()) {
        SCOPED_TRACE(c.name);
        paintFrame->isPaused = c.paused;
        paintFrame->isHelpShown = c.help;
        paintFrame->Refresh();
        const wxImage expected = c.expected.ConvertToImage();
        long differing = -1;
        // The server paints in its own time; give it a moment.
        runEventsUntil([&] {
            differing = countDifferentPixels(grabScreen(*paintFrame), expected);
            return differing == 0;
        });
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(countDifferentPixels(paintFrame->bgBitmap.ConvertToImage(), pristine), 0);
    paintFrame->Show(false);
}
