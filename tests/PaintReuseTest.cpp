// Painting reuses its canvas and rasterises each text once. Whatever the
// state, and whatever came before, the picture must be the one the
// straightforward composition gives: a fresh copy of the background with
// every text laid out anew.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameDrawState.h"
#include "TestSupport.h"
#include "TextStamp.h"

namespace {

// GDI draws text without alpha, so on Windows a stamp cannot carry its
// text's coverage: the stamps' self-check there keeps to drawing directly.
#if defined(__WXMSW__)
constexpr bool stampsExpected = false;
#else
constexpr bool stampsExpected = true;
#endif

class PaintReuse : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        frame = makeGameFrame();
        frame->blinkTimer->Stop();
        plainFrame = makeGameFrame();
        plainFrame->blinkTimer->Stop();
        composeStraightforwardly(*plainFrame);
    }
    static void TearDownTestSuite()
    {
        destroyFrame(frame);
        destroyFrame(plainFrame);
        frame = plainFrame = nullptr;
    }

    // The same state composed by a frame that keeps nothing between paints.
    static wxImage straightforward()
    {
        copyGameState(*frame, *plainFrame);
        return composeFrame(*plainFrame);
    }

    static SudokuFrame* frame;
    static SudokuFrame* plainFrame;
};

SudokuFrame* PaintReuse::frame = nullptr;
SudokuFrame* PaintReuse::plainFrame = nullptr;

using Setup = std::function<void(SudokuFrame&)>;

struct Screen {
    std::string name;
    Setup setUp;
};

void clearBoard(SudokuFrame& f)
{
    for (int i = 0; i < 81; ++i) {
        f.currentPuzzle[i] = f.givenPuzzle[i] = 0;
        for (int k = 0; k < 9; ++k)
            f.pencilMarks[i][k] = 0;
    }
    f.cellRollover = f.paperRollover = f.selectedCell = f.hintCell = -1;
}

// Every style with every digit somewhere: givens in row 0, entries in row 1,
// hints down column 8 one at a time would need nine pictures, so each case
// below moves the hint; marks k + 1 in cell 18 + k, and all nine in row 4.
void everyDigit(SudokuFrame& f, int hintCell)
{
    clearBoard(f);
    for (int d = 1; d <= 9; ++d) {
        f.currentPuzzle[d - 1] = f.givenPuzzle[d - 1] = d;
        f.currentPuzzle[8 + d] = d;
        f.pencilMarks[17 + d][d - 1] = 1;
        for (int k = 0; k < 9; ++k)
            f.pencilMarks[35 + d][k] = 1;
    }
    f.currentPuzzle[hintCell] = hintCell % 9 + 1;
    f.hintCell = hintCell;
    f.selectedCell = 36;
    f.cellRollover = 37;
    f.paperRollover = 3;
}

void markPatterns(SudokuFrame& f, int first)
{
    clearBoard(f);
    for (int i = 0; i < 81; ++i) {
        const int pattern = (first + 37 * i) % 511 + 1;
        for (int k = 0; k < 9; ++k)
            f.pencilMarks[i][k] = (pattern >> k) & 1;
    }
}

const std::vector<Screen>& screens()
{
    static const std::vector<Screen> table = {
        {"the first puzzle as loaded", [](SudokuFrame&) {}},
        {"every digit, hint 1", [](SudokuFrame& f) { everyDigit(f, 72); }},
        {"every digit, hint 5", [](SudokuFrame& f) { everyDigit(f, 76); }},
        {"every digit, hint 9",
         [](SudokuFrame& f) {
             everyDigit(f, 80);
             f.puzzleTime = 59.5;
         }},
        {"all marks everywhere, busy",
         [](SudokuFrame& f) {
             clearBoard(f);
             for (int i = 0; i < 81; ++i)
                 for (int k = 0; k < 9; ++k)
                     f.pencilMarks[i][k] = 1;
             f.selectedCell = 40;
             f.cellRollover = 41;
             f.paperRollover = 8;
             f.underlineHard = true;
             f.puzzleTime = 3599.0;
         }},
        // More patterns of marks than painting keeps stamps of, twice over.
        {"81 different patterns of marks", [](SudokuFrame& f) { markPatterns(f, 5); }},
        {"81 other patterns of marks", [](SudokuFrame& f) { markPatterns(f, 300); }},
        {"an empty board, clock past 99 hours",
         [](SudokuFrame& f) {
             clearBoard(f);
             f.underlineHard = false;
             f.puzzleTime = 100 * 3600 + 61.5;
         }},
        {"the bar blinked off, level 2",
         [](SudokuFrame& f) {
             everyDigit(f, 74);
             f.selectedBlinkOn = false;
             f.currentLevel = 2;
             f.underlineVisitSite = true;
         }},
        {"paused", [](SudokuFrame& f) { f.isPaused = true; }},
        {"help page with an underline",
         [](SudokuFrame& f) {
             f.isPaused = false;
             f.isHelpShown = true;
             f.underlineBackToGame = true;
         }},
        {"back to the game screen, level 3",
         [](SudokuFrame& f) {
             f.isHelpShown = false;
             f.underlineBackToGame = f.underlineVisitSite = false;
             f.selectedBlinkOn = true;
             f.currentLevel = 3;
             f.puzzleTime = 754.5;
         }},
    };
    return table;
}

