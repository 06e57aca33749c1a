#ifndef GRIDMOOR_PIXELFONT_H
#define GRIDMOOR_PIXELFONT_H

// A hand-drawn bitmap face for labels only 8 pixels tall, where hinted
// outline type turns grey and misshapes its letters. Capitals, digits and
// ascenders stand 6 rows from the baseline up, x-height is 4 rows and
// descenders take the 2 rows below. Besides the letters of the visit-site
// label it has what a host name can hold: lower-case letters, digits, '.'
// and '-'.
//
// The layout is constexpr, so that the build can check at compile time that
// the label it is configured with spans its box.

#include <iterator>
#include <string_view>
#include <vector>

#include "PixelGlyphs.h"

namespace pixelFont {

constexpr int ascent = 6;  // rows from the cap line to the baseline, both included
constexpr int descent = 2; // rows below the baseline
constexpr int rows = ascent + descent;

// Columns in a row of a glyph.
constexpr int length(const char* row)
{
    int n = 0;
    while (row[n] != '\0')
        ++n;
    return n;
}

// The index of ch's glyph in pixelGlyphs, -1 when the face has none. An
// index, not a pointer: GCC's UndefinedBehaviorSanitizer makes a constant
// expression of a glyph's address tested against null no longer constant.
constexpr int glyphIndex(char ch)
{
    for (int i = 0; i < int(std::size(pixelGlyphs)); ++i)
        if (pixelGlyphs[i].ch == ch)
            return i;
    return -1;
}

// Lays the text out from column 0, letters letterGap columns apart and
// wordSpace between words, calling put(glyph, x) for each letter; returns
// the width of its ink, -1 when a character has no glyph.
template <typename Put>
constexpr int layOut(std::string_view text, int letterGap, int wordSpace, Put put)
{
    int x = 0, right = 0;
    int gap = 0; // before the next letter; none before the first
    for (const char ch : text) {
        if (ch == ' ') {
            gap = right == 0 ? 0 : wordSpace;
            continue;
        }
        const int index = glyphIndex(ch);
        if (index < 0)
            return -1;
        const PixelGlyph& g = pixelGlyphs[index];
        x += gap;
        put(g, x);
        x += length(g.row[0]);
        right = x;
        gap = letterGap;
    }
    return right;
}

// The spaces between words, each run of spaces counting once.
constexpr int wordBreaks(std::string_view text)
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

// The narrowest box the text can span: its letters letterGap columns apart
// and each space between words one column wider than that, so that the
// words still read apart. -1 when a character has no glyph.
constexpr int minimumWidth(std::string_view text, int letterGap)
{
    return layOut(text, letterGap, letterGap + 1, [](const PixelGlyph&, int) {});
}

// The columns each space between words takes when the text spans a box
// `width` columns wide, its letters letterGap apart; -1 when it cannot span
// it: a character without a glyph, a text wider than minimumWidth allows,
// or spare columns that the spaces cannot share evenly.
constexpr int spanningWordSpace(std::string_view text, int width, int letterGap)
{
    const int breaks = wordBreaks(text);
    const int tight = layOut(text, letterGap, 0, [](const PixelGlyph&, int) {});
    if (tight <= 0)
        return -1;
    const int spare = width - tight;
    const int wordSpace = breaks > 0 ? spare / breaks : 0;
    if (spare != breaks * wordSpace || (breaks > 0 && wordSpace <= letterGap))
        return -1;
    return wordSpace;
}

struct Pixel {
    int x, y;
    bool operator==(const Pixel& o) const { return x == o.x && y == o.y; }
};

// The ink of `text` set across a box `width` columns wide and `rows` tall,
// spanning its columns exactly: letters letterGap columns apart, and the
// spaces between words sharing out evenly what the letters leave. Pixels are
// relative to the box's top-left corner; the baseline is row ascent - 1.
// Empty when the text cannot span such a box (spanningWordSpace).
std::vector<Pixel> spanningInk(std::string_view text, int width, int letterGap);

} // namespace pixelFont

#endif
