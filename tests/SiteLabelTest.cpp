// The visit-site label, which the game draws for the host of the build's
// SiteUrl: for the default site exactly the label the 1x artwork carried,
// for any other its own host across the same box, and never an exception
// out of the paint.
#include "SiteLabel.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <memory>

#include "PixelFont.h"
#include "TestSupport.h"
#include "WebLinks.h"

namespace {

const wxString defaultLabel = "Visit gridmoor.example!";

// The default site's label as art/bg.xpm carried it at x 501 to 622, y 80 to
// 87 before the game drew it: black ink on the white panel.
// clang-format off
const char* const defaultLabelRows[pixelFont::rows] = {
    "#...#..#.......#......................#......#.................................................................#.........#",
    "#...#..............#.........................#.................................................................#.........#",
    "#...#..#...##..#..###......####..#.#..#...####..####....###....###...#.#......###...#..#...####..####...####...#...###...#",
    ".#.#...#..#....#...#......#...#..##...#..#...#..#.#.#..#...#..#...#..##......#####...##...#...#..#.#.#..#...#..#..#####..#",
    ".#.#...#....#..#...#......#...#..#....#..#...#..#.#.#..#...#..#...#..#.......#.......##...#...#..#.#.#..#...#..#..#.......",
    "..#....#..##...#....#......####..#....#...####..#.#.#...###....###...#....#...####..#..#...####..#.#.#..####...#...####..#",
    "..............................#.........................................................................#.................",
    "...........................###..........................................................................#.................",
};
// clang-format on

bool white(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Bounding box of the pixels that are not white.
wxRect inkOf(const wxImage& image)
{
    wxRect ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!white(image, x, y))
                ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
    return ink;
}

wxImage labelImage(const wxString& text, double scale)
{
    const wxBitmap label = siteLabelPicture(text, scale);
    return label.IsOk() ? label.ConvertToImage() : wxImage();
}

TEST(SiteLabel, DefaultSiteIsTheArtworksLabelPixelForPixel)
{
    const wxImage label = labelImage(defaultLabel, 1);
    ASSERT_TRUE(label.IsOk());
    ASSERT_EQ(label.GetSize(), wxSize(siteLabelWidth, siteLabelHeight));
    int wrong = 0;
    for (int y = 0; y < siteLabelHeight; ++y)
        for (int x = 0; x < siteLabelWidth; ++x) {
            const bool ink = defaultLabelRows[y][x] == '#';
            const int want = ink ? 0 : 255;
            const bool right =
                label.GetRed(x, y) == want && label.GetGreen(x, y) == want && label.GetBlue(x, y) == want;
            if (!right && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << " should be " << (ink ? "ink" : "white");
        }
    EXPECT_EQ(wrong, 0);
}

// A picture drawn at 2x has edges that fall inside its 2 x 2 blocks; one
// blown up from 1x repeats each pixel over its block.
int mixedBlocks(const wxImage& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.GetHeight(); y += 2)
        for (int x = 0; x + 1 < image.GetWidth(); x += 2) {
            const unsigned char c = image.GetRed(x, y);
            mixed += image.GetRed(x + 1, y) != c || image.GetRed(x, y + 1) != c || image.GetRed(x + 1, y + 1) != c;
        }
    return mixed;
}

// Other sites' labels: a short host, and the widest the build accepts (its
// word space down to 3 columns at 1x).
TEST(SiteLabel, AnotherHostSpansTheSameBoxInItsOwnInk)
{
    for (const char* text : {"Visit example.org!", "Visit play.gridmoor.net!"})
        for (const double scale : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << text << " at scale " << scale);
            const wxImage other = labelImage(text, scale);
            const wxImage standard = labelImage(defaultLabel, scale);
            ASSERT_TRUE(other.IsOk());
            ASSERT_TRUE(standard.IsOk());
            const wxSize box(int(scale * siteLabelWidth), int(scale * siteLabelHeight));
            ASSERT_EQ(other.GetSize(), box);
            // The underline under the box is fixed: the ink must run its width.
            const wxRect ink = inkOf(other);
            EXPECT_EQ(ink.GetLeft(), 0);
            EXPECT_EQ(ink.GetRight(), box.x - 1);
            EXPECT_GE(ink.height, box.y * 3 / 4) << "letters the height of the box";
            EXPECT_GT(countDifferentPixels(other, standard), box.x * box.y / 10);
            if (scale == 2.0) {
                EXPECT_GE(mixedBlocks(other), 100) << "the 2x label is a 1x one blown up";
            }
        }
}

