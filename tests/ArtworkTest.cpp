// Pixel checks of the committed artwork, decoded from the arrays exactly as
// the game decodes them. The boxes and colours below are the screen's fixed
// geometry, written out here independently of the generator.
#include "Artwork.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Int channels print as numbers in a failed check, and sums and differences of them need no casts.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    // ASSERT_NE needs this operator. Defined through ==, it cannot disagree with it.
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Found by GoogleTest through the argument's namespace, so a failed comparison shows both colours
// as (r, g, b).
std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Inclusive on all edges.
struct Box {
    int x0, y0, x1, y1;
    // A box whose far edge lies before its near edge contains nothing.
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};
const Rgb frameGrey{109, 109, 109};
const Rgb separatorGrey{160, 160, 160};

// Decoding a full-window image costs tens of milliseconds: do each once.
const wxImage& decoded(const char* const* xpm)
{
    // Keyed by the array's address, not its contents. References into a std::map stay valid when
    // entries are added, so a test may hold two decoded pages at once.
    static std::map<const char* const*, wxImage> cache;
    auto it = cache.find(xpm);
    if (it == cache.end())
        it = cache.emplace(xpm, wxBitmap(xpm).ConvertToImage()).first;
    return it->second;
}

// The point must lie inside the image; the callers' boxes are written to fit.
Rgb at(const wxImage& image, int x, int y)
{
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// The background's colour at a point. It depends only on x - y, so each stripe runs down to the
// right at 45 degrees and the pattern repeats every 50 pixels along a row.
Rgb stripe(int x, int y)
{
    // C++'s % keeps the sign of the left side, so the second step brings the phase into 0 to 49.
    // At (4, 300), -296 % 50 is -46, which becomes 4: a light stripe.
    const int phase = ((x - y) % 50 + 50) % 50; // x - y goes negative
    // Phases 0 to 15 are light, so 16 pixels of every 50 in a row are light and 34 dark.
    return phase <= 15 ? Rgb{152, 178, 62} : Rgb{136, 159, 55};
}

// Weighted grey level of a colour. The weights add up to 1, so a grey keeps its own value: white
// gives 255 and frameGrey 109. What is not light counts as a label's ink in inkOf.
bool light(Rgb c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b >= 200;
}

// Stops at the first pixel that passes. The test is a plain function pointer, which a lambda can
// stand for only if it captures nothing.
bool hasPixel(const wxImage& image, const Box& box, bool (*test)(Rgb))
{
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            if (test(at(image, x, y)))
                return true;
    return false;
}

// Exact on purpose: even the palest edge pixel of a letter counts as ink. The light() test is the
// tolerant one.
bool notWhite(Rgb c)
{
    return c != white;
}

// Every pixel of `area` that is not white lies in one of `boxes`, and every
// box holds something.
void expectInkOnlyInBoxes(const wxImage& image, const Box& area, const std::vector<Box>& boxes, const char* what)
{
    // Counts the pixels outside the boxes. The first five are printed, and the total decides the
    // result.
    int strays = 0;
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            if (at(image, x, y) == white)
                continue;
            // Boxes may overlap; lying in any one of them is enough.
            bool inside = false;
            for (const Box& b : boxes)
                inside = inside || b.contains(x, y);
            if (!inside && strays++ < 5)
                ADD_FAILURE() << what << ": ink outside every box at (" << x << ", " << y << ")";
        }
    EXPECT_EQ(strays, 0) << what;
    // An item that was not drawn leaves no stray ink, so each box must also hold some. A box is
    // searched whole even where it reaches past the area, as the picker's does: to row 326 where
    // the area ends at 267.
    for (const Box& b : boxes)
        EXPECT_TRUE(hasPixel(image, b, notWhite))
            << what << ": empty box " << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
}

// The pixel with the smallest channel sum, the first such in row order; white when the box is all
// white. Smoothed edges of dark text on white are lighter than the strokes, so this gives the
// text's own colour.
Rgb darkest(const wxImage& image, const Box& box)
{
    Rgb best = white;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            const Rgb c = at(image, x, y);
            if (c.r + c.g + c.b < best.r + best.g + best.b)
                best = c;
        }
    return best;
}

// Like hasPixel, but looks at the whole box and returns how many pixels pass.
int countPixels(const wxImage& image, const Box& box, bool (*test)(Rgb))
{
    int n = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            n += test(at(image, x, y)) ? 1 : 0;
    return n;
}

// Checks a rectangular frame of the given thickness, lying just inside the outer box. The area it
// encloses is not looked at.
void expectRing(const wxImage& image, const Box& outer, int thickness, Rgb colour, const char* what)
{
    int wrong = 0;
    for (int y = outer.y0; y <= outer.y1; ++y)
        for (int x = outer.x0; x <= outer.x1; ++x) {
            // What the frame encloses: {83, 7, 549, 60} with thickness 2 leaves {85, 9, 547, 58},
            // the area the top bar tests search for ink.
            const Box inner{outer.x0 + thickness, outer.y0 + thickness, outer.x1 - thickness, outer.y1 - thickness};
            if (inner.contains(x, y))
                continue;
            if (at(image, x, y) != colour && wrong++ < 3)
                ADD_FAILURE() << what << " at (" << x << ", " << y << ") is " << at(image, x, y);
        }
    EXPECT_EQ(wrong, 0) << what;
}

