// Pictures decoded straight into the pixels painting reads: every layout
// and row order gives the toolkit's own reading of the same data, damaged
// data is refused, and what painting keeps holds its pixels once.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

#include "Artwork.h"
#include "DrawingSupport.h"
#include "Platform.h"
#include "PngDecode.h"
#include "XpmDecode.h"

namespace {

// Rows of every layout, top down or bottom up, in a buffer with a few
// spare bytes after each row, so that a decoder that ignores the stride or
// the row order is caught.
struct Buffer {
    std::vector<unsigned char> bytes;
    PixelRows rows;

    Buffer(const wxSize& size, PixelLayout layout, bool bottomUp)
    {
        const int pixel = layout == PixelLayout::bgrx ? 4 : 3;
        const std::ptrdiff_t apart = std::ptrdiff_t(size.x) * pixel + 5;
        bytes.assign(std::size_t(apart) * size.y, 0x5A);
        unsigned char* top = bottomUp ? bytes.data() + apart * (size.y - 1) : bytes.data();
        rows = {top, bottomUp ? -apart : apart, layout, size.x, size.y};
    }

    // Empty when every pixel is the image's, else the first that is not.
    std::string differenceFrom(const wxImage& image) const
    {
        for (int y = 0; y < rows.height; ++y)
            for (int x = 0; x < rows.width; ++x) {
                const unsigned char* p = rows.row(y) + x * rows.pixelBytes();
                const bool rgb = rows.layout == PixelLayout::rgb;
                const int r = rgb ? p[0] : p[2], g = p[1], b = rgb ? p[2] : p[0];
                if (r != image.GetRed(x, y) || g != image.GetGreen(x, y) || b != image.GetBlue(x, y))
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
            }
        return "";
    }
};

const struct {
    const char* name;
    PixelLayout layout;
    bool bottomUp;
} layouts[] = {
    {"rgb", PixelLayout::rgb, false},
    {"bgr, bottom up", PixelLayout::bgr, true},
    {"bgrx", PixelLayout::bgrx, false},
    {"bgrx, bottom up", PixelLayout::bgrx, true},
};

const struct {
    const char* name;
    const EmbeddedPng& png;
} pngs[] = {
    {"bg@2x", bg_2x_png},
    {"help@2x", help_2x_png},
    {"easy-level@2x", easy_level_2x_png},
};

// Decodes into rows of every layout and row order; each must hold the
// expected pixels, where the decoder takes the picture at all.
void expectEveryLayout(const wxImage& expected, bool taken, const std::function<bool(const PixelRows&)>& decodeInto)
{
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Buffer buffer(expected.GetSize(), layout.layout, layout.bottomUp);
        const bool decoded = decodeInto(buffer.rows);
        EXPECT_EQ(decoded, taken);
        if (decoded) {
            EXPECT_EQ(buffer.differenceFrom(expected), "");
        }
    }
}

} // namespace

TEST(StraightDecode, PngRowsOfEveryLayoutAreTheToolkitsPixels)
{
    for (const auto& png : pngs) {
        SCOPED_TRACE(png.name);
        const wxImage expected = toolkitPng(png.png);
        ASSERT_TRUE(expected.IsOk());
        EXPECT_EQ(pngSize(png.png), expected.GetSize());
        expectEveryLayout(expected, true, [&](const PixelRows& rows) { return decodePngInto(png.png, rows); });
    }
}

TEST(StraightDecode, XpmRowsOfEveryLayoutAreTheDecodersPixels)
{
    for (const NamedArtwork& art : allArtwork) {
        SCOPED_TRACE(art.name);
        const wxImage expected = decodeXpm(art.xpm);
        ASSERT_TRUE(expected.IsOk());
        EXPECT_EQ(xpmSize(art.xpm), expected.GetSize());
        // The icon's transparent colour needs a mask, which rows cannot
        // hold: it is left to the toolkit's bitmap.
        expectEveryLayout(expected, !expected.HasMask(),
                          [&](const PixelRows& rows) { return decodeXpmInto(art.xpm, rows); });
    }
}

// Data that is no PNG, a PNG cut short, and rows of another size are all
// refused rather than read past or half written as success.
TEST(StraightDecode, WhatDoesNotFitOrDecodeIsRefused)
{
    const wxSize size = pngSize(easy_level_2x_png);
    const unsigned char notPng[] = "GIF89a, not a PNG at all";
    const struct {
        const char* how;
        EmbeddedPng png;
        wxSize rows;
    } refused[] = {
        {"not a PNG", {notPng, sizeof notPng}, size},
        {"cut short", {easy_level_2x_png.data, easy_level_2x_png.size / 2}, size},
        {"rows a pixel narrower", easy_level_2x_png, size - wxSize(1, 0)},
        {"rows a pixel shorter", easy_level_2x_png, size - wxSize(0, 1)},
        {"no rows", easy_level_2x_png, wxSize(0, 0)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.how);
        Buffer buffer(c.rows, PixelLayout::rgb, false);
        EXPECT_FALSE(decodePngInto(c.png, buffer.rows));
    }
    EXPECT_EQ(pngSize({notPng, sizeof notPng}), wxSize(0, 0));
    EXPECT_FALSE(decodePng({notPng, sizeof notPng}).IsOk());

    Buffer wrongSize(xpmSize(proper_bg_xpm) - wxSize(1, 1), PixelLayout::rgb, false);
    EXPECT_FALSE(decodeXpmInto(proper_bg_xpm, wrongSize.rows));
}

// The rows of a drawable picture are what the bitmap shows, at its scale,
// and the very memory painting reads: a pixel written there afterwards is
// drawn, so no copy was made of them.
TEST(StraightDecode, DrawablePixelsAreWhatPaintingReads)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const wxImage expected = decodeXpm(hard_level_xpm);
        DrawablePixels pixels(expected.GetSize(), scale);
        const PixelRows rows = pixels.rows();
        ASSERT_TRUE(rows);
        copyRgbRows(expected.GetData(), rows);
        const wxBitmap bitmap = pixels.finish();
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_FALSE(pixels.rows()) << "the rows stay open after finishing";
        EXPECT_EQ(bitmap.GetScaleFactor(), scale);
        Buffer shown(expected.GetSize(), PixelLayout::rgb, false);
        copyRgbRows(bitmap.ConvertToImage().GetData(), shown.rows);
        EXPECT_EQ(shown.differenceFrom(expected), "");

        putPixel(rows.row(3) + 5 * rows.pixelBytes(), rows.layout, 0x123456);
        wxBitmap target;
        target.Create(expected.GetSize(), 24);
        // Pixel for pixel: the DC takes the target's scale.
        target.SetScaleFactor(scale);
        {
            wxMemoryDC dc(target);
            dc.DrawBitmap(bitmap, 0, 0);
        }
        const wxImage drawn = target.ConvertToImage();
        EXPECT_EQ(wxColour(drawn.GetRed(5, 3), drawn.GetGreen(5, 3), drawn.GetBlue(5, 3)), wxColour(0x12, 0x34, 0x56));
    }
}