// The build refuses such hosts; a label that slipped through must not be
// drawn outside its box or squeezed.
TEST(SiteLabel, TextThePixelFaceCannotSpanTheBoxIsNotDrawn)
{
    for (const char* text : {"Visit play.gridmoor.com!", "Visit my_site.example!"}) {
        EXPECT_FALSE(siteLabelPicture(text, 1).IsOk()) << text;
        EXPECT_TRUE(pixelFont::spanningInk(text, siteLabelWidth, 2).empty()) << text;
    }
}

// The label is made while painting, where an exception would leave the
// event loop: whichever graphics context the toolkit fails to give, or gives
// drawing nowhere, from that one on, the label comes back invalid and the
// paint goes on without it.
TEST(SiteLabel, LabelThatCannotBeDrawnIsAnInvalidBitmapNotAnException)
{
    int needed = 0;
    const ImageContextMaker counting = [&](wxImage& image) {
        ++needed;
        return outlineText::toolkitContext(image);
    };
    ASSERT_TRUE(siteLabelPicture(defaultLabel, 2, counting).IsOk());
    ASSERT_GT(needed, 2) << "the outline label draws through the maker it is given";

    wxImage elsewhere(16, 16);
    int made = 0, given = 0;
    const ImageContextMaker none = [&](wxImage& image) {
        return made++ < given ? outlineText::toolkitContext(image) : std::unique_ptr<wxGraphicsContext>();
    };
    const ImageContextMaker drawingElsewhere = [&](wxImage& image) {
        return made++ < given ? outlineText::toolkitContext(image) : outlineText::toolkitContext(elsewhere);
    };
    for (given = 0; given < needed; ++given)
        for (const ImageContextMaker* maker : {&none, &drawingElsewhere}) {
            SCOPED_TRACE(testing::Message() << (maker == &none ? "no context" : "a context drawing elsewhere")
                                            << " from context " << given + 1 << " of " << needed << " on");
            made = 0;
            wxBitmap label;
            EXPECT_NO_THROW(label = siteLabelPicture(defaultLabel, 2, *maker));
            EXPECT_FALSE(label.IsOk());
        }
}

TEST(SiteLabel, GameScreenShowsThisBuildsLabelInItsBox)
{
    SudokuFrame* frame = makeGameFrame();
    const wxImage label = labelImage(siteLabelText(), 1);
    ASSERT_TRUE(label.IsOk()) << siteLabelText();
    EXPECT_TRUE(siteLabelText().StartsWith("Visit ")) << siteLabelText();
    EXPECT_TRUE(siteUrl().Lower().Contains(siteLabelText().Mid(6).BeforeLast('!'))) << siteLabelText();
    // Over the label's underline too: the two lie apart.
    for (const bool hovered : {false, true}) {
        SCOPED_TRACE(hovered ? "hovered" : "not hovered");
        frame->underlineVisitSite = hovered;
        const wxImage picture = composeFrame(*frame);
        const wxImage box = picture.GetSubImage(wxRect(siteLabelLeft, siteLabelTop, siteLabelWidth, siteLabelHeight));
        EXPECT_EQ(countDifferentPixels(box, label), 0);
        const wxColour under = pixelAt(picture, 560, 93);
        EXPECT_EQ(under.Red() == 0, hovered);
    }
    destroyFrame(frame);
}

// The paused screen veils the whole game screen, label included: under grey
// 106 at 80 % the label's black ink reads (85, 85, 85) and its white (136,
// 136, 136), in the same places.
TEST(SiteLabel, PausedScreenShowsTheLabelVeiled)
{
    SudokuFrame* frame = makeGameFrame();
    const wxImage label = labelImage(siteLabelText(), 1);
    frame->isPaused = true;
    const wxImage paused = composeFrame(*frame);
    long ink = 0;
    for (int y = 0; y < siteLabelHeight; ++y)
        for (int x = 0; x < siteLabelWidth; ++x) {
            const bool black = pixelAt(label, x, y) == *wxBLACK;
            ink += black;
            const unsigned char grey = black ? 85 : 136;
            EXPECT_EQ(pixelAt(paused, siteLabelLeft + x, siteLabelTop + y), wxColour(grey, grey, grey))
                << "at " << x << ", " << y;
        }
    EXPECT_GT(ink, 100);
    destroyFrame(frame);
}

} // namespace