// An XPM array, the size it must decode to, and its name for the failure message.
struct Image {
    const char* name;
    const char* const* xpm;
    int width, height;
};

const Image allImages[] = {
    {"proper_bg_xpm", proper_bg_xpm, 640, 480},
    {"paused_bg_xpm", paused_bg_xpm, 640, 480},
    {"help_xpm", help_xpm, 640, 480},
    {"easy_level_xpm", easy_level_xpm, 110, 17},
    {"medium_level_xpm", medium_level_xpm, 110, 17},
    {"hard_level_xpm", hard_level_xpm, 110, 17},
    {"icon_xpm", icon_xpm, 32, 32},
};

// The toolkit can hold transparency as an alpha channel or as a mask colour, so both are examined.
// Having either is allowed as long as no pixel is transparent through it.
TEST(Artwork, EveryImageHasItsSizeAndNoTransparentPixel)
{
    for (const Image& image : allImages) {
        SCOPED_TRACE(image.name);
        const wxImage& img = decoded(image.xpm);
        ASSERT_TRUE(img.IsOk());
        EXPECT_EQ(img.GetWidth(), image.width);
        EXPECT_EQ(img.GetHeight(), image.height);
        if (img.HasAlpha()) {
            for (int y = 0; y < img.GetHeight(); ++y)
                for (int x = 0; x < img.GetWidth(); ++x)
                    ASSERT_EQ(img.GetAlpha(x, y), 255) << x << ", " << y;
        }
        if (img.HasMask()) {
            // A mask makes every pixel of its colour transparent, so no pixel may have that
            // colour.
            const Rgb mask{img.GetMaskRed(), img.GetMaskGreen(), img.GetMaskBlue()};
            for (int y = 0; y < img.GetHeight(); ++y)
                for (int x = 0; x < img.GetWidth(); ++x)
                    ASSERT_NE(at(img, x, y), mask) << x << ", " << y;
        }
    }
}

// Reads the XPM text itself, since decoding loses the colour table. String 0 holds width, height,
// number of colours and characters per pixel; the colour strings follow, then one string per pixel
// row.
TEST(Artwork, IconDeclaresTransparentFirstColourThatNoPixelUses)
{
    int width = 0, height = 0, colours = 0, cpp = 0;
    ASSERT_EQ(std::sscanf(icon_xpm[0], "%d %d %d %d", &width, &height, &colours, &cpp), 4);
    const std::string first = icon_xpm[1];
    // Guards the calls below: on a string shorter than four characters, size() - 4 would wrap
    // round and substr would throw.
    ASSERT_GE(first.size(), std::size_t(cpp) + 6);
    // None is XPM's word for transparent.
    EXPECT_EQ(first.substr(first.size() - 4), "None");
    // A colour string starts with the characters that stand for that colour in the pixel rows.
    const std::string code = first.substr(0, std::size_t(cpp));
    for (int y = 0; y < height; ++y) {
        // Skips the header and the colour strings: pixel row 0 is string 1 + colours.
        const char* row = icon_xpm[1 + colours + y];
        // The row must be exactly width codes long, or the loop below would read past its end.
        ASSERT_EQ(std::strlen(row), std::size_t(width * cpp));
        // Compares code by code. A plain search of the row could match the end of one code joined
        // to the start of the next.
        for (int x = 0; x < width; ++x)
            ASSERT_NE(std::string(row + x * cpp, std::size_t(cpp)), code) << x << ", " << y;
    }
}

// Where only the background lies on both full pages.
const Box backgroundOnly[] = {
    {0, 0, 639, 6}, {0, 0, 82, 65},     {550, 0, 639, 65},  {0, 61, 639, 65},
    {0, 0, 8, 479}, {630, 0, 639, 479}, {0, 470, 639, 479},
};

// The boxes overlap at their ends, which only checks some pixels twice. The paused page is left
// out because its stripes are veiled; it has its own test against the main page.
TEST(Artwork, StripesFollowTheDiagonalRuleWhereverOnlyBackgroundLies)
{
    for (const char* const* xpm : {proper_bg_xpm, help_xpm}) {
        const wxImage& img = decoded(xpm);
        for (const Box& b : backgroundOnly)
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x)
                    ASSERT_EQ(at(img, x, y), stripe(x, y)) << x << ", " << y;
    }
}

TEST(Artwork, TopBarAndPanelFramesOnBothPages)
{
    for (const char* const* xpm : {proper_bg_xpm, help_xpm}) {
        const wxImage& img = decoded(xpm);
        expectRing(img, Box{83, 7, 549, 60}, 2, frameGrey, "top bar border");
        // The panel's edge is two lines: this grey one and, one pixel outside it, the greenish
        // outline on rows 66 and 469.
        expectRing(img, Box{10, 67, 628, 468}, 1, Rgb{127, 127, 127}, "panel inner line");
        for (int x = 9; x <= 629; ++x)
            for (int y : {66, 469}) {
                // The outline has no fixed colour here. It must be greenish and darker than both
                // stripes, whose green is 178 and 159.
                const Rgb c = at(img, x, y);
                ASSERT_TRUE(c.g > c.r && c.g > c.b && c.g < 159) << "panel outline at " << x << ", " << y;
            }
    }
}

