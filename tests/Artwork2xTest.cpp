// Checks of the PNGs built into the program: each is its committed file, the
// 2x pictures keep the 1x layout at twice the scale, and their text and
// pictograms were drawn at device resolution rather than blown up. The boxes
// and colours are the screen's fixed logical geometry, as in ArtworkTest.
#include "Artwork.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>

namespace {

// The channels are ints, so a failed check prints them as numbers and not as characters.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// GoogleTest finds this operator through the argument's namespace and uses it to print both
// colours of a failed comparison.
std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Inclusive on all edges.
struct Box {
    int x0, y0, x1, y1;
};

// The device pixels of a logical box at 2x.
Box twice(const Box& b)
{
    // Logical pixel n covers device pixels 2n and 2n + 1, and the far edges are inclusive, hence
    // the + 1: {8, 0, 8, 0} becomes {16, 0, 17, 1}, a block of four pixels.
    return Box{2 * b.x0, 2 * b.y0, 2 * b.x1 + 1, 2 * b.y1 + 1};
}

// The point must lie inside the image.
Rgb at(const wxImage& image, int x, int y)
{
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

wxImage decode(const EmbeddedPng& png)
{
    // The handler list is global to the program, so the handler is added only when no earlier call
    // or test has done so. wxImage owns it from then on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // The stream reads the array in place. It is needed only until the wxImage constructor has
    // decoded the picture.
    wxMemoryInputStream in(png.data, png.size);
    return wxImage(in, wxBITMAP_TYPE_PNG);
}

// The bytes of a file in the source tree, or an empty string when it cannot be opened; the caller
// must check for that.
std::string committed(const std::string& path)
{
    // Binary mode keeps the bytes as they are. Text mode on Windows would translate line ends, and
    // the size would no longer match the array.
    std::ifstream in(std::string(GRIDMOOR_SOURCE_DIR) + "/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pairs an array built into the program with the file it must equal and the pixel size it must
// decode to.
struct Embedded {
    const char* file;
    const EmbeddedPng& png;
    int size; // width, and height for the square icons
    int height;
};

// The window icons are matched by position, so windowIconPngs must stay in the order 16, 32, 48,
// 64, 128, 256.
const Embedded allEmbedded[] = {
    {"art/bg@2x.png", bg_2x_png, 1280, 960},
    {"art/paused-bg@2x.png", paused_bg_2x_png, 1280, 960},
    {"art/help@2x.png", help_2x_png, 1280, 960},
    {"art/easy-level@2x.png", easy_level_2x_png, 220, 34},
    {"art/medium-level@2x.png", medium_level_2x_png, 220, 34},
    {"art/hard-level@2x.png", hard_level_2x_png, 220, 34},
    {"data/icons/hicolor/16x16/apps/gridmoor.png", windowIconPngs[0], 16, 16},
    {"data/icons/hicolor/32x32/apps/gridmoor.png", windowIconPngs[1], 32, 32},
    {"data/icons/hicolor/48x48/apps/gridmoor.png", windowIconPngs[2], 48, 48},
    {"data/icons/hicolor/64x64/apps/gridmoor.png", windowIconPngs[3], 64, 64},
    {"data/icons/hicolor/128x128/apps/gridmoor.png", windowIconPngs[4], 128, 128},
    {"data/icons/hicolor/256x256/apps/gridmoor.png", windowIconPngs[5], 256, 256},
};

// The pictures stand behind everything and must be opaque; the icons are
// transparent around their pictogram.
TEST(EmbeddedPngs, EachIsItsCommittedFileAndDecodesToItsSize)
{
    for (const Embedded& e : allEmbedded) {
        SCOPED_TRACE(e.file);
        const std::string file = committed(e.file);
        ASSERT_FALSE(file.empty()) << "cannot read the committed file";
        // Fatal on purpose: memcmp below reads file.size() bytes from both sides, which is only
        // valid when the sizes agree.
        ASSERT_EQ(e.png.size, file.size());
        EXPECT_EQ(std::memcmp(e.png.data, file.data(), file.size()), 0);

        const wxImage image = decode(e.png);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), e.size);
        EXPECT_EQ(image.GetHeight(), e.height);
        // The path tells the two kinds apart: the icons lie under data/, the pictures under art/.
        // The alpha check then works both ways, so a picture with an alpha channel fails as surely
        // as an icon without one.
        const bool icon = std::strncmp(e.file, "data/", 5) == 0;
        EXPECT_EQ(image.HasAlpha(), icon);
        EXPECT_FALSE(image.HasMask());
    }
}

const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};
// Each stripe has a veiled counterpart below: the light one's red is 0.2 * 152 + 85 = 115.4, kept
// as 115.
const Rgb stripeLight{152, 178, 62}, stripeDark{136, 159, 55};
const Rgb frameGrey{109, 109, 109};
const Rgb separatorGrey{160, 160, 160};
// Under the paused screen's veil, 0.2 c + 85.
const Rgb veiledStripeLight{115, 121, 97}, veiledStripeDark{112, 117, 96}, veiledSeparatorGrey{117, 117, 117};

// A box of one picture in which every pixel must have exactly this colour.
struct Region {
    const char* what;
    const EmbeddedPng& png;
    // Most rows of the table convert a logical box with twice(). The gradient rows give device
    // pixels directly, since a single device row is half a logical one: {38, 152, 117, 152} is the
    // upper half of logical row 76, columns 19 to 58.
    Box pixels; // device pixels
    Rgb colour;
};

// Logical places at 2x. Stripe points lie well inside a stripe, where the
// finer diagonal steps of 2x cannot reach; gradients are checked on their
// first and last device rows.
const Region layout[] = {
    {"light stripe, top left", bg_2x_png, twice({8, 0, 8, 0}), stripeLight},
    {"dark stripe, top left", bg_2x_png, twice({30, 2, 30, 2}), stripeDark},
    {"light stripe, left margin", bg_2x_png, twice({4, 300, 4, 300}), stripeLight},
    {"dark stripe, bottom right", bg_2x_png, twice({600, 470, 600, 470}), stripeDark},
    {"light stripe, bottom right", bg_2x_png, twice({636, 476, 636, 476}), stripeLight},
    {"top bar frame", bg_2x_png, twice({83, 7, 549, 8}), frameGrey},
    {"board outline", bg_2x_png, twice({15, 72, 415, 72}), Rgb{79, 79, 79}},
    {"separator, first two cells", bg_2x_png, twice({59, 76, 62, 115}), separatorGrey},
    {"separator, first two rows", bg_2x_png, twice({19, 116, 58, 118}), separatorGrey},
    {"block line, left", bg_2x_png, twice({147, 76, 150, 459}), frameGrey},
    {"block line, right", bg_2x_png, twice({279, 76, 282, 459}), frameGrey},
    {"block line, upper", bg_2x_png, twice({19, 202, 410, 204}), frameGrey},
    {"block line, lower", bg_2x_png, twice({19, 331, 410, 333}), frameGrey},
    {"top cell row, top left", bg_2x_png, {38, 152, 117, 152}, Rgb{254, 254, 254}},
    {"bottom cell row, top left", bg_2x_png, {38, 231, 117, 231}, Rgb{205, 205, 205}},
    {"top cell row, middle", bg_2x_png, {390, 496, 469, 496}, Rgb{254, 254, 254}},
    {"bottom cell row, bottom right", bg_2x_png, {742, 919, 821, 919}, Rgb{205, 205, 205}},
    {"picker frame", bg_2x_png, twice({458, 207, 577, 207}), frameGrey},
    {"picker, upper half", bg_2x_png, twice({459, 208, 576, 265}), Rgb{220, 220, 220}},
    {"picker, last row", bg_2x_png, {918, 651, 1153, 651}, Rgb{170, 170, 170}},
    {"caption slot", bg_2x_png, twice({473, 148, 582, 164}), white},
    {"visit-site label box, the game's to draw", bg_2x_png, twice({501, 80, 622, 87}), white},
    {"time box frame, top", bg_2x_png, twice({445, 366, 594, 367}), frameGrey},
    {"time box frame, bottom", bg_2x_png, twice({445, 426, 594, 427}), frameGrey},
    {"time box frame, left", bg_2x_png, twice({445, 366, 446, 427}), frameGrey},
    {"time box frame, right", bg_2x_png, twice({593, 366, 594, 427}), frameGrey},
    {"time box, right of the label", bg_2x_png, twice({484, 369, 591, 381}), white},
    {"time box, below the label", bg_2x_png, twice({448, 382, 591, 424}), white},
    {"paused, light stripe", paused_bg_2x_png, twice({8, 0, 8, 0}), veiledStripeLight},
    {"paused, dark stripe", paused_bg_2x_png, twice({30, 2, 30, 2}), veiledStripeDark},
    {"paused, separator", paused_bg_2x_png, twice({59, 76, 62, 115}), veiledSeparatorGrey},
    {"paused, notice border", paused_bg_2x_png, twice({300, 129, 350, 131}), black},
    {"paused, above the notice text", paused_bg_2x_png, twice({246, 132, 405, 170}), white},
    {"help, light stripe", help_2x_png, twice({8, 0, 8, 0}), stripeLight},
    {"help, top bar frame", help_2x_png, twice({83, 59, 549, 60}), frameGrey},
    {"help, between the text blocks", help_2x_png, twice({144, 301, 427, 343}), white},
    {"easy, above the text", easy_level_2x_png, twice({0, 0, 109, 3}), white},
    {"easy, below the text", easy_level_2x_png, twice({0, 15, 109, 16}), white},
    {"medium, between word and name", medium_level_2x_png, twice({42, 0, 52, 16}), white},
    {"hard, left margin", hard_level_2x_png, twice({0, 0, 1, 16}), white},
};

TEST(Artwork2x, PicturesKeepThe1xLayoutAtTwiceTheScale)
{
    // Keyed by the array's address, so a picture is decoded once however many regions name it.
    std::map<const EmbeddedPng*, wxImage> images;
    for (const Region& r : layout) {
        SCOPED_TRACE(r.what);
        auto it = images.find(&r.png);
        if (it == images.end())
            it = images.emplace(&r.png, decode(r.png)).first;
        const wxImage& image = it->second;
        // Reading pixels needs a decoded image, so the test stops here if there is none.
        ASSERT_TRUE(image.IsOk());
        // Counts the wrong pixels of this region. The increment sits behind the colour test, so
        // only mismatches count; the first three are printed and the total is checked after the
        // loops, which keeps a shifted picture from flooding the log.
        int wrong = 0;
        for (int y = r.pixels.y0; y <= r.pixels.y1; ++y)
            for (int x = r.pixels.x0; x <= r.pixels.x1; ++x)
                if (!(at(image, x, y) == r.colour) && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << at(image, x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// A box holding text or pictograms, in logical pixels, each of which is one block of 2 x 2 device
// pixels.
struct InkArea {
    const char* what;
    const EmbeddedPng& png;
    Box logical;
};

// Only pure white counts as blank below. An area on another ground would have its flat blocks
// counted as inked, which pulls down the share of mixed ones.
const InkArea inkAreas[] = {
    {"play items", bg_2x_png, {96, 13, 539, 55}},
    {"panel items", bg_2x_png, {426, 77, 622, 126}},
    {"pencil marks caption", bg_2x_png, {478, 191, 558, 200}},
    {"time label", bg_2x_png, {450, 371, 482, 380}},
    {"logo", help_2x_png, {94, 10, 421, 57}},
    {"help title", help_2x_png, {455, 20, 526, 51}},
    {"help pictograms", help_2x_png, {51, 96, 132, 404}},
    {"help text", help_2x_png, {144, 101, 427, 382}},
    {"help links", help_2x_png, {147, 433, 479, 448}},
    {"pause notice", paused_bg_2x_png, {243, 173, 413, 224}},
    {"easy caption", easy_level_2x_png, {2, 4, 109, 14}},
    {"medium caption", medium_level_2x_png, {2, 4, 109, 14}},
    {"hard caption", hard_level_2x_png, {2, 4, 109, 14}},
};

// A picture blown up from 1x repeats each pixel over a 2 x 2 block. Where
// text and pictograms were drawn at 2x, most blocks holding their edges are
// not one colour.
TEST(Artwork2x, TextAndPictogramsAreDrawnAtDeviceResolution)
{
    for (const InkArea& area : inkAreas) {
        SCOPED_TRACE(area.what);
        const wxImage image = decode(area.png);
        ASSERT_TRUE(image.IsOk());
        int mixed = 0, inked = 0;
        for (int y = area.logical.y0; y <= area.logical.y1; ++y)
            for (int x = area.logical.x0; x <= area.logical.x1; ++x) {
                // The top left pixel of the block, against which the other three are compared.
                // Logical (96, 13) reads device pixels (192, 26), (193, 26), (192, 27) and (193,
                // 27).
                const Rgb c = at(image, 2 * x, 2 * y);
                const Rgb others[] = {at(image, 2 * x + 1, 2 * y), at(image, 2 * x, 2 * y + 1),
                                      at(image, 2 * x + 1, 2 * y + 1)};
                // A solid black block is uniform but not blank, so it counts as inked and not as
                // mixed. A blank block is also uniform and adds to neither count, so mixed can
                // never exceed inked.
                bool uniform = true, blank = c == white;
                for (const Rgb& o : others) {
                    uniform = uniform && o == c;
                    blank = blank && o == white;
                }
                mixed += uniform ? 0 : 1;
                inked += blank ? 0 : 1;
            }
        // Without this an area with nothing in it would pass the next check as 0 >= 0.
        ASSERT_GT(inked, 0);
        // A quarter is enough because the inside of a thick stroke is one colour even when drawn
        // at 2x. A picture blown up from 1x has no mixed block at all and fails as soon as four
        // blocks are inked. The division rounds down: 403 inked blocks ask for 100 mixed ones.
        EXPECT_GE(mixed, inked / 4) << mixed << " of " << inked << " inked blocks are not one colour";
    }
}

} // namespace
