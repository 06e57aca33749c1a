/*
 * Sets short labels from a table of hand-drawn letter pictures, stretching only the spaces between
 * words until the ink is as wide as its box. The drawing function runs the same layout twice: a
 * first pass with zero-width word spaces measures what the letters need, then a second pass with
 * the computed space paints them. Both passes look each letter up in the table, so a missing or
 * ragged letter is met while measuring, before a pixel is painted.
 */
#include "PixelFont.h"

#include <cstring>

namespace pixelFont {

namespace {

// Sizes every glyph's picture, so a change to ascent or descent means redrawing the whole table:
// too few strings would leave null rows, which glyphFor hands to strlen.
constexpr int rows = ascent + descent;

// Each letter is drawn row by row from the cap line down; '#' is ink. The
// first six rows end on the baseline, the last two hold descenders.
struct Glyph {
    char ch;
    const char* row[rows];
};

// The rows stay stacked, so that each glyph reads as its picture.
// clang-format off
const Glyph glyphs[] = {
    {'V', {"#...#",
           "#...#",
           "#...#",
           ".#.#.",
           ".#.#.",
           "..#..",
           ".....",
           "....."}},
    {'a', {".....",
           ".....",
           ".####",
           "#...#",
           "#...#",
           ".####",
           ".....",
           "....."}},
    {'d', {"....#",
           "....#",
           ".####",
           "#...#",
           "#...#",
           ".####",
           ".....",
           "....."}},
    {'e', {".....",
           ".....",
           ".###.",
           "#####",
           "#....",
           ".####",
           ".....",
           "....."}},
    {'g', {".....",
           ".....",
           ".####",
           "#...#",
           "#...#",
           ".####",
           "....#",
           ".###."}},
    {'i', {"#",
           ".",
           "#",
           "#",
           "#",
           "#",
           ".",
           "."}},
    {'l', {"#",
           "#",
           "#",
           "#",
           "#",
           "#",
           ".",
           "."}},
    {'m', {".....",
           ".....",
           "####.",
           "#.#.#",
           "#.#.#",
           "#.#.#",
           ".....",
           "....."}},
    {'o', {".....",
           ".....",
           ".###.",
           "#...#",
           "#...#",
           ".###.",
           ".....",
           "....."}},
    {'p', {".....",
           ".....",
           "####.",
           "#...#",
           "#...#",
           "####.",
           "#....",
           "#...."}},
    {'r', {"...",
           "...",
           "#.#",
           "##.",
           "#..",
           "#..",
           "...",
           "..."}},
    {'s', {"...",
           "...",
           ".##",
           "#..",
           "..#",
           "##.",
           "...",
           "..."}},
    {'t', {"...",
           ".#.",
           "###",
           ".#.",
           ".#.",
           "..#",
           "...",
           "..."}},
    {'x', {"....",
           "....",
           "#..#",
           ".##.",
           ".##.",
           "#..#",
           "....",
           "...."}},
    {'.', {".",
           ".",
           ".",
           ".",
           ".",
           "#",
           ".",
           "."}},
    {'!', {"#",
           "#",
           "#",
           "#",
           ".",
           "#",
           ".",
           "."}},
};
// clang-format on

const Glyph& glyphFor(char ch)
{
    for (const Glyph& g : glyphs)
        if (g.ch == ch) {
            // Row 0 alone gives a glyph its width, and drawing reads that many columns from every
            // row, so a shorter row would be read past its end.
            for (const char* row : g.row)
                if (std::strlen(row) != std::strlen(g.row[0]))
                    fail(std::string("ragged pixel glyph '") + ch + "'");
            return g;
        }
    // Matching is exact, so a letter present only in lower case ends here when asked for as a
    // capital. Spaces never do, as layOut handles them itself.
    fail(std::string("no pixel glyph for '") + ch + "'");
}

int glyphWidth(const Glyph& g)
{
    return int(std::strlen(g.row[0]));
}

// Lays the text out from column 0, calling put(glyph, x) for each letter,
// and returns the width of its ink.
template <typename Put>
int layOut(const std::string& text, int letterGap, int wordSpace, Put put)
{
    int x = 0, right = 0;
    int gap = 0; // before the next letter; none before the first
    for (const char ch : text) {
        if (ch == ' ') {
            // A space replaces the letter gap rather than adding to it, and a run of spaces counts
            // once. Spaces before the first letter add nothing.
            gap = right == 0 ? 0 : wordSpace;
            continue;
        }
        const Glyph& g = glyphFor(ch);
        x += gap;
        put(g, x);
        x += glyphWidth(g);
        right = x;
        gap = letterGap;
    }
    return right;
}

} // namespace

void drawSpanning(Canvas& canvas, const std::string& text, const Box& box, int letterGap, Rgb ink)
{
    // The measuring pass needs only the returned width, so its callback draws nothing.
    auto none = [](const Glyph&, int) {};
    int spaces = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        spaces += text[i] == ' ' && text[i - 1] != ' ' ? 1 : 0;
    // With letterGap 1, "Vi go" needs 5+1+1 and 5+1+5 columns, 18 in all. A box 22 wide leaves 4
    // spare for its one space, so the letters start at columns 0, 6, 11 and 17. Two spaces sharing
    // 5 spare columns would fail, since 2 x 2 is not 5; without spaces the spare must be 0.
    const int spare = box.width() - layOut(text, letterGap, 0, none);
    const int wordSpace = spaces > 0 ? spare / spaces : 0;
    // Words must stand further apart than letters, or the label reads as one word.
    if (spare != spaces * wordSpace || (spaces > 0 && wordSpace <= letterGap))
        fail("pixel text \"" + text + "\" cannot span its box");

    // For a box whose last row is 19, the glyph rows run from 12 to 19 and the baseline is row 17.
    const int top = box.y1 - descent - ascent + 1;
    layOut(text, letterGap, wordSpace, [&](const Glyph& g, int x) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < glyphWidth(g); ++c) {
                if (g.row[r][c] != '#')
                    continue;
                // Only inked pixels are tested, so blank glyph rows may hang outside a box of
                // fewer than 8 rows.
                if (!box.contains(box.x0 + x + c, top + r))
                    fail("pixel text \"" + text + "\" leaves its box");
                canvas.fill(Box{box.x0 + x + c, top + r, box.x0 + x + c, top + r}, ink);
            }
    });
}

} // namespace pixelFont