// Proves the top left tile first, then holds the other tiles against it, so the second part relies
// on the first.
TEST(MainBackground, BoardTilesAndSeparatorsMatchTheCellTable)
{
    const wxImage& img = decoded(proper_bg_xpm);
    // The top-left tile: flat rows from 254 down to 205, never getting lighter.
    for (int j = 0; j < 40; ++j) {
        // The leftmost pixel stands for its row, and the loop below holds all 40 pixels to it.
        const Rgb row = at(img, 19, 76 + j);
        EXPECT_EQ(row.r, row.g);
        EXPECT_EQ(row.g, row.b);
        // Row 0 has no tile row above it to compare with.
        if (j > 0) {
            EXPECT_LE(row.r, at(img, 19, 75 + j).r) << "row " << j;
        }
        for (int i = 0; i < 40; ++i)
            ASSERT_EQ(at(img, 19 + i, 76 + j), row) << "tile row " << j << " not flat";
    }
    EXPECT_EQ(at(img, 19, 76), (Rgb{254, 254, 254}));
    EXPECT_EQ(at(img, 19, 115), (Rgb{205, 205, 205}));

    // Index 0 to 8 of the 40-pixel tile that holds coordinate v, or -1 in a gap or margin. With
    // first 19 and step 44, tile 0 is 19 to 58, so 60 gives -1 and 63 gives 1.
    auto tileAt = [](int v, int first, int step) {
        for (int k = 0; k < 9; ++k)
            if (v >= first + step * k && v < first + step * k + 40)
                return k;
        return -1;
    };
    // True in the gaps after the third and sixth tile, where the 3 x 3 blocks meet. Across, 19 +
    // 44 * 2 + 40 = 147 starts a gap of 4, columns 147 to 150; down, 76 + 43 * 2 + 40 = 202 starts
    // a gap of 3, rows 202 to 204.
    auto blockGap = [](int v, int first, int step, int gap) {
        for (int k : {2, 5})
            if (v >= first + step * k + 40 && v < first + step * k + 40 + gap)
                return true;
        return false;
    };
    for (int y = 71; y <= 464; ++y)
        for (int x = 14; x <= 416; ++x) {
            // The default holds for the narrow gaps between cells and for the margin between the
            // outline and the outer tiles.
            Rgb want = separatorGrey;
            // Inside a tile the expected colour is that of the same place in the top left tile:
            // column 63 maps back to (63 - 19) % 44 = 0, so to column 19.
            const int col = tileAt(x, 19, 44), row = tileAt(y, 76, 43);
            // The ninth tile ends at 19 + 44 * 8 + 39 = 410 across and 76 + 43 * 8 + 39 = 459
            // down. Block lines stop with the tiles, so (147, 74), in the top margin, must be
            // separatorGrey.
            const bool inTilesX = x >= 19 && x <= 410, inTilesY = y >= 76 && y <= 459;
            // The outermost ring is tested first because its sides cross the rows of the next one:
            // (14, 72) fits both conditions and belongs to the outer ring.
            if (x == 14 || x == 416 || y == 71 || y == 464)
                want = Rgb{127, 127, 127};
            else if (x == 15 || x == 415 || y == 72 || y == 463)
                want = Rgb{79, 79, 79};
            else if (col >= 0 && row >= 0)
                want = at(img, 19 + (x - 19) % 44, 76 + (y - 76) % 43);
            else if ((inTilesY && blockGap(x, 19, 44, 4)) || (inTilesX && blockGap(y, 76, 43, 3)))
                want = frameGrey;
            ASSERT_EQ(at(img, x, y), want) << x << ", " << y;
        }
    // The block lines, by their coordinates.
    for (int x : {147, 150, 279, 282})
        EXPECT_EQ(at(img, x, 300), frameGrey);
    // Plain coordinates, so that a slip in the arithmetic of blockGap cannot hide a shifted line.
    for (int y : {202, 204, 331, 333})
        EXPECT_EQ(at(img, 300, y), frameGrey);
    // The first and last column of the right margin, between the last tile at 410 and the outline
    // at 415.
    EXPECT_EQ(at(img, 411, 300), separatorGrey);
    EXPECT_EQ(at(img, 414, 300), separatorGrey);
}

