#include "PixelFont.h"

#include "PixelGlyphs.h"

namespace pixelFont {

namespace {

constexpr int length(const char* row)
{
    int n = 0;
    while (row[n] != '\0')
        ++n;
    return n;
}

constexpr bool wellDrawn(const PixelGlyph& g)
{
    for (const char* row : g.row) {
        if (length(row) != length(g.row[0]))
            return false;
        for (int c = 0; row[c] != '\0'; ++c)
            if (row[c] != '#' && row[c] != '.')
                return false;
    }
    return length(g.row[0]) > 0;
}

constexpr bool allWellDrawn()
{
    for (const PixelGlyph& g : pixelGlyphs)
        if (!wellDrawn(g))
            return false;
    return true;
}

static_assert(allWellDrawn(), "every pixel glyph needs 8 rows of one length, of '#' and '.' only");

const PixelGlyph* glyphFor(char ch)
{
    for (const PixelGlyph& g : pixelGlyphs)
        if (g.ch == ch)
            return &g;
    return nullptr;
}

// Lays the text out from column 0, calling put(glyph, x) for each letter,
// and returns the width of its ink; -1 when a character has no glyph.
template <typename Put>
int layOut(const std::string& text, int letterGap, int wordSpace, Put put)
{
    int x = 0, right = 0;
    int gap = 0; // before the next letter; none before the first
    for (const char ch : text) {
        if (ch == ' ') {
            gap = right == 0 ? 0 : wordSpace;
            continue;
        }
        const PixelGlyph* g = glyphFor(ch);
        if (!g)
            return -1;
        x += gap;
        put(*g, x);
        x += length(g->row[0]);
        right = x;
        gap = letterGap;
    }
    return right;
}

int wordBreaks(const std::string& text)
{
    int breaks = 0;
    bool inWord = false, spaceSeen = false;
    for (const char ch : text) {
        if (ch == ' ') {
            spaceSeen = inWord;
            continue;
        }
        breaks += spaceSeen ? 1 : 0;
        inWord = true;
        spaceSeen = false;
    }
    return breaks;
}

} // namespace

int advance(char ch)
{
    const PixelGlyph* g = glyphFor(ch);
    return g ? length(g->row[0]) : 0;
}

int minimumWidth(const std::string& text, int letterGap)
{
    return layOut(text, letterGap, letterGap + 1, [](const PixelGlyph&, int) {});
}

std::vector<Pixel> spanningInk(const std::string& text, int width, int letterGap)
{
    const int breaks = wordBreaks(text);
    const int tight = layOut(text, letterGap, 0, [](const PixelGlyph&, int) {});
    if (tight <= 0)
        return {};
    const int spare = width - tight;
    const int wordSpace = breaks > 0 ? spare / breaks : 0;
    if (spare != breaks * wordSpace || (breaks > 0 && wordSpace <= letterGap))
        return {};

    std::vector<Pixel> ink;
    layOut(text, letterGap, wordSpace, [&](const PixelGlyph& g, int x) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; g.row[r][c] != '\0'; ++c)
                if (g.row[r][c] == '#')
                    ink.push_back(Pixel{x + c, r});
    });
    return ink;
}

} // namespace pixelFont
