#include "XpmDecode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Table entries are 0xRRGGBB; codes that no colour line defines hold this.
constexpr std::uint32_t noColour = 0xFF000000u;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The colour of one colour line after its code: "c #RRGGBB" or "c None".
// False for anything else, which only the general reader understands.
bool parseColour(const char* p, std::uint32_t& rgb, bool& isNone)
{
    if (!isBlank(*p))
        return false;
    while (isBlank(*p))
        ++p;
    if (p[0] != 'c' || !isBlank(p[1]))
        return false;
    p += 2;
    while (isBlank(*p))
        ++p;
    if (std::strcmp(p, "None") == 0) {
        isNone = true;
        return true;
    }
    if (p[0] != '#' || std::strlen(p) != 7)
        return false;
    rgb = 0;
    for (int i = 1; i <= 6; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return false;
        rgb = (rgb << 4) | std::uint32_t(digit);
    }
    isNone = false;
    return true;
}

// Our codes are ASCII; anything else maps past the table's end, which reads
// as a code that was never defined.
constexpr unsigned tableSize = 128 * 128;

unsigned codeKey(const char* code, unsigned charsPerPixel)
{
    const auto first = static_cast<unsigned char>(code[0]);
    const unsigned key = charsPerPixel == 1 ? first : (first << 7) | static_cast<unsigned char>(code[1]);
    const bool ascii = ((first | static_cast<unsigned char>(code[charsPerPixel - 1])) & 0x80) == 0;
    return ascii ? key : tableSize;
}

// An array of ours after its header and colour lines, ready for its pixels.
struct OurXpm {
    unsigned width = 0, height = 0, colours = 0, charsPerPixel = 0;
    // Indexed by the code's characters themselves: one read a pixel.
    std::vector<std::uint32_t> table;
    bool hasNone = false;
    std::uint32_t mask = 0; // the colour standing for None, if any

    // False when the array is not in our format or is malformed.
    bool readColours(const char* const* xpm);
    // Writes the pixels into rows of the same size; false if malformed.
    bool writePixels(const char* const* xpm, const PixelRows& into) const;
};

bool OurXpm::readColours(const char* const* xpm)
{
    if (std::sscanf(xpm[0], "%u %u %u %u", &width, &height, &colours, &charsPerPixel) != 4)
        return false;
    if (width == 0 || height == 0 || colours == 0 || (charsPerPixel != 1 && charsPerPixel != 2))
        return false;
    // One entry more, for every code that is not ASCII.
    table.assign(tableSize + 1, noColour);
    // The general reader gives a transparent code an unused colour and masks
    // it: the lowest 0xRRGGBB that no entry holds, where its own entry counts
    // with the colour of the line before it (black if it is the first).
    std::unordered_set<std::uint32_t> used;
    unsigned noneKey = 0;
    std::uint32_t previous = 0;
    for (unsigned i = 0; i < colours; ++i) {
        const char* line = xpm[1 + i];
        if (std::strlen(line) < charsPerPixel + 5)
            return false;
        std::uint32_t rgb = previous;
        bool isNone = false;
        if (!parseColour(line + charsPerPixel, rgb, isNone))
            return false;
        const unsigned key = codeKey(line, charsPerPixel);
        if (key == tableSize || table[key] != noColour || (isNone && hasNone))
            return false; // a code defined twice
        if (isNone) {
            hasNone = true;
            noneKey = key;
        }
        table[key] = rgb;
        used.insert(rgb);
        previous = rgb;
    }
    if (hasNone) {
        while (used.count(mask))
            ++mask;
        table[noneKey] = mask;
    }
    return true;
}

bool OurXpm::writePixels(const char* const* xpm, const PixelRows& into) const
{
    const std::size_t rowLength = std::size_t(width) * charsPerPixel;
    const int step = into.pixelBytes();
    for (unsigned y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) < rowLength)
            return false;
        unsigned char* pixel = into.row(int(y));
        for (unsigned x = 0; x < width; ++x, row += charsPerPixel, pixel += step) {
            const std::uint32_t rgb = table[codeKey(row, charsPerPixel)];
            if (rgb == noColour)
                return false;
            putPixel(pixel, into.layout, rgb);
        }
    }
    return true;
}

bool decodeOurs(const char* const* xpm, wxImage& image)
{
    OurXpm ours;
    if (!ours.readColours(xpm) || !image.Create(int(ours.width), int(ours.height), false))
        return false;
    const PixelRows rows{image.GetData(), std::ptrdiff_t(ours.width) * 3, PixelLayout::rgb, int(ours.width),
                         int(ours.height)};
    if (!ours.writePixels(xpm, rows))
        return false;
    if (ours.hasNone)
        image.SetMaskColour(ours.mask >> 16, (ours.mask >> 8) & 0xFF, ours.mask & 0xFF);
    return true;
}

} // namespace

wxImage decodeXpm(const char* const* xpm)
{
    wxImage image;
    if (decodeOurs(xpm, image))
        return image;
    return wxImage(xpm);
}

wxSize xpmSize(const char* const* xpm)
{
    unsigned width = 0, height = 0;
    if (std::sscanf(xpm[0], "%u %u", &width, &height) != 2)
        return {0, 0};
    return {int(width), int(height)};
}

bool decodeXpmInto(const char* const* xpm, const PixelRows& into)
{
    OurXpm ours;
    return into && ours.readColours(xpm) && !ours.hasNone && int(ours.width) == into.width &&
           int(ours.height) == into.height && ours.writePixels(xpm, into);
}