TEST(MainBackground, PickerBoxTimeBoxAndCaptionSlot)
{
    const wxImage& img = decoded(proper_bg_xpm);
    expectRing(img, Box{458, 207, 577, 326}, 1, frameGrey, "picker frame");
    for (int y = 208; y <= 325; ++y) {
        // As with the tiles, the leftmost pixel stands for its row.
        const Rgb row = at(img, 459, y);
        for (int x = 459; x <= 576; ++x)
            ASSERT_EQ(at(img, x, y), row) << "picker field row " << y << " not flat";
        EXPECT_EQ(row.r, row.g);
        EXPECT_EQ(row.g, row.b);
        // The field is one grey down to row 266. From 267 on a row may only keep or darken the
        // grey above it, and the check after the loop pins the last row.
        if (y <= 266) {
            EXPECT_EQ(row, (Rgb{220, 220, 220})) << "upper half, row " << y;
        } else {
            EXPECT_LE(row.r, at(img, 459, y - 1).r) << "row " << y;
        }
    }
    EXPECT_EQ(at(img, 459, 325), (Rgb{170, 170, 170}));

    expectRing(img, Box{445, 366, 594, 427}, 2, frameGrey, "time box frame");
    // The label is the one thing drawn inside the time box, so the check for plain white goes
    // round it.
    const Box timeLabel{450, 371, 482, 380};
    for (int y = 369; y <= 424; ++y)
        for (int x = 448; x <= 591; ++x)
            if (!timeLabel.contains(x, y)) {
                ASSERT_EQ(at(img, x, y), white) << "time box at " << x << ", " << y;
            }
    EXPECT_EQ(darkest(img, timeLabel), (Rgb{78, 78, 78}));

    // The slot is 110 x 17 pixels, the size of the three level captions in allImages.
    for (int y = 148; y <= 164; ++y)
        for (int x = 473; x <= 582; ++x)
            ASSERT_EQ(at(img, x, y), white) << "caption slot at " << x << ", " << y;
}

// Icon boxes are clipped to the item's hot zone where they poke out of it.
// The visit-site label's box (x 501 to 622, y 80 to 87) stays plain white:
// the game draws the label, naming the site each build is configured for.
TEST(MainBackground, ItemsStayInsideTheirBoxesInTheirColours)
{
    const wxImage& img = decoded(proper_bg_xpm);
    const Box easyIcon{96, 13, 141, 55}, mediumIcon{240, 13, 282, 55}, hardIcon{409, 13, 453, 55};
    const Box easy{149, 28, 226, 44}, medium{290, 28, 394, 44}, hard{461, 28, 539, 44};
    // The area is the bar without its 2-pixel frame, which would itself count as ink.
    expectInkOnlyInBoxes(img, Box{85, 9, 547, 58}, {easyIcon, easy, mediumIcon, medium, hardIcon, hard}, "top bar");

    const Box help{444, 80, 466, 89}, hint{445, 117, 468, 123}, pause{501, 117, 532, 123}, reset{565, 117, 595, 123},
        caption{478, 191, 558, 200};
    // The visit-site label has no box in this list although its place lies in the area, so
    // anything drawn there is reported as stray ink.
    expectInkOnlyInBoxes(img, Box{418, 68, 627, 267},
                         {{426, 78, 439, 91},
                          help,
                          {482, 77, 497, 92},
                          {426, 111, 439, 125},
                          hint,
                          {484, 112, 495, 125},
                          pause,
                          {548, 113, 557, 126},
                          reset,
                          caption,
                          {458, 207, 577, 326}},
                         "panel items");

    // An exact match works because smoothing only lightens the strokes' edges.
    for (const Box& b : {easy, medium, hard})
        EXPECT_EQ(darkest(img, b), (Rgb{94, 94, 94}));
    for (const Box& b : {help, hint, pause, reset})
        EXPECT_EQ(darkest(img, b), black);
    EXPECT_EQ(darkest(img, caption), (Rgb{78, 78, 78}));

    // The Play pictograms are red and carry more digits the harder the level.
    auto red = [](Rgb c) { return c.r > 150 && c.g < 110 && c.b < 110; };
    // Looser than a match with white, so that the smoothed edges of the digits count too.
    auto whitish = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // Starting from 0, the easy icon must show at least one light pixel and each later icon more
    // than the one before it.
    int previous = 0;
    for (const Box& icon : {easyIcon, mediumIcon, hardIcon}) {
        // A little under half of the smallest icon box, medium's, which has 43 x 43 = 1849 pixels.
        EXPECT_GT(countPixels(img, icon, red), 900);
        // Leaves out a 4-pixel rim, where white ground around the squares could be counted as
        // digits.
        const Box inner{icon.x0 + 4, icon.y0 + 4, icon.x1 - 4, icon.y1 - 4};
        const int lightPixels = countPixels(img, inner, whitish);
        EXPECT_GT(lightPixels, previous);
        previous = lightPixels;
    }
}

// A piece of text in one of the pages, with the page it is in and the box it should fill.
struct Label {
    const char* name;
    const char* const* xpm;
    Box box;
};

// The boxes the labels must fill from end to end, as the fixed underlines
// are drawn against them.
const Label labels[] = {
    {"play easy", proper_bg_xpm, {149, 28, 226, 44}},      {"play medium", proper_bg_xpm, {290, 28, 394, 44}},
    {"play hard", proper_bg_xpm, {461, 28, 539, 44}},      {"help", proper_bg_xpm, {444, 80, 466, 89}},
    {"hint", proper_bg_xpm, {445, 117, 468, 123}},         {"pause", proper_bg_xpm, {501, 117, 532, 123}},
    {"reset", proper_bg_xpm, {565, 117, 595, 123}},        {"pencil marks", proper_bg_xpm, {478, 191, 558, 200}},
    {"time", proper_bg_xpm, {450, 371, 482, 380}},         {"back to game", help_xpm, {192, 436, 283, 446}},
    {"check for updates", help_xpm, {360, 435, 479, 448}},
};

