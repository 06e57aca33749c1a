#ifndef GRIDMOOR_OUTLINETEXT_H
#define GRIDMOOR_OUTLINETEXT_H

// Text in outline type, rendered as the artwork's labels are: on a
// transparent layer through a toolkit graphics context, its coverage snapped
// to 16 levels, placed by its ink rather than by the font's box, and laid on
// a picture by that coverage. The art tool draws every text of the pictures
// with it and the game its visit-site label above 1x, so that the label
// matches the 2x pictures around it.

#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace outlineText {

struct Font {
    wxString face;
    double px;
    bool bold = false;
    bool italic = false;
};

// DejaVu Sans, and DejaVu Sans Condensed bold.
Font sans(double px);
Font sansBold(double px);
Font condensedBold(double px);

// What draws on an image: the toolkit's graphics context, or for a test one
// that fails to come, or that draws nowhere.
using ContextMaker = std::function<std::unique_ptr<wxGraphicsContext>(wxImage&)>;
std::unique_ptr<wxGraphicsContext> toolkitContext(wxImage& image);

// A layer's coverage as it counts: snapped to 16 levels, which keeps the
// colour count of the written images small without visible banding.
constexpr int snapped(int alpha)
{
    return (alpha + 8) / 17 * 17;
}

// A colour channel moved from `from` towards `to` by t (0 to 1), rounded.
int mixed(int from, int to, double t);

// An image of width x height, every pixel transparent.
wxImage transparentLayer(int width, int height);

// The ink (snapped coverage above 0) of a layer between columns `from` and
// `to`, `to` left out; an empty rectangle when there is none.
wxRect inkIn(const wxImage& layer, int from, int to);

// Texts rendered side by side on one layer, each at a whole-pixel pen
// position in a slot of its own wide enough that no ink strays into the
// next: each comes out as it would on a layer of its own, for the cost of
// one. The font is set at its size in logical pixels and drawn under a
// scaling transform, so that its outlines are hinted at device size while
// the glyphs keep their places at 1x. Everything in device pixels of the
// layer.
struct Run {
    wxImage layer;
    std::vector<wxRect> ink; // per text, empty when it drew nothing; none at all when nothing could be drawn
    std::vector<int> pen;    // per text, the column where it starts
    int baseline = 0;        // row, the same for all
};
Run render(const std::vector<wxString>& texts, const Font& font, double scale,
           const ContextMaker& makeContext = toolkitContext);

// The largest size, font.px or a whole number of quarter pixels below it, at
// which the text's ink rendered at `scale` fits maxWidth x maxHeight device
// pixels; 0 when none does or the text cannot be rendered.
// `known`: a size found before, tried first (labelLayout::fittedSize).
double fittedSize(const wxString& text, const Font& font, double scale, int maxWidth, int maxHeight,
                  const ContextMaker& makeContext = toolkitContext, double known = 0);

// The visit-site label in outline type on a screen of `scale`: the box its
// ink spans, in device pixels, and the size fitted to that box from twice
// the box's design height down, `known` tried first.
wxSize siteLabelBox(double scale);
double siteLabelSize(const wxString& text, double scale, const ContextMaker& makeContext = toolkitContext,
                     double known = 0);

// A one-line label spread across a box of width x height device pixels
// (labelLayout::spanBox): its letters rendered one to a slot, each letter i
// to be laid shifted by `shifts[i]` columns and `drop` rows.
struct SpanningLabel {
    Run letters;
    std::vector<int> shifts;
    int drop = 0;
};
// Nothing when the text cannot be rendered, or cannot span the box.
std::optional<SpanningLabel> spanning(const wxString& text, const Font& font, double scale, int width, int height,
                                      const ContextMaker& makeContext = toolkitContext);

// Calls lay(x, y, coverage) for each pixel of the layer within `from` that
// has ink, (x, y) moved by dx, dy.
template <typename Lay>
void layInk(const wxImage& layer, const wxRect& from, int dx, int dy, Lay lay)
{
    const int width = layer.GetWidth();
    const unsigned char* alpha = layer.GetAlpha();
    for (int y = from.GetTop(); y <= from.GetBottom(); ++y)
        for (int x = from.GetLeft(); x <= from.GetRight(); ++x) {
            const int a = snapped(alpha[std::size_t(y) * width + x]);
            if (a != 0)
                lay(x + dx, y + dy, a);
        }
}

// The same for every letter of a spanning label, at its place in the box.
template <typename Lay>
void layInk(const SpanningLabel& label, Lay lay)
{
    for (std::size_t i = 0; i < label.shifts.size(); ++i)
        layInk(label.letters.layer, label.letters.ink[i], label.shifts[i], label.drop, lay);
}

} // namespace outlineText

#endif
