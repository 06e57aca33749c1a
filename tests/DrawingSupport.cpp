/*
 * Turns pictures of the game into numbers a test can compare, pixel by pixel. Expected pictures
 * come from drawing text and lines on a copy of a background, and the scans reduce a pair of
 * pictures to an ink box or a count of differing pixels. DrawingTest shares one frame and one
 * background across a suite and rewrites the frame's state before each test. The scans do not clip
 * their area, so it must lie inside both pictures.
 */
#include "DrawingSupport.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/region.h>

#include "Platform.h"
#include "SudokuCell.h"
#include "TextItemSupport.h"

namespace {

// Compares the three colour channels; alpha is ignored.
bool sameAt(const wxImage& a, const wxImage& b, int x, int y)
{
    return a.GetRed(x, y) == b.GetRed(x, y) && a.GetGreen(x, y) == b.GetGreen(x, y) &&
           a.GetBlue(x, y) == b.GetBlue(x, y);
}

} // namespace

// The first differing pixel starts the box and later ones widen it: ink at (3, 4) and (6, 5) gives
// a box at (3, 4) of size 4x2. GetBottom() and GetRight() are the last row and column inside the
// area, hence the <= in the loops.
wxRect inkBox(const wxImage& picture, const wxImage& background, const wxRect& area)
{
    wxRect box;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (!sameAt(picture, background, x, y))
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    return box;
}

long countDifferentPixels(const wxImage& a, const wxImage& b, const wxRect& area)
{
    long differing = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            differing += !sameAt(a, b, x, y);
    return differing;
}

// Subtracts the count inside the hole from the count over the whole picture: 50 differing pixels,
// 12 of them in the hole, give 38. The hole must therefore lie wholly within the picture.
long countDifferentPixelsOutside(const wxImage& a, const wxImage& b, const wxRect& hole)
{
    return countDifferentPixels(a, b, wxRect(0, 0, a.GetWidth(), a.GetHeight())) - countDifferentPixels(a, b, hole);
}

wxColour darkestPixel(const wxImage& image, const wxRect& area)
{
    wxColour darkest(255, 255, 255);
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const wxColour c = pixelAt(image, x, y);
            // The strict comparison keeps the first of equally dark pixels in row order. An
            // all-white or empty area yields white.
            if (c.Red() + c.Green() + c.Blue() < darkest.Red() + darkest.Green() + darkest.Blue())
                darkest = c;
        }
    return darkest;
}

wxImage drawnOver(const wxBitmap& background, const std::function<void(wxDC&)>& draw)
{
    wxBitmap canvas(background);
    {
        wxMemoryDC dc;
        selectInDesignPixels(dc, canvas);
        draw(dc);
        // A bitmap should not be read while a DC still has it selected, so it is released before
        // the conversion to an image.
        dc.SelectObject(wxNullBitmap);
    }
    return canvas.ConvertToImage();
}

// Dividing by the desktop's factor cancels the toolkit's own enlargement: at a factor of 1.25, a
// design size of 10 is requested as 8 and comes out as 10 again.
wxFont swissFont(double points, bool bold)
{
    // The toolkit makes fonts larger on a desktop of larger text, or on
    // Windows above 96 DPI; the design's sizes are pixels.
    wxFontInfo info(points / desktopFontScaling());
    info.Family(wxFONTFAMILY_SWISS);
    if (bold)
        info.Bold();
    else
        info.Light();
    return wxFont(info);
}

// The font and text colour stay set on the DC after the call.
void drawText(wxDC& dc, const wxString& text, const wxFont& font, const wxColour& colour, int x, int y)
{
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    dc.DrawText(text, x, y);
}

// Both checks run even if the first fails, so a shifted drawing reports its boxes as well as its
// pixel count.
void expectSameDrawing(const wxImage& picture, const wxImage& expected, const wxImage& background, const wxRect& area)
{
    EXPECT_EQ(inkBox(picture, background, area), inkBox(expected, background, area)) << "ink out of place";
    EXPECT_EQ(countDifferentPixels(picture, expected, area), 0)
        << "pixels differ inside " << area.x << "," << area.y << " " << area.width << "x" << area.height;
}