// Looks a label up by its exact name. An unknown name throws, which GoogleTest reports as a
// failure, so a name in segments that matches no label cannot go unnoticed.
const Label& label(const std::string& name)
{
    for (const Label& l : labels)
        if (name == l.name)
            return l;
    throw std::invalid_argument("no label " + name);
}

// Where a label's ink lies (grey level below 200); x0 < 0 when there is none.
Box inkOf(const Label& l)
{
    const wxImage& img = decoded(l.xpm);
    // -1 marks that nothing has been found yet, which works because image coordinates are never
    // negative.
    Box ink{-1, -1, -1, -1};
    for (int y = l.box.y0; y <= l.box.y1; ++y)
        for (int x = l.box.x0; x <= l.box.x1; ++x)
            if (!light(at(img, x, y))) {
                // Rows are visited from the top, so the first row with ink is y0 and the latest is
                // y1. Columns need min and max because a lower row may start further left or end
                // further right. x1 needs no special first case: any column is above -1.
                ink.x0 = ink.x0 < 0 ? x : std::min(ink.x0, x);
                ink.y0 = ink.y0 < 0 ? y : ink.y0;
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = y;
            }
    return ink;
}

TEST(Artwork, EachLabelSpansItsBoxWithinTwoPixelsAtBothEnds)
{
    for (const Label& l : labels) {
        SCOPED_TRACE(l.name);
        const Box ink = inkOf(l);
        // Checked first, as the -1 of an empty result would otherwise be reported as a misplaced
        // label.
        ASSERT_GE(ink.x0, 0) << "no ink";
        // inkOf looks only inside the box, so the ink can only start late, never early: for help,
        // whose box starts at 444, columns 444 to 446 pass.
        EXPECT_LE(std::abs(ink.x0 - l.box.x0), 2) << "ink starts at " << ink.x0;
        EXPECT_LE(std::abs(ink.x1 - l.box.x1), 2) << "ink ends at " << ink.x1;
    }
}

// An underline: row y from x0 to x1, both ends included. The item is the name of an entry in
// labels.
struct Segment {
    const char* item;
    int x0, x1, y;
};

const Segment segments[] = {
    {"help", 440, 471, 93},      {"hint", 442, 471, 127},         {"pause", 499, 534, 127},
    {"reset", 563, 597, 127},    {"play easy", 147, 227, 46},     {"play medium", 287, 398, 46},
    {"play hard", 458, 543, 46}, {"back to game", 189, 284, 450}, {"check for updates", 360, 482, 450},
};

TEST(Artwork, EachUnderlineRunsOnBlankRowsJustBelowItsLabelAndCoversIt)
{
    for (const Segment& s : segments) {
        SCOPED_TRACE(s.item);
        const Label& l = label(s.item);
        const wxImage& img = decoded(l.xpm);
        // The row itself and its two neighbours must be light, so the underline touches neither
        // the letters above nor anything below.
        for (int x = s.x0; x <= s.x1; ++x)
            for (int y : {s.y - 1, s.y, s.y + 1})
                ASSERT_TRUE(light(at(img, x, y))) << x << ", " << y << " is " << at(img, x, y);
        const Box ink = inkOf(l);
        ASSERT_GE(ink.x0, 0) << "no label";
        EXPECT_LE(s.x0, ink.x0) << "the segment starts inside the label";
        EXPECT_GE(s.x1, ink.x1) << "the segment ends inside the label";
        // Light rows strictly between the ink and the underline. For help, with ink down to row 89
        // and the underline on 93, that is 93 - 89 - 1 = 3.
        const int blankRows = s.y - ink.y1 - 1;
        EXPECT_GE(blankRows, 1);
        EXPECT_LE(blankRows, 5);
    }
}

