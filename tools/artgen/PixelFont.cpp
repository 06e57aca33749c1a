#include "PixelFont.h"

#include <cstring>

namespace pixelFont {

namespace {

constexpr int rows = ascent + descent;

// Each letter is drawn row by row from the cap line down; '#' is ink. The
// first six rows end on the baseline, the last two hold descenders.
struct Glyph
{
    char ch;
    const char* row[rows];
};

const Glyph glyphs[] = {
    {'V', {"#...#",
           "#...#",
           "#...#",
           ".#.#.",
           ".#.#.",
           "..#..",
           ".....",
           "....."}},
    {'a', {"....",
           "....",
           ".###",
           "#..#",
           "#..#",
           ".###",
           "....",
           "...."}},
    {'d', {"...#",
           "...#",
           ".###",
           "#..#",
           "#..#",
           ".###",
           "....",
           "...."}},
    {'e', {"....",
           "....",
           ".##.",
           "####",
           "#...",
           ".###",
           "....",
           "...."}},
    {'g', {"....",
           "....",
           ".###",
           "#..#",
           "#..#",
           ".###",
           "...#",
           ".##."}},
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
    {'o', {"....",
           "....",
           ".##.",
           "#..#",
           "#..#",
           ".##.",
           "....",
           "...."}},
    {'p', {"....",
           "....",
           "###.",
           "#..#",
           "#..#",
           "###.",
           "#...",
           "#..."}},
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

const Glyph& glyphFor(char ch)
{
    for (const Glyph& g : glyphs)
        if (g.ch == ch) {
            for (const char* row : g.row)
                if (std::strlen(row) != std::strlen(g.row[0]))
                    fail(std::string("ragged pixel glyph '") + ch + "'");
            return g;
        }
    fail(std::string("no pixel glyph for '") + ch + "'");
}

}  // namespace

void draw(Canvas& canvas, const std::string& text, int inkLeft, int baseline, int wordSpace,
          Rgb ink, const Box& allowed)
{
    const int top = baseline - ascent + 1;
    int x = inkLeft;
    int gap = 0;  // before the next letter; none before the first
    for (const char ch : text) {
        if (ch == ' ') {
            gap = x == inkLeft ? 0 : wordSpace;
            continue;
        }
        const Glyph& g = glyphFor(ch);
        const int width = int(std::strlen(g.row[0]));
        x += gap;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < width; ++c) {
                if (g.row[r][c] != '#')
                    continue;
                if (!allowed.contains(x + c, top + r))
                    fail("pixel text \"" + text + "\" leaves its box");
                canvas.set(x + c, top + r, ink);
            }
        x += width;
        gap = 1;
    }
}

}  // namespace pixelFont
