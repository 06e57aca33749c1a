#ifndef GRIDMOOR_ARTGEN_PIXELFONT_H
#define GRIDMOOR_ARTGEN_PIXELFONT_H

#include "Canvas.h"

#include <string>

// A hand-drawn bitmap face for labels only 8 pixels tall, where hinted
// outline type turns grey and misshapes its letters. Capitals and
// ascenders stand 6 rows from the baseline up, x-height is 4 rows and
// descenders take the 2 rows below. It has only the letters its labels use.
namespace pixelFont {

constexpr int ascent = 6;  // rows from the cap line to the baseline, both included
constexpr int descent = 2; // rows below the baseline

// Draws `text` on the baseline row box.y1 - descent, its ink spanning the
// box's columns exactly: letters letterGap pixels apart, and the spaces
// between words taking up what the letters leave. Every inked pixel must
// fall inside the box.
void drawSpanning(Canvas& canvas, const std::string& text, const Box& box, int letterGap, Rgb ink);

} // namespace pixelFont

#endif
