#ifndef GRIDMOOR_ARTGEN_PIXELFONT_H
#define GRIDMOOR_ARTGEN_PIXELFONT_H

#include "Canvas.h"

#include <string>

// A hand-drawn bitmap face for labels only 8 pixels tall, where hinted
// outline type turns grey and misshapes its letters. Capitals and
// ascenders stand 6 rows from the baseline up, x-height is 4 rows and
// descenders take the 2 rows below. It has only the letters its labels use.
namespace pixelFont {

constexpr int ascent = 6;   // rows from the cap line to the baseline, both included
constexpr int descent = 2;  // rows below the baseline

// Draws `text` with its first ink column at inkLeft and its baseline on
// row baseline: letters 1 pixel apart, a space wordSpace pixels wide
// between inks. Every inked pixel must fall inside `allowed`.
void draw(Canvas& canvas, const std::string& text, int inkLeft, int baseline, int wordSpace,
          Rgb ink, const Box& allowed);

}  // namespace pixelFont

#endif