// In this order, each picture on the canvas the one before left behind. The
// suite's frame is new when the first case runs.
TEST_F(PaintReuse, EveryScreenEqualsTheStraightforwardComposition)
{
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        screen.setUp(*frame);
        const wxImage expected = straightforward();
        // Twice: the second paint reuses every stamp the first one made.
        for (int paint = 0; paint < 2; ++paint)
            EXPECT_EQ(countDifferentPixels(composeFrame(*frame), expected), 0) << "paint " << paint + 1;
    }
    // Under the suite's own font settings (grey antialiasing) every style
    // went through its stamps, so the comparison above tested them; the
    // frame that keeps nothing drew every text directly.
    for (int style = 0; style < textStyleCount; ++style) {
        EXPECT_EQ(frame->drawState->style(TextStyle(style)).hasStamped(), stampsExpected) << "style " << style;
        EXPECT_FALSE(plainFrame->drawState->style(TextStyle(style)).hasStamped()) << "style " << style;
    }
}

TEST_F(PaintReuse, PictureHeldByACallerIsNotDrawnOverByLaterPaints)
{
    wxMemoryDC dc;
    wxBitmap held = frame->composePicture(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage before = held.ConvertToImage();

    frame->isPaused = true;
    const wxImage paused = composeFrame(*frame);
    frame->isPaused = false;

    EXPECT_EQ(countDifferentPixels(held.ConvertToImage(), before), 0);
    EXPECT_GT(countDifferentPixels(paused, before), 0);
}

// The stamps on their own, on a background of varied colour, against the
// same text drawn: every digit and a clock text, in a plain and a slanted
// face, at spots that are not multiples of anything.
TEST(TextStamps, DrawTheSamePixelsAsTheText)
{
    wxImage ground(120, 60, false);
    for (int i = 0; i < 120 * 60 * 3; ++i)
        ground.GetData()[i] = static_cast<unsigned char>((i * 37) % 251);
    const wxFont fonts[] = {wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Bold()),
                            wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Slant().Light())};
    for (const wxFont& font : fonts) {
        TextStamps stamps(font, wxColour(85, 30, 140), 1.0, true);
        for (const wxString text : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "01:23:45"}) {
            SCOPED_TRACE(text.ToStdString() + " in " + font.GetNativeFontInfoUserDesc().ToStdString());
            // The second time from the kept stamp.
            wxBitmap drawn(ground), stamped(ground);
            {
                wxMemoryDC dc(drawn);
                dc.SetFont(font);
                dc.SetTextForeground(stamps.colour());
                dc.DrawText(text, 13, 7);
                dc.DrawText(text, 14, 33);
            }
            {
                wxMemoryDC dc(stamped);
                stamps.draw(dc, text, 13, 7);
                stamps.draw(dc, text, 14, 33);
            }
            const wxImage picture = stamped.ConvertToImage();
            EXPECT_EQ(countDifferentPixels(picture, drawn.ConvertToImage()), 0);
            EXPECT_GT(countDifferentPixels(picture, ground), 0);
        }
        // Under the suite's own font settings (grey antialiasing) the
        // stamps are what drew it, not the direct fallback.
        EXPECT_EQ(stamps.hasStamped(), stampsExpected);
    }
}

} // namespace
