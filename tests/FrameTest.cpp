#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/weakref.h>

#include "Artwork.h"
#include "TestSupport.h"

namespace {

const long gameStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;

} // namespace

TEST(Window, TitleStyleAndIconAreTheGames)
{
    SudokuFrame* frame = makeGameFrame();
    EXPECT_EQ(frame->GetTitle(), wxT("Gridmoor - Version 1.0"));
    EXPECT_EQ(frame->GetId(), 1);
    const long style = frame->GetWindowStyleFlag();
    EXPECT_EQ(style & gameStyle, gameStyle);
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_TRUE(frame->GetIcon().IsOk());
    EXPECT_EQ(frame->GetIcon().GetWidth(), 32);
    EXPECT_EQ(frame->GetIcon().GetHeight(), 32);
    EXPECT_TRUE(frame->AcceptsFocus());
    destroyFrame(frame);
}

TEST(Window, ClientAreaIs640x480AndCentredWhenShown)
{
    SudokuFrame* frame = makeGameFrame();
    frame->Show(true);
    flushEvents();
    EXPECT_EQ(frame->GetClientSize(), wxSize(640, 480));

    const wxRect area = wxDisplay(frame).GetClientArea();
    const wxRect window = frame->GetScreenRect();
    EXPECT_NEAR(window.x + window.width / 2.0, area.x + area.width / 2.0, 1.0);
    EXPECT_NEAR(window.y + window.height / 2.0, area.y + area.height / 2.0, 1.0);
    destroyFrame(frame);
}

TEST(Window, ArtworkIsLoadedAtItsSizes)
{
    SudokuFrame* frame = makeGameFrame();
    const struct {
        const wxBitmap& bitmap;
        int width, height;
    } cases[] = {
        {frame->bgBitmap, 640, 480},         {frame->pausedBgBitmap, 640, 480},
        {frame->helpBitmap, 640, 480},       {frame->easyLevelBitmap, 110, 17},
        {frame->mediumLevelBitmap, 110, 17}, {frame->hardLevelBitmap, 110, 17},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.bitmap.IsOk());
        EXPECT_EQ(c.bitmap.GetWidth(), c.width);
        EXPECT_EQ(c.bitmap.GetHeight(), c.height);
    }
    destroyFrame(frame);
}

TEST(Window, CloseDestroysTheFrameWithoutAQuestion)
{
    SudokuFrame* frame = makeGameFrame();
    frame->Show(true);
    wxWeakRef<SudokuFrame> alive(frame);
    // A close that could be vetoed is still honoured.
    EXPECT_TRUE(frame->Close(false));
    flushEvents();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(DialogScript::instance().shown().empty());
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
    const bool underlines[] = {f.underlineHelp, f.underlineVisitSite, f.underlineHint, f.underlinePause,
                               f.underlineReset, f.underlineEasy, f.underlineMedium, f.underlineHard,
                               f.underlineBackToGame, f.underlineCheckUpdates};
    for (bool underline : underlines)
        EXPECT_FALSE(underline);
    EXPECT_TRUE(f.selectedBlinkOn);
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

class Painting : public testing::Test {
protected:
    static void SetUpTestSuite() { paintFrame = makeGameFrame(); }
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
};

} // namespace

TEST_F(Painting, EachScreenShowsItsPicture)
{
    const struct {
        bool paused, help;
        const wxBitmap& expected;
        const char* name;
    } cases[] = {
        {false, false, paintFrame->bgBitmap, "game screen"},
        {false, true, paintFrame->helpBitmap, "help page"},
        {true, false, paintFrame->pausedBgBitmap, "paused screen"},
        {true, true, paintFrame->pausedBgBitmap, "pause wins over help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paintFrame->isPaused = c.paused;
        paintFrame->isHelpShown = c.help;
        EXPECT_EQ(countDifferentPixels(composeFrame(*paintFrame), c.expected.ConvertToImage()), 0);
    }
}

TEST_F(Painting, BackgroundIsNeverDrawnOn)
{
    const wxImage pristine = wxBitmap(proper_bg_xpm).ConvertToImage();
    paintFrame->isHelpShown = true;
    composeFrame(*paintFrame);
    paintFrame->isPaused = true;
    composeFrame(*paintFrame);
    EXPECT_EQ(countDifferentPixels(paintFrame->bgBitmap.ConvertToImage(), pristine), 0);
}

// The real paint handler, end to end: what reaches the screen.
TEST_F(Painting, PaintHandlerPutsThePictureOnScreen)
{
    paintFrame->isPaused = true;
    paintFrame->Show(true);
    paintFrame->Raise();
    paintFrame->Refresh();
    paintFrame->Update();
    flushEvents();

    wxBitmap grab(640, 480);
    {
        wxMemoryDC dc(grab);
        wxScreenDC screen;
        const wxPoint origin = paintFrame->ClientToScreen(wxPoint(0, 0));
        dc.Blit(0, 0, 640, 480, &screen, origin.x, origin.y);
    }
    EXPECT_EQ(countDifferentPixels(grab.ConvertToImage(), paintFrame->pausedBgBitmap.ConvertToImage()), 0);
    paintFrame->Show(false);
}