// Null except between suite set-up and tear-down, which create and destroy the frame.
SudokuFrame* DrawingTest::frame = nullptr;
wxImage DrawingTest::background;

void DrawingTest::SetUpTestSuite()
{
    frame = makeGameFrame();
    frame->blinkTimer->Stop();
    background = frame->bgBitmap.ConvertToImage();
}

void DrawingTest::TearDownTestSuite()
{
    destroyFrame(frame);
    frame = nullptr;
}

// Members not assigned here, such as solutionPuzzle, carry over from one test of the suite to the
// next.
void DrawingTest::SetUp()
{
    SudokuFrame& f = *frame;
    f.isPaused = f.isHelpShown = f.isFinished = false;
    clearUnderlines(f);
    f.cellRollover = f.paperRollover = f.selectedCell = f.hintCell = f.hintCountdown = -1;
    f.selectedBlinkOn = true;
    f.currentLevel = 1;
    f.puzzleTime = 0.0;
    for (int i = 0; i < 81; ++i) {
        f.currentPuzzle[i] = 0;
        f.givenPuzzle[i] = 0;
        for (int k = 0; k < 9; ++k)
            f.pencilMarks[i][k] = 0;
    }
}

void PrintTo(const wxRect& rect, std::ostream* os)
{
    *os << "(" << rect.x << ", " << rect.y << ") " << rect.width << "x" << rect.height;
}

void drawBlackRow(wxDC& dc, int x1, int x2, int y)
{
#if defined(__WXMSW__)
    // GDI leaves out a line's last pixel.
    ++x2;
#endif
    dc.DrawLine(x1, y, x2, y);
}

void expectOnlyTheRegionComposed(SudokuFrame& frame)
{
    const wxImage before = composeFrame(frame);
    // Each digit goes into the given board as well, because a given cell must show its given
    // digit.
    for (const int cell : {0, 80})
        frame.currentPuzzle[cell] = frame.givenPuzzle[cell] = 5;
    // 3661 seconds are one hour, one minute and one second, so a clock at 00:00:00 changes in all
    // three fields.
    frame.puzzleTime += 3661;
    wxRegion region;
    for (const int cell : {0, 80}) {
        const SudokuCell& r = cellLookup[cell];
        region.Union(wxRect(r.x, r.y, r.width, r.height).Inflate(2));
    }
    wxMemoryDC dc;
    const wxImage partial = frame.composeRegion(dc, region).ConvertToImage();
    // Whatever bitmap is still selected is let go before the frame composes again, as a bitmap may
    // be in one DC at a time.
    dc.SelectObject(wxNullBitmap);
    const wxImage after = composeFrame(frame);

    // The loop below reads partial at coordinates taken from before, so unequal sizes must end the
    // check here.
    ASSERT_EQ(partial.GetSize(), before.GetSize());
    const double scale = double(before.GetWidth()) / 640;
    long changedInside = 0, changedOutside = 0, wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < before.GetHeight(); ++y)
        for (int x = 0; x < before.GetWidth(); ++x) {
            // The region is in design pixels, the pictures in bitmap pixels. In a picture 1280
            // wide the scale is 2, and columns 80 and 81 both fall on design column 40.
            const bool inside = region.Contains(int(x / scale), int(y / scale)) == wxInRegion;
            const bool changed = pixelAt(after, x, y) != pixelAt(before, x, y);
            const wxImage& want = inside ? after : before;
            const bool wrong = pixelAt(partial, x, y) != pixelAt(want, x, y);
            (inside ? changedInside : changedOutside) += changed;
            (inside ? wrongInside : wrongOutside) += wrong;
        }
    // The change shows both inside the region and outside it (the clock).
    EXPECT_GT(changedInside, 0);
    // If nothing changed outside, before and after would agree there and a wrongOutside of 0 would
    // prove nothing.
    EXPECT_GT(changedOutside, 0);
    EXPECT_EQ(wrongInside, 0) << "pixels inside the region unlike the whole composition";
    EXPECT_EQ(wrongOutside, 0) << "pixels outside the region changed";
}

wxImage toolkitPng(const EmbeddedPng& png)
{
    // The handler is registered once, on first use; the toolkit owns it from then on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(png.data, png.size);
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}
