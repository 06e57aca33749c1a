#ifndef GRIDMOOR_LABELLAYOUT_H
#define GRIDMOOR_LABELLAYOUT_H

// How a one-line label in outline type is laid out in its box, for the
// artwork's labels and the game's visit-site label alike: the size it is
// set at, and where its letters go so that their ink spans the box exactly.
// Arithmetic only; the caller renders the type and measures its ink.

#include <functional>
#include <optional>
#include <vector>

namespace labelLayout {

// The size in pixels of a text's ink; 0 x 0 when there is none, as when the
// text could not be rendered at all.
struct InkSize {
    int width = 0, height = 0;
};

// The largest font size, `largest` or a whole number of quarter pixels below
// it and above 4, at which the text's ink as inkAt(size) measures it fits
// maxWidth x maxHeight. 0 when no size does, or when there is no ink at
// `largest`. A size found before for the same text (`known`, 0 for none)
// is tried first: where it fits and the next larger does not, that is the
// answer, in two measurements instead of a search; where it is not, the
// search runs as without it.
double fittedSize(double largest, int maxWidth, int maxHeight, const std::function<InkSize(double)>& inkAt,
                  double known = 0);

// A letter's ink as rendered on its own, relative to where its pen starts
// on the baseline: columns to the right of the pen and rows below the
// baseline (above it negative), both ends included.
struct LetterInk {
    int left, top, right, bottom;
};

// Where the letters go in a box: each one's pen column from the box's left
// edge, and the baseline's row from its top.
struct Placement {
    std::vector<int> pens;
    int baseline = 0;
};

// Places letters, whose pens stand at `pens` as the font sets them (columns
// from the first one's), in a box `width` x `height`: their ink spans its
// columns exactly, the width they leave spread evenly over the gaps between
// them in whole pixels, and their baseline, or the lowest ink below it, lies
// on its last row. Nothing when there are no letters, or they cannot span
// the box: set as the font sets them they are wider than it, or spreading
// them cannot bring their ink to both its ends (one letter narrower than
// the box).
std::optional<Placement> spanBox(std::vector<int> pens, const std::vector<LetterInk>& inks, int width, int height);

} // namespace labelLayout

#endif
