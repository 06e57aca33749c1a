// Our XPM decoder against the toolkit's general reader: the same pixels, the
// same mask, on every committed image and on small arrays that reach each
// branch, including those it must hand over to the general reader.
#include "XpmDecode.h"
#include "Artwork.h"
#include "Platform.h"
#include "ScaledArtwork.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Empty when the two agree, else what differs first.
std::string differenceBetween(const wxImage& ours, const wxImage& toolkits)
{
    if (!ours.IsOk() || !toolkits.IsOk())
        return ours.IsOk() == toolkits.IsOk() ? "" : "only one image decoded";
    if (ours.GetSize() != toolkits.GetSize())
        return "sizes differ";
    if (ours.HasMask() != toolkits.HasMask())
        return "only one has a mask";
    if (ours.HasMask() &&
        (ours.GetMaskRed() != toolkits.GetMaskRed() || ours.GetMaskGreen() != toolkits.GetMaskGreen() ||
         ours.GetMaskBlue() != toolkits.GetMaskBlue()))
        return "mask colours differ";
    const int bytes = ours.GetWidth() * ours.GetHeight() * 3;
    for (int i = 0; i < bytes; ++i)
        if (ours.GetData()[i] != toolkits.GetData()[i])
            return "pixel " + std::to_string(i / 3) + " differs";
    return "";
}

TEST(XpmDecode, CommittedImagesMatchTheToolkitsReader)
{
    for (const NamedArtwork& image : allArtwork) {
        SCOPED_TRACE(image.name);
        const wxImage ours = decodeXpm(image.xpm);
        ASSERT_TRUE(ours.IsOk());
        EXPECT_EQ(differenceBetween(ours, wxImage(image.xpm)), "");
        // And as the bitmaps the screen shows, also as the game makes them,
        // written straight where painting reads them.
        const wxImage toolkitsBitmap = wxBitmap(image.xpm).ConvertToImage();
        EXPECT_EQ(differenceBetween(wxBitmap(ours).ConvertToImage(), toolkitsBitmap), "");
        EXPECT_EQ(differenceBetween(drawableXpm(image.xpm).ConvertToImage(), toolkitsBitmap), "");
    }
}

const char* const oneCharPerPixel[] = {
    "3 2 3 1", "a\tc #FF0000", "b\tc #00ff80", "c\tc #000001", "abc", "cba",
};
const char* const twoCharsPerPixel[] = {
    "2 2 2 2", "!!\tc #123456", "!#\tc #ABCDEF", "!!!#", "!#!!",
};
// The toolkit masks a transparent code with the lowest colour that no entry
// holds, its own entry counting with the colour of the line before it: black
// is free here, so the mask is black.
const char* const noneAfterColours[] = {
    "2 1 4 1", "a\tc #000001", "b\tc #000003", "n\tc None", "c\tc #FFFFFF", "an",
};
// First, its entry counts as black (the icon's does): the mask is (0, 0, 1).
const char* const noneFirst[] = {
    "2 1 2 1",
    ".\tc None",
    "x\tc #FFFFFF",
    "x.",
};
// Not our format: named colours and other keys go to the general reader.
const char* const namedColour[] = {
    "1 2 2 1", "r\tc red", "g\tc #00FF00", "r", "g",
};
const char* const greyKey[] = {
    "1 1 1 1",
    "a\ts symbol\tc #808080",
    "a",
};
const char* const nonAsciiCode[] = {
    "2 1 2 2",
    "a\xC3\tc #FF0000",
    "ab\tc #0000FF",
    "a\xC3"
    "ab",
};
const char* const threeCharsPerPixel[] = {
    "1 1 1 3",
    "abc\tc #010203",
    "abc",
};

TEST(XpmDecode, SmallArraysMatchTheToolkitsReader)
{
    const NamedArtwork cases[] = {
        {"one char a pixel", oneCharPerPixel},
        {"two chars a pixel", twoCharsPerPixel},
        {"None after colours", noneAfterColours},
        {"None first", noneFirst},
        {"named colour", namedColour},
        {"other keys", greyKey},
        {"three chars a pixel", threeCharsPerPixel},
        {"a code that is not ASCII", nonAsciiCode},
    };
    for (const NamedArtwork& c : cases) {
        SCOPED_TRACE(c.name);
        const wxImage ours = decodeXpm(c.xpm);
        ASSERT_TRUE(ours.IsOk());
        EXPECT_EQ(differenceBetween(ours, wxImage(c.xpm)), "");
        EXPECT_EQ(differenceBetween(drawableXpm(c.xpm).ConvertToImage(), wxBitmap(c.xpm).ConvertToImage()), "");
    }
    EXPECT_EQ(decodeXpm(noneAfterColours).GetMaskBlue(), 0);
    EXPECT_EQ(decodeXpm(noneFirst).GetMaskBlue(), 1);
}

} // namespace

// The pages a decoder asks the system to back: whole ones inside the buffer
// only, whatever its size and alignment.
TEST(FreshPages, OnlyWholePagesWithinTheBuffer)
{
    constexpr std::size_t page = 4096;
    const struct {
        std::uintptr_t address;
        std::size_t bytes;
        std::uintptr_t start;
        std::size_t spanned;
    } cases[] = {
        {0x10000, 3 * page, 0x10000, 3 * page},        // aligned at both ends
        {0x10010, 3 * page, 0x11000, 2 * page},        // partial pages at both ends
        {0x10010, 2 * page - 0x10, 0x11000, page},     // ends on a boundary
        {0x10ff0, 100, 0x10ff0, 0},                    // shorter than a page, across a boundary
        {0x10010, page, 0x10010, 0},                   // a page long, but not a whole one
        {0x10000, 0, 0x10000, 0},                      // empty
        {UINTPTR_MAX - 100, 50, UINTPTR_MAX - 100, 0}, // near the top of memory
    };
    for (const auto& c : cases) {
        const PageSpan span = wholePagesWithin(c.address, c.bytes, page);
        EXPECT_EQ(span.bytes, c.spanned) << std::hex << c.address << " + " << c.bytes;
        if (c.spanned > 0) {
            EXPECT_EQ(span.start, c.start);
            EXPECT_EQ(span.start % page, 0u);
            EXPECT_LE(span.start + span.bytes, c.address + c.bytes);
        }
    }
}
