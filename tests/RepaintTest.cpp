// What reaches the screen. Each repaint covers only the places that changed. Whatever the run of
// ticks and input, what reaches the screen must be the picture that
// composing the whole window from the same state gives.
#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/event.h>

#include <functional>
#include <string>
#include <vector>

#include "Artwork.h"
#include "ScreenSupport.h"
#include "SudokuCell.h"
#include "SyntheticInput.h"
#include "TestSupport.h"
#include "TextItems.h"

namespace {

wxPoint centreOf(const SudokuCell& r)
{
    return {r.x + r.width / 2, r.y + r.height / 2};
}

wxPoint itemCentre(bool SudokuFrame::*flag)
{
    for (const TextItem& item : textItems)
        if (item.flag == flag)
            return centreOf(item.hotZone);
    return {0, 0};
}

struct Step {
    std::string name;
    std::function<void(SudokuFrame&)> act;
};

void moveTo(SudokuFrame& f, wxPoint p)
{
    sendMouse(f, wxEVT_MOTION, p.x, p.y);
}

void pressAt(SudokuFrame& f, wxPoint p)
{
    moveTo(f, p);
    sendMouse(f, wxEVT_LEFT_DOWN, p.x, p.y);
}

int firstEmptyCell(const SudokuFrame& f, int from)
{
    for (int i = from; i < 81; ++i)
        if (!f.givenPuzzle.count(i) || f.givenPuzzle.at(i) == 0)
            return i;
    return -1;
}

// The run: each step is one thing a player does or one tick, through the
// frame's event table, as the toolkit delivers them.
std::vector<Step> playerRun()
{
    return {
        {"pointer over an open cell", [](SudokuFrame& f) { moveTo(f, centreOf(cellLookup[firstEmptyCell(f, 0)])); }},
        {"select it", [](SudokuFrame& f) { pressAt(f, centreOf(cellLookup[firstEmptyCell(f, 0)])); }},
        {"tick: the bar blinks, the clock stays", [](SudokuFrame& f) { tick(*f.blinkTimer); }},
        {"tick: the clock moves", [](SudokuFrame& f) { tick(*f.blinkTimer); }},
        {"type a digit", [](SudokuFrame& f) { sendKey(f, '7'); }},
        {"arrow right", [](SudokuFrame& f) { sendKey(f, WXK_RIGHT); }},
        {"pointer over picker square 5", [](SudokuFrame& f) { moveTo(f, centreOf(pencilMarkLookup[4])); }},
        {"note mark 5", [](SudokuFrame& f) { pressAt(f, centreOf(pencilMarkLookup[4])); }},
        {"note mark 9", [](SudokuFrame& f) { pressAt(f, centreOf(pencilMarkLookup[8])); }},
        {"pointer over Help", [](SudokuFrame& f) { moveTo(f, itemCentre(&SudokuFrame::underlineHelp)); }},
        {"pointer over Hint", [](SudokuFrame& f) { moveTo(f, itemCentre(&SudokuFrame::underlineHint)); }},
        {"pointer off every item",
         [](SudokuFrame& f) {
             moveTo(f, {600, 450});
         }},
        {"clock past a minute",
         [](SudokuFrame& f) {
             f.puzzleTime = 59.0;
             tick(*f.blinkTimer);
             tick(*f.blinkTimer);
         }},
        {"pause", [](SudokuFrame& f) { pressAt(f, itemCentre(&SudokuFrame::underlinePause)); }},
        {"tick while paused", [](SudokuFrame& f) { tick(*f.blinkTimer); }},
        {"click to go on",
         [](SudokuFrame& f) {
             pressAt(f, {300, 300});
         }},
        {"a hint", [](SudokuFrame& f) { pressAt(f, itemCentre(&SudokuFrame::underlineHint)); }},
        {"the hint's highlight runs out",
         [](SudokuFrame& f) {
             while (f.hintCell != -1)
                 tick(*f.blinkTimer);
         }},
        {"help page", [](SudokuFrame& f) { pressAt(f, itemCentre(&SudokuFrame::underlineHelp)); }},
        {"pointer over Back to Game", [](SudokuFrame& f) { moveTo(f, itemCentre(&SudokuFrame::underlineBackToGame)); }},
        {"back to the game", [](SudokuFrame& f) { pressAt(f, itemCentre(&SudokuFrame::underlineBackToGame)); }},
        {"select a cell and clear it",
         [](SudokuFrame& f) {
             pressAt(f, centreOf(cellLookup[firstEmptyCell(f, 0)]));
             sendKey(f, WXK_DELETE);
         }},
        {"deselect by clicking it again",
         [](SudokuFrame& f) { pressAt(f, centreOf(cellLookup[firstEmptyCell(f, 0)])); }},
        {"new Medium game", [](SudokuFrame& f) { pressAt(f, itemCentre(&SudokuFrame::underlineMedium)); }},
        {"moved to a screen of another DPI",
         [](SudokuFrame& f) {
             wxDPIChangedEvent moved(wxSize(96, 96), wxSize(192, 192));
             moved.SetEventObject(&f);
             f.ProcessWindowEvent(moved);
             EXPECT_FALSE(f.drawState) << "the draw state made for the old screen is kept";
             EXPECT_EQ(f.GetClientSize(), f.FromDIP(wxSize(640, 480)));
         }},
    };
}

TEST(Repaint, ScreenAfterTicksAndInputEqualsAFullCompositionOnScreen)
{
    SudokuFrame* frame = makeGameFrame();
    // Only the run's own ticks.
    frame->blinkTimer->Stop();
    // The expected pictures are composed by another frame, so that composing
    // them never touches the canvas the screen is painted from.
    SudokuFrame* wholeFrame = makeGameFrame();
    wholeFrame->blinkTimer->Stop();
    const auto expected = [&] {
        copyGameState(*frame, *wholeFrame);
        return composeFrame(*wholeFrame);
    };

    frame->Show(true);
    frame->Raise();
    long differing = -1;
    const auto screenShowsExpected = [&] {
        const wxImage want = expected();
        return runEventsUntil([&] {
            differing = countDifferentPixels(grabScreen(*frame), want);
            return differing == 0;
        });
    };
    ASSERT_TRUE(screenShowsExpected()) << "the first paint: " << differing << " pixels differ";

    for (const Step& step : playerRun()) {
        SCOPED_TRACE(step.name);
        // A new game would ask first; the player says yes.
        if (step.name == "new Medium game" || step.name == "a hint")
            DialogScript::instance().expect(wxYES);
        step.act(*frame);
        EXPECT_TRUE(screenShowsExpected()) << differing << " pixels differ";
    }
    destroyFrame(wholeFrame);
    destroyFrame(frame);
}

// The real paint handler, end to end: each screen reaches the screen as
// composed, and painting never draws on the background it starts from.
TEST(Repaint, PaintHandlerPutsEachScreenOnScreen)
{
    const wxImage pristine = wxBitmap(proper_bg_xpm).ConvertToImage();
    SudokuFrame* frame = makeGameFrame();
    frame->blinkTimer->Stop();
    frame->currentPuzzle[0] = frame->givenPuzzle[0] = 5;
    frame->puzzleTime = 3725.5;
    frame->currentLevel = 2;
    frame->Show(true);
    frame->Raise();
    const struct {
        bool paused, help;
        const char* name;
    } screens[] = {
        {false, false, "game screen"},
        {false, true, "help page"},
        {true, false, "paused screen"},
        {true, true, "pause wins over help"},
    };
    for (const auto& c : screens) {
        SCOPED_TRACE(c.name);
        frame->isPaused = c.paused;
        frame->isHelpShown = c.help;
        frame->Refresh();
        const wxImage expected = composeFrame(*frame);
        long differing = -1;
        // The server paints in its own time.
        runEventsUntil([&] {
            differing = countDifferentPixels(grabScreen(*frame), expected);
            return differing == 0;
        });
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(countDifferentPixels(frame->bgBitmap.ConvertToImage(), pristine), 0);
    destroyFrame(frame);
}

} // namespace