// Recomputes the veil from the main page for each pixel outside the notice, so a change to the
// main page that is not carried over to the paused one fails here.
TEST(PausedScreen, IsTheVeiledMainBackgroundAroundTheNotice)
{
    const wxImage& paused = decoded(paused_bg_xpm);
    const wxImage& main = decoded(proper_bg_xpm);
    const Box notice{217, 129, 434, 270};
    // Rounded to the nearest whole number: frameGrey's 109 gives 106.8, so 107, and white gives
    // 136.
    auto veil = [](int c) { return int(std::lround(0.2 * c + 85)); };
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (notice.contains(x, y))
                continue;
            const Rgb c = at(main, x, y);
            ASSERT_EQ(at(paused, x, y), (Rgb{veil(c.r), veil(c.g), veil(c.b)})) << x << ", " << y;
        }

    // Straight runs of the 3-pixel border, away from the round corners.
    for (int k = 0; k < 3; ++k) {
        // Counted inwards from each side of the notice box. The four points after the loop lie one
        // pixel further in, where the white must begin.
        EXPECT_EQ(at(paused, 325, 129 + k), black);
        EXPECT_EQ(at(paused, 325, 270 - k), black);
        EXPECT_EQ(at(paused, 217 + k, 200), black);
        EXPECT_EQ(at(paused, 434 - k, 200), black);
    }
    for (const auto& [x, y] : {std::pair{325, 132}, {325, 267}, {220, 200}, {431, 200}})
        EXPECT_EQ(at(paused, x, y), white);

    const Box first{268, 173, 383, 190}, second{243, 215, 413, 224};
    // The two areas form a cross, one tall and narrow, one wide and low. Together they cover the
    // inside of the notice but for its corners, where the round border would count as ink.
    expectInkOnlyInBoxes(paused, Box{246, 132, 405, 267}, {first, second}, "notice");
    expectInkOnlyInBoxes(paused, Box{220, 158, 431, 241}, {first, second}, "notice sides");
    EXPECT_EQ(darkest(paused, first), black);
    EXPECT_EQ(darkest(paused, second), black);
    // The first line is the larger type.
    auto inkRows = [&](const Box& b) {
        // Starts inside out, so the first inked pixel sets both. With no ink at all the result is
        // at most 1, and for the 18-row first box it is -16, which fails the comparison below.
        int top = b.y1, bottom = b.y0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                if (at(paused, x, y) != white) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    // At least five rows taller. Ink filling both boxes gives 18 rows against 10.
    EXPECT_GT(inkRows(first), inkRows(second) + 4);
}

// The first inked row of each text line. The closest two are 21 rows apart, so the 17-row boxes
// the tests build from these tops never overlap.
const int helpLineTops[] = {101, 122, 171, 192, 241, 262, 283, 345, 366};

TEST(HelpPage, NineTextLinesStartAtColumn144OnTheirLineTops)
{
    const wxImage& img = decoded(help_xpm);
    // Ink tops: the row above is blank and the top row is not. Checked left of
    // the warm corner, where the page is plain white.
    const int right = 427;
    for (int top : helpLineTops) {
        SCOPED_TRACE(top);
        // Blank above and inked on the row itself fix the line's top exactly. The next two checks
        // do the same for its left edge: columns 135 to 143 blank, and column 144 inked somewhere
        // in the 17 rows.
        EXPECT_FALSE(hasPixel(img, Box{144, top - 1, right, top - 1}, notWhite));
        EXPECT_TRUE(hasPixel(img, Box{144, top, right, top}, notWhite));
        EXPECT_FALSE(hasPixel(img, Box{135, top, 143, top + 16}, notWhite));
        EXPECT_TRUE(hasPixel(img, Box{144, top, 144, top + 16}, notWhite));
        EXPECT_EQ(darkest(img, Box{144, top, right, top + 16}), black);
    }
}

