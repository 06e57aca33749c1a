#ifndef GRIDMOOR_PIXELFONT_H
#define GRIDMOOR_PIXELFONT_H

// A hand-drawn bitmap face for labels only 8 pixels tall, where hinted
// outline type turns grey and misshapes its letters. Capitals, digits and
// ascenders stand 6 rows from the baseline up, x-height is 4 rows and
// descenders take the 2 rows below. Besides the letters of the visit-site
// label it has what a host name can hold: lower-case letters, digits, '.'
// and '-'.

#include <string>
#include <vector>

namespace pixelFont {

constexpr int ascent = 6;  // rows from the cap line to the baseline, both included
constexpr int descent = 2; // rows below the baseline
constexpr int rows = ascent + descent;

// Columns the glyph of ch takes; 0 when the face has none.
int advance(char ch);

// The narrowest box the text can span: its letters letterGap columns apart
// and each space between words one column wider than that, so that the
// words still read apart. -1 when a character has no glyph.
int minimumWidth(const std::string& text, int letterGap);

struct Pixel {
    int x, y;
    bool operator==(const Pixel& o) const { return x == o.x && y == o.y; }
};

// The ink of `text` set across a box `width` columns wide and `rows` tall,
// spanning its columns exactly: letters letterGap columns apart, and the
// spaces between words sharing out evenly what the letters leave. Pixels are
// relative to the box's top-left corner; the baseline is row ascent - 1.
// Empty when the text cannot span such a box: a character without a glyph,
// a text wider than minimumWidth allows, or spare columns that the spaces
// cannot share evenly.
std::vector<Pixel> spanningInk(const std::string& text, int width, int letterGap);

} // namespace pixelFont

#endif
