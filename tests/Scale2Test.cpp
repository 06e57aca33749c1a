// A 2x screen (GDK_SCALE=2 on GTK, 192 DPI on Windows): the picture has
// twice the pixels each way, the artwork comes from its own 2x drawing and
// the texts are drawn at device resolution. Run on a 2x display of their own
// (see CMakeLists.txt).
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Artwork.h"
#include "DrawingSupport.h"
#include "FrameDrawState.h"
#include "Platform.h"
#include "SiteLabel.h"
#include "SudokuCell.h"
#include "TestSupport.h"
#include "XpmDecode.h"

namespace {

wxBitmap twoX(const EmbeddedPng& png)
{
    wxBitmap bitmap(toolkitPng(png), 24);
    // Not through the constructor: wxMSW 3.2 drops the scale given there.
    bitmap.SetScaleFactor(2.0);
    return bitmap;
}

// Logical rectangle to device pixels at 2x.
wxRect device(const wxRect& r)
{
    return wxRect(2 * r.x, 2 * r.y, 2 * r.width, 2 * r.height);
}

class Scale2 : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        frame = makeGameFrame();
        frame->blinkTimer->Stop();
    }
    static void TearDownTestSuite()
    {
        destroyFrame(frame);
        frame = nullptr;
    }
    void SetUp() override
    {
        // Everything below is about a 2x screen; anything else is a set-up
        // fault. The scale as the game itself asks it of its window.
        ASSERT_EQ(windowScale(*frame->canvasWindow), 2.0) << "run with GDK_SCALE=2, or at 192 DPI on Windows";
        frame->isPaused = frame->isHelpShown = false;
        for (int i = 0; i < 81; ++i) {
            frame->currentPuzzle[i] = frame->givenPuzzle[i] = 0;
            frame->pencilMarks[i].clear();
        }
        frame->cellRollover = frame->paperRollover = frame->selectedCell = frame->hintCell = -1;
        frame->puzzleTime = 0;
    }

    static SudokuFrame* frame;
};

SudokuFrame* Scale2::frame = nullptr;