TEST(HelpPage, ItemsStayInsideTheirBoxes)
{
    const wxImage& img = decoded(help_xpm);
    const Box logo{94, 10, 421, 57}, title{455, 20, 526, 51};
    expectInkOnlyInBoxes(img, Box{85, 9, 547, 58}, {logo, title}, "top bar");

    // The four pictograms beside the text come first, then the two links at the bottom, each as an
    // icon and its words. The text lines are added from helpLineTops.
    std::vector<Box> boxes = {{66, 96, 111, 140},   {74, 163, 107, 216},  {51, 234, 129, 290},  {53, 318, 132, 404},
                              {147, 433, 162, 448}, {173, 436, 283, 446}, {337, 433, 352, 448}, {360, 435, 479, 448}};
    for (int top : helpLineTops)
        boxes.push_back(Box{144, top, 427, top + 16});
    // Starts just inside the panel's inner line at (10, 67) and stops at column 427, because the
    // ground further right is not plain white.
    expectInkOnlyInBoxes(img, Box{11, 68, 427, 467}, boxes, "panel");

    EXPECT_EQ(darkest(img, title), black);
    auto red = [](Rgb c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    // Blue must also lead red by more than 60, so greys and white do not count.
    auto blue = [](Rgb c) { return c.b > 120 && c.b > c.r + 60; };
    EXPECT_GT(countPixels(img, logo, red), 1500) << "the wordmark is red";
    EXPECT_GT(countPixels(img, logo, blue), 300) << "the globe";
}

TEST(HelpPage, BackArrowEndsAt186AndWordsStartAt192)
{
    const wxImage& img = decoded(help_xpm);
    // Looks for ink in one column over the height of the back-to-game words, rows 436 to 446.
    auto column = [&](int x) { return hasPixel(img, Box{x, 436, x, 446}, notWhite); };
    EXPECT_FALSE(column(172));
    // The arrow takes columns 173 to 186, five blank columns follow, and the words begin at 192,
    // which is also the left edge of their box in labels.
    EXPECT_TRUE(column(173));
    EXPECT_TRUE(column(186));
    for (int x = 187; x <= 191; ++x)
        EXPECT_FALSE(column(x)) << x;
    EXPECT_TRUE(column(192));
}

TEST(HelpPage, SharesTheWarmCornerOfTheMainBackground)
{
    const wxImage& help = decoded(help_xpm);
    const wxImage& main = decoded(proper_bg_xpm);
    // Anchors the colour at one point. The comparison below would also pass if both pages had lost
    // the gradient.
    EXPECT_EQ(at(main, 627, 467), (Rgb{237, 171, 98}));
    // Free of items on both pages: right of the time box, and below it right
    // of the help page's last link.
    for (const Box& b : {Box{595, 268, 627, 467}, Box{480, 428, 627, 467}})
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                ASSERT_EQ(at(help, x, y), at(main, x, y)) << x << ", " << y;
}

// A level caption, with the column where the level's name starts after the word before it.
struct Caption {
    const char* name;
    const char* const* xpm;
    int nameLeft;
};

TEST(LevelCaptions, WordAndNameSitInTheirRowsAndColumns)
{
    const Caption captions[] = {
        {"easy", easy_level_xpm, 54}, {"medium", medium_level_xpm, 53}, {"hard", hard_level_xpm, 54}};
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        const wxImage& img = decoded(c.xpm);
        // Rows 0 to 3 and 15 to 16 are blank, which leaves rows 4 to 14 for the text. The checks
        // of row 4 and column 2 make sure it starts exactly there.
        EXPECT_FALSE(hasPixel(img, Box{0, 0, 109, 3}, notWhite));
        EXPECT_FALSE(hasPixel(img, Box{0, 15, 109, 16}, notWhite));
        EXPECT_TRUE(hasPixel(img, Box{0, 4, 109, 4}, notWhite));
        EXPECT_FALSE(hasPixel(img, Box{0, 0, 1, 16}, notWhite));
        EXPECT_TRUE(hasPixel(img, Box{2, 4, 2, 14}, notWhite));
        // The word ends by column 41, and the gap runs from there to the name.
        EXPECT_FALSE(hasPixel(img, Box{42, 0, c.nameLeft - 1, 16}, notWhite));
        EXPECT_TRUE(hasPixel(img, Box{c.nameLeft, 4, c.nameLeft, 14}, notWhite));
        EXPECT_EQ(darkest(img, Box{2, 4, 41, 14}), black);
        const Box name{c.nameLeft, 4, 109, 14};
        bool orange = false;
        for (int y = name.y0; y <= name.y1; ++y)
            for (int x = name.x0; x <= name.x1; ++x) {
                const Rgb p = at(img, x, y);
                // At least one pixel must have the full orange. The smoothed edges are mixtures
                // with white and cannot be compared exactly.
                orange = orange || p == Rgb{220, 155, 0};
                // Mixing orange with white keeps red >= green >= blue: half and half is about
                // (238, 205, 128). Pure white passes too, as all three are equal.
                ASSERT_TRUE(p.r >= p.g && p.g >= p.b) << "not an orange tint at " << x << ", " << y;
            }
        EXPECT_TRUE(orange);
    }
}

// The window icon's pictogram at (x, y): four red squares parted by a white
// cross, digits (white) only in the top right and bottom left squares. The
// parting is 2 px wide up to 32 px and grows with the size beyond.
void expectWindowPictogram(const wxImage& img, int x, int y, int size)
{
    // Whole-number steps: size 16 gives a gap of 2 and squares of 7, with the second square 9
    // pixels in; 32 gives 2, 15 and 17; 64 gives 4, 30 and 34.
    const int gap = 2 * std::max(1, size / 32), square = (size - gap) / 2, far = square + gap;
    // Walks both bars of the cross over the full size, so a digit or square that spills into the
    // parting is caught.
    for (int k = 0; k < size; ++k)
        for (int line = square; line < far; ++line) {
            EXPECT_EQ(at(img, x + line, y + k), white) << "vertical parting at " << k;
            EXPECT_EQ(at(img, x + k, y + line), white) << "horizontal parting at " << k;
        }
    auto red = [](Rgb c) { return c.r > 180 && c.g < 110 && c.b < 110; };
    auto whitish = [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    // Keeps the rim of each square, with its round corners and smoothed edges, out of the counts:
    // 1 pixel below size 32, 3 at 32 and 24 at 256.
    const int inset = size >= 32 ? size * 3 / 32 : 1;
    // Squares are numbered row by row: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    for (int q = 0; q < 4; ++q) {
        const int qx = x + (q % 2) * far, qy = y + (q / 2) * far;
        const Box inner{qx + inset, qy + inset, qx + square - 1 - inset, qy + square - 1 - inset};
        const bool digit = q == 1 || q == 2;
        EXPECT_GT(countPixels(img, inner, red), square) << "square " << q;
        // Works both ways: squares 1 and 2 must reach the count of light pixels and squares 0 and
        // 3 must stay below it. At size 32 the count is 15 / 2 = 7.
        EXPECT_EQ(countPixels(img, inner, whitish) >= square / 2, digit) << "square " << q;
    }
    // A 3 and a 4 do not share their shape.
    int differ = 0;
    // Lays the top right square over the bottom left one and counts the places where one is light
    // and the other is not. The same digit in both would give none; at size 32 at least 8 are
    // needed.
    for (int v = 0; v < square; ++v)
        for (int u = 0; u < square; ++u)
            differ += whitish(at(img, x + far + u, y + v)) != whitish(at(img, x + u, y + far + v)) ? 1 : 0;
    EXPECT_GT(differ, square / 2);
}

