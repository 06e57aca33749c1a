// The clock, the level caption and the underlines as painted, and which
// screens show the game's layers at all.

#include "DrawingSupport.h"
#include "FrameDrawState.h"
#include "SiteLabel.h"
#include "SudokuCell.h"
#include "TextItemSupport.h"

namespace {

wxFont clockFont()
{
    return wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Slant().Light());
}

const wxRect clockArea(440, 380, 200, 60);
const wxRect levelArea(463, 140, 130, 33); // the caption's slot and a margin

// Where each item's underline lies, both ends drawn.
struct Segment {
    const char* item;
    bool helpPage;
    int left, right, y;
};

const Segment segments[] = {
    {"VisitSite", false, 501, 625, 93},    {"Help", false, 440, 471, 93},   {"Hint", false, 442, 471, 127},
    {"Pause", false, 499, 534, 127},       {"Reset", false, 563, 597, 127}, {"Easy", false, 147, 227, 46},
    {"Medium", false, 287, 398, 46},       {"Hard", false, 458, 543, 46},   {"BackToGame", true, 189, 284, 450},
    {"CheckUpdates", true, 360, 482, 450},
};

} // namespace

class StatusDrawing : public DrawingTest
{
protected:
    // Everything the game screen can show at once.
    void fillTheGameScreen()
    {
        for (int cell = 0; cell < 81; ++cell) {
            frame->currentPuzzle[cell] = cell % 2 == 0 ? cell % 9 + 1 : 0;
            frame->givenPuzzle[cell] = cell % 4 == 0 ? cell % 9 + 1 : 0;
            for (int k = 0; k < 9; ++k)
                frame->pencilMarks[cell][k] = 1;
        }
        frame->cellRollover = 2;
        frame->selectedCell = 3;
        frame->paperRollover = 4;
        frame->hintCell = 6;
        frame->puzzleTime = 3725.5;
        frame->currentLevel = 3;
    }
};

TEST_F(StatusDrawing, ClockShowsWholeHoursMinutesAndSeconds)
{
    const struct {
        double time;
        const char* text;
        int lastCell; // its board text is the last drawn before the clock; -1 none
        bool hinted;
    } cases[] = {
        {0.0, "00:00:00", -1, false},    {59.5, "00:00:59", -1, false},   {60.0, "00:01:00", -1, false},
        {3599.5, "00:59:59", -1, false}, {3725.5, "01:02:05", -1, false}, {360000.0, "100:00:00", -1, false},
        {3725.5, "01:02:05", 80, true},  // after a red hint digit
        {3725.5, "01:02:05", 80, false}, // after a grey entered digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " s" << (c.hinted ? ", hint before" : ""));
        SetUp();
        frame->puzzleTime = c.time;
        if (c.lastCell != -1) {
            frame->currentPuzzle[c.lastCell] = 4;
            frame->hintCell = c.hinted ? c.lastCell : -1;
        }
        const wxImage expected =
            drawnOver(frame->bgBitmap, [&](wxDC& dc) { drawText(dc, c.text, clockFont(), *wxBLACK, 502, 395); });
        expectSameDrawing(composeFrame(*frame), expected, background, clockArea);
    }
}

TEST_F(StatusDrawing, LevelCaptionNamesLevelsOneToThreeOnly)
{
    const struct {
        int level;
        const wxBitmap* caption;
    } cases[] = {
        {1, &frame->easyLevelBitmap},
        {2, &frame->mediumLevelBitmap},
        {3, &frame->hardLevelBitmap},
        {0, nullptr},
        {4, nullptr},
        {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        frame->currentLevel = c.level;
        const wxImage expected = drawnOver(frame->bgBitmap, [&](wxDC& dc) {
            if (c.caption)
                dc.DrawBitmap(*c.caption, 473, 148, false);
        });
        expectSameDrawing(composeFrame(*frame), expected, background, levelArea);
    }
}

// Each flag draws its own segment under its label, on its own screen only;
// the pixels just past either end stay as they were.
TEST_F(StatusDrawing, EachUnderlineLiesExactlyOnItsSegment)
{
    for (const Segment& s : segments) {
        SCOPED_TRACE(s.item);
        bool SudokuFrame::*flag = underlineFlag(s.item);
        ASSERT_NE(flag, nullptr);
        SetUp();
        frame->isHelpShown = s.helpPage;
        const wxImage plain = composeFrame(*frame);
        frame->*flag = true;
        const wxImage underlined = composeFrame(*frame);

        const wxRect segment(s.left, s.y, s.right - s.left + 1, 1);
        const wxRect changed = inkBox(underlined, plain, wxRect(0, 0, 640, 480));
        EXPECT_TRUE(segment.Contains(changed)) << "drawn outside the segment";
        // Line ends come out slightly blended; the rest is solid black.
        for (int x = s.left; x <= s.right; ++x) {
            const wxColour c = pixelAt(underlined, x, s.y);
            const int limit = x == s.left || x == s.right ? 40 : 0;
            EXPECT_LE(c.Red() + c.Green() + c.Blue(), 3 * limit) << "x " << x;
        }

        // The other screen never shows it.
        frame->isHelpShown = !s.helpPage;
        const wxImage otherScreen = composeFrame(*frame);
        frame->*flag = false;
        EXPECT_EQ(countDifferentPixels(composeFrame(*frame), otherScreen), 0) << "shown on the other screen";
    }
}

TEST_F(StatusDrawing, PausedAndHelpScreensShowNoGameLayer)
{
    fillTheGameScreen();
    for (const Segment& s : segments)
        if (!s.helpPage)
            frame->*underlineFlag(s.item) = true;
    const struct {
        const char* name;
        bool paused, help;
        const wxBitmap& picture;
    } cases[] = {
        {"paused", true, false, frame->paintState().artwork.picture(ScaledArtwork::Picture::paused)},
        {"help page", false, true, frame->paintState().artwork.picture(ScaledArtwork::Picture::help)},
        {"paused over the help page", true, true, frame->paintState().artwork.picture(ScaledArtwork::Picture::paused)},
    };
    // The paused screen's one layer is the veiled site label (its own test).
    const wxRect label(siteLabelLeft, siteLabelTop, siteLabelWidth, siteLabelHeight);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->isPaused = c.paused;
        frame->isHelpShown = c.help;
        EXPECT_EQ(countDifferentPixelsOutside(composeFrame(*frame), c.picture.ConvertToImage(), label), 0);
    }
    // Not even the help page's own underlines while paused.
    frame->underlineBackToGame = true;
    frame->isHelpShown = true;
    frame->isPaused = true;
    EXPECT_EQ(countDifferentPixelsOutside(
                  composeFrame(*frame),
                  frame->paintState().artwork.picture(ScaledArtwork::Picture::paused).ConvertToImage(), label),
              0);
}