TEST_F(Scale2, WholeWindowPicturesAreThe2xArtwork)
{
    const struct {
        const char* name;
        bool paused, help;
        const EmbeddedPng& png;
        wxRect area; // logical; the game screen's overlays lie below its top bar
    } cases[] = {
        {"paused, above the site label", true, false, paused_bg_2x_png, wxRect(0, 0, 640, 80)},
        {"paused, below the site label", true, false, paused_bg_2x_png, wxRect(0, 88, 640, 392)},
        {"help page", false, true, help_2x_png, wxRect(0, 0, 640, 480)},
        {"game screen, top bar", false, false, bg_2x_png, wxRect(0, 0, 640, 66)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->isPaused = c.paused;
        frame->isHelpShown = c.help;
        const wxImage picture = composeFrame(*frame);
        ASSERT_EQ(picture.GetSize(), wxSize(1280, 960));
        EXPECT_EQ(countDifferentPixels(picture, toolkitPng(c.png), device(c.area)), 0);
    }
}

// Each style against the same text drawn here at 2x in the design's font.
TEST_F(Scale2, TextsAreDrawnAtDeviceResolution)
{
    frame->currentPuzzle[0] = frame->givenPuzzle[0] = 5;
    frame->currentPuzzle[1] = 7;
    frame->currentPuzzle[2] = 3;
    frame->hintCell = 2;
    frame->pencilMarks[3][0] = frame->pencilMarks[3][8] = 1;
    const wxImage picture = composeFrame(*frame);
    const wxImage background = toolkitPng(bg_2x_png);
    const auto cellPlace = [](int cell) {
        const SudokuCell& r = cellLookup[cell];
        return wxRect(r.x, r.y, r.width, r.height);
    };
    const struct {
        const char* name;
        wxRect place;
        std::function<void(wxDC&)> draw;
    } cases[] = {
        {"given digit", cellPlace(0),
         [](wxDC& dc) {
             drawText(dc, "5", swissFont(14, true), *wxBLACK, cellLookup[0].x + 15, cellLookup[0].y + 10);
         }},
        {"entered digit", cellPlace(1),
         [](wxDC& dc) {
             drawText(dc, "7", swissFont(14, false), wxColour(85, 85, 85), cellLookup[1].x + 15, cellLookup[1].y + 10);
         }},
        {"hint digit", cellPlace(2),
         [](wxDC& dc) {
             drawText(dc, "3", swissFont(18, true), wxColour(200, 25, 25), cellLookup[2].x + 14, cellLookup[2].y + 7);
         }},
        {"pencil marks", cellPlace(3),
         [](wxDC& dc) {
             for (int k : {0, 8})
                 drawText(dc, wxString::Format("%d", k + 1), swissFont(8, true), wxColour(135, 135, 135),
                          cellLookup[3].x + pencilMarkSudokuCellLookup[k].x,
                          cellLookup[3].y + pencilMarkSudokuCellLookup[k].y);
         }},
        {"picker digits", wxRect(458, 207, 120, 120),
         [](wxDC& dc) {
             for (int k = 0; k < 9; ++k)
                 drawText(dc, wxString::Format("%d", k + 1), swissFont(16, true), wxColour(135, 135, 135),
                          pencilMarkLookup[k].x + 8, pencilMarkLookup[k].y + 3);
         }},
        {"clock", wxRect(448, 369, 144, 56),
         [](wxDC& dc) {
             const wxFontInfo clock = wxFontInfo(14 / desktopFontScaling()).Family(wxFONTFAMILY_SWISS).Slant().Light();
             drawText(dc, "00:00:00", wxFont(clock), *wxBLACK, 502, 395);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxImage expected = drawnOver(twoX(bg_2x_png), c.draw);
        expectSameDrawing(picture, expected, background, device(c.place));
    }
}

// A logical pixel of a line or box is a whole 2 x 2 block of device pixels,
// nothing beside it: fixed places of the Help underline (440..471 at y 93),
// the hover box of cell 10 (63, 119, 40 x 40) and its selection bar (rows 154
// and 155, x 73..93), in device pixels.
TEST_F(Scale2, LinesAndBoxesCoverWholeDevicePixels)
{
    frame->underlineHelp = true;
    frame->cellRollover = frame->selectedCell = 10;
    frame->selectedBlinkOn = true;
    const wxImage picture = composeFrame(*frame);
    const wxImage background = toolkitPng(bg_2x_png);
    frame->underlineHelp = false;
    enum Expect { black, white, artwork };
    const struct {
        int x, y;
        Expect expect;
    } cases[] = {
        {880, 186, black},   {880, 187, black},   {943, 186, black},   {943, 187, black}, {880, 185, artwork},
        {880, 188, artwork}, {879, 186, artwork}, {944, 187, artwork}, {126, 238, black}, {127, 239, black},
        {205, 317, black},   {204, 316, black},   {128, 240, white},   {203, 315, white}, {125, 238, artwork},
        {126, 237, artwork}, {206, 317, artwork}, {205, 318, artwork}, {146, 308, black}, {186, 311, black},
        {146, 307, white},   {146, 312, white},   {145, 308, white},   {187, 311, black}, {188, 311, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("device pixel " + std::to_string(c.x) + ", " + std::to_string(c.y));
        const wxColour want = c.expect == black   ? *wxBLACK
                              : c.expect == white ? *wxWHITE
                                                  : pixelAt(background, c.x, c.y);
        EXPECT_EQ(pixelAt(picture, c.x, c.y), want);
    }
}

// The label, held to what its design fixes rather than to the function that
// draws it: grey ink on the panel's white, inside its box and nowhere
// around it, spanning the box's 244 device columns exactly and standing on
// its last row, as tall as outline type in the box's 16 rows may be, and
// drawn at device resolution: solid black where the strokes are, and not a
// doubling of the 1x pixel face.
TEST_F(Scale2, SiteLabelFillsItsBoxInOutlineType)
{
    const wxImage picture = composeFrame(*frame);
    const wxImage background = toolkitPng(bg_2x_png);
    const wxRect box(1002, 160, 244, 16);
    ASSERT_EQ(box, device(wxRect(siteLabelLeft, siteLabelTop, siteLabelWidth, siteLabelHeight)));

    const wxRect around = wxRect(box).Inflate(8);
    long outside = 0;
    for (int y = around.y; y <= around.GetBottom(); ++y)
        for (int x = around.x; x <= around.GetRight(); ++x)
            outside += !box.Contains(x, y) && pixelAt(picture, x, y) != pixelAt(background, x, y);
    EXPECT_EQ(outside, 0) << "pixels changed around the label's box";

    const wxRect ink = inkBox(picture, background, around);
    EXPECT_EQ(ink.x, box.x);
    EXPECT_EQ(ink.GetRight(), box.GetRight());
    EXPECT_EQ(ink.GetBottom(), box.GetBottom());
    EXPECT_GE(ink.height, 14);

    long black = 0, coloured = 0, mixedBlocks = 0;
    for (int y = box.y; y <= box.GetBottom(); ++y)
        for (int x = box.x; x <= box.GetRight(); ++x) {
            const wxColour c = pixelAt(picture, x, y);
            black += c == *wxBLACK;
            coloured += c.Red() != c.Green() || c.Green() != c.Blue();
            if (x % 2 == 0 && y % 2 == 0 &&
                (pixelAt(picture, x + 1, y) != c || pixelAt(picture, x, y + 1) != c ||
                 pixelAt(picture, x + 1, y + 1) != c))
                ++mixedBlocks;
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GE(black, 100);
    EXPECT_GE(mixedBlocks, 100);
}

// A label that cannot be drawn leaves the paint without it, never without
// the paint: everything else as always, the panel's white in its box.
TEST_F(Scale2, APaintGoesOnWithoutALabelThatCannotBeDrawn)
{
    const wxImage whole = composeFrame(*frame);
    std::unique_ptr<FrameDrawState> kept = std::move(frame->drawState);
    frame->drawState = std::make_unique<FrameDrawState>(*frame, kept->scale(), kept->fontScaling(),
                                                        FrameDrawState::Composition::reuseWork,
                                                        [](wxImage&) { return std::unique_ptr<wxGraphicsContext>(); });
    wxImage withoutLabel;
    EXPECT_NO_THROW(withoutLabel = composeFrame(*frame));
    frame->drawState = std::move(kept);

    const wxRect box = device(wxRect(siteLabelLeft, siteLabelTop, siteLabelWidth, siteLabelHeight));
    const wxImage background = toolkitPng(bg_2x_png);
    ASSERT_GT(countDifferentPixels(whole.GetSubImage(box), background.GetSubImage(box)), 0) << "no label to miss";
    EXPECT_EQ(countDifferentPixelsOutside(withoutLabel, whole, box), 0);
    EXPECT_EQ(countDifferentPixels(withoutLabel.GetSubImage(box), background.GetSubImage(box)), 0);
}

// The damaged region, in design pixels, clips in device pixels.
TEST_F(Scale2, ARegionIsComposedAndNothingOutsideIt)
{
    expectOnlyTheRegionComposed(*frame);
}

// The first picture is composed on the background's own pixels; a repaint
// after it restores the places it changes from a background decoded again,
// not from that picture, whose hover box would otherwise stay.
TEST_F(Scale2, RepaintsAfterTheFirstPictureRestoreACleanBackground)
{
    const double fontScaling = frame->paintState().fontScaling();
    frame->drawState = std::make_unique<FrameDrawState>(*frame, 2.0, fontScaling);
    frame->cellRollover = 0;
    composeFrame(*frame);
    frame->cellRollover = -1;
    const SudokuCell& cell = cellLookup[0];
    wxMemoryDC dc;
    const wxImage repainted =
        frame->composeRegion(dc, wxRegion(wxRect(cell.x, cell.y, cell.width, cell.height).Inflate(2))).ConvertToImage();
    dc.SelectObject(wxNullBitmap);

    frame->drawState =
        std::make_unique<FrameDrawState>(*frame, 2.0, fontScaling, FrameDrawState::Composition::straightforward);
    const wxImage expected = composeFrame(*frame);
    frame->drawState.reset();
    EXPECT_EQ(countDifferentPixels(repainted, expected, device(wxRect(0, 0, 640, 480))), 0);
}

// A picture blown up from 1x would have every 2 x 2 block of one colour.
TEST_F(Scale2, PictureIsNotAPixelDoubling)
{
    frame->currentPuzzle[40] = frame->givenPuzzle[40] = 8;
    frame->pencilMarks[41][4] = 1;
    for (const bool help : {false, true}) {
        SCOPED_TRACE(help ? "help page" : "game screen");
        frame->isHelpShown = help;
        const wxImage picture = composeFrame(*frame);
        long mixedBlocks = 0;
        for (int y = 0; y < picture.GetHeight(); y += 2)
            for (int x = 0; x < picture.GetWidth(); x += 2) {
                const wxColour c = pixelAt(picture, x, y);
                if (pixelAt(picture, x + 1, y) != c || pixelAt(picture, x, y + 1) != c ||
                    pixelAt(picture, x + 1, y + 1) != c)
                    ++mixedBlocks;
            }
        // Text, pictograms and the stripes' edges: thousands of blocks.
        EXPECT_GT(mixedBlocks, 5000);
    }
}

// Every screen at 2x is drawn from the 2x artwork alone: no 1x picture is
// decoded, before or after the player opens a screen. Moved to a 1x screen,
// the draw state decodes the 1x pictures it needs itself.
TEST_F(Scale2, NoDesignScalePictureIsDecoded)
{
    for (const auto& screen : {std::make_pair(false, false), {true, false}, {false, true}}) {
        frame->isPaused = screen.first;
        frame->isHelpShown = screen.second;
        frame->loadScreenPictures();
        composeFrame(*frame);
    }
    frame->isPaused = frame->isHelpShown = false;
    for (const wxBitmap* bitmap : {&frame->bgBitmap, &frame->pausedBgBitmap, &frame->helpBitmap,
                                   &frame->easyLevelBitmap, &frame->mediumLevelBitmap, &frame->hardLevelBitmap})
        EXPECT_FALSE(bitmap->IsOk());

    ScaledArtwork designScale(*frame, 1.0);
    const wxImage background = designScale.picture(ScaledArtwork::Picture::background).ConvertToImage();
    const wxImage expected = decodeXpm(proper_bg_xpm);
    ASSERT_EQ(background.GetSize(), expected.GetSize());
    EXPECT_TRUE(std::equal(background.GetData(), background.GetData() + 640 * 480 * 3, expected.GetData()));
}

} // namespace