TEST(WindowIcon, TwoByTwoRedGridWithDigitsTopRightAndBottomLeft)
{
    expectWindowPictogram(decoded(icon_xpm), 0, 0, 32);
}

// Each link has a 16-pixel copy, the smallest size the check is used for. The braces end each
// trace with its link, so a failure names only the one it belongs to.
TEST(Artwork, LinksCarryTheIconsPictogram)
{
    {
        SCOPED_TRACE("visit site");
        expectWindowPictogram(decoded(proper_bg_xpm), 482, 77, 16);
    }
    {
        SCOPED_TRACE("back to game");
        expectWindowPictogram(decoded(help_xpm), 147, 433, 16);
    }
    {
        SCOPED_TRACE("check for updates");
        expectWindowPictogram(decoded(help_xpm), 337, 433, 16);
    }
}

// An icon file, drawn at its size: transparent around the squares and in the
// parting, and edges sharp at every size, where an icon scaled up from a
// smaller one would blur.
void expectIconDrawnAtSize(const std::string& file, int size)
{
    // Added once for the whole program; wxImage takes ownership of the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage icon(file, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(icon.IsOk()) << file;
    ASSERT_EQ(icon.GetWidth(), size);
    ASSERT_EQ(icon.GetHeight(), size);
    ASSERT_TRUE(icon.HasAlpha());

    // The same layout as in expectWindowPictogram, and it must stay so: this function checks the
    // transparency, that one the colours.
    const int gap = 2 * std::max(1, size / 32), square = (size - gap) / 2;
    // Half way along the first square, clear of the round corners, so the edges met there are
    // straight.
    const int middle = square / 2;
    for (int k = 0; k < gap; ++k) {
        EXPECT_EQ(icon.GetAlpha(square + k, middle), 0) << "vertical parting";
        EXPECT_EQ(icon.GetAlpha(middle, square + k), 0) << "horizontal parting";
    }
    EXPECT_LT(icon.GetAlpha(0, 0), 255) << "round corner";
    // The first and last column of each square, then the same for rows: 0, 14, 17 and 31 at size
    // 32. Full opacity right beside a transparent parting shows that the edge is not blurred.
    for (const int edge : {0, square - 1, square + gap, size - 1}) {
        EXPECT_EQ(icon.GetAlpha(edge, middle), 255) << "column " << edge;
        EXPECT_EQ(icon.GetAlpha(middle, edge), 255) << "row " << edge;
    }

    // A blow-up by a whole factor repeats each pixel over a block; a smooth
    // one blurs the edges checked above.
    for (const int f : {2, 3}) {
        // A picture blown up by f has a size divisible by f, so 32 is tried with 2 only and 24
        // with both.
        if (size % f != 0)
            continue;
        // Compares each pixel with the top left one of its block: for f = 3, column 5 with column
        // 3. The first difference ends both loops, and an icon drawn at its size must have one.
        bool blocky = true;
        for (int y = 0; y < size && blocky; ++y)
            for (int x = 0; x < size && blocky; ++x)
                blocky = icon.GetAlpha(x, y) == icon.GetAlpha(x - x % f, y - y % f) &&
                         icon.GetRed(x, y) == icon.GetRed(x - x % f, y - y % f);
        EXPECT_FALSE(blocky) << "every " << f << " x " << f << " block is one colour";
    }

    // expectWindowPictogram looks for a white parting and reads no alpha, so the icon is first
    // laid over white.
    wxImage onWhite(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double a = icon.GetAlpha(x, y) / 255.0;
            // Weighs the colour by its opacity and fills up with white: alpha 255 keeps the
            // colour, alpha 0 gives 255 whatever colour is stored there.
            auto over = [a](int c) { return (unsigned char)std::lround(c * a + 255 * (1 - a)); };
            onWhite.SetRGB(x, y, over(icon.GetRed(x, y)), over(icon.GetGreen(x, y)), over(icon.GetBlue(x, y)));
        }
    expectWindowPictogram(onWhite, 0, 0, size);
}

std::string dataDir()
{
    return std::string(GRIDMOOR_SOURCE_DIR) + "/data";
}

// The desktop theme's icons.
TEST(ThemeIcons, EachSizeIsThePictogramDrawnSharpAtThatSize)
{
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // The theme's directories are named after the size, as in 48x48.
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        expectIconDrawnAtSize(dataDir() + "/icons/hicolor/" + sized + "/apps/gridmoor.png", size);
    }
}

// The sizes Windows asks for that the theme lacks, which go into the .ico.
TEST(WindowsIcons, EachSizeIsThePictogramDrawnSharpAtThatSize)
{
    // At these sizes size / 32 is 0 or 1, so the parting is 2 pixels and the squares are 9, 11 and
    // 19 wide.
    for (const int size : {20, 24, 40}) {
        SCOPED_TRACE(size);
        expectIconDrawnAtSize(dataDir() + "/icons/windows/gridmoor-" + std::to_string(size) + ".png", size);
    }
}

} // namespace
