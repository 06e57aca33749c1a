#ifndef GRIDMOOR_ARTGEN_TEXT_H
#define GRIDMOOR_ARTGEN_TEXT_H

#include "Canvas.h"
#include "OutlineText.h"

#include <wx/string.h>

using outlineText::condensedBold;
using outlineText::Font;
using outlineText::sans;
using outlineText::sansBold;

// A text rendered once on its own layer, so it can be placed by its ink
// rather than by the font's box: the layout gives the pixels the letters
// must cover, and the font's bearings differ from face to face. Layout is
// done with runs at 1x; the drawing functions below render the text again
// at the canvas's scale, where the layer, ink and baseline are in device
// pixels.
class TextRun
{
public:
    TextRun(const wxString& text, const Font& font, int scale = 1);

    const wxString& text() const { return text_; }
    const Font& font() const { return font_; }
    const wxImage& layer() const { return run_.layer; }
    const Box& ink() const { return ink_; }
    int baseline() const { return run_.baseline; } // row in layer coordinates
    int inkWidth() const { return ink_.width(); }
    int inkHeight() const { return ink_.height(); }

private:
    wxString text_;
    Font font_;
    outlineText::Run run_;
    Box ink_{0, 0, 0, 0};
};

// Which part of its place a text keeps when it is drawn at a larger scale,
// where hinting at the device size makes it a few pixels wider or narrower
// than twice its 1x ink: its left end, its middle or its right end.
enum class Anchor { left, centre, right };

// Places the run so its ink starts at column inkLeft and its top ink row is inkTop.
void drawAtInkTop(Canvas& canvas, const TextRun& run, int inkLeft, int inkTop, Rgb colour, const Box& allowed,
                  Anchor anchor = Anchor::left);
// Places the run so its ink starts at column inkLeft and its baseline is row baseline.
void drawAtBaseline(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour, const Box& allowed,
                    Anchor anchor = Anchor::left);
// Both are exact at 1x. At a larger scale the text is rendered at that scale
// on the same baseline, its ink anchored to the columns its 1x ink takes;
// where that leaves it a pixel outside `allowed`, it moves back in by up to
// scale - 1 pixels.

// Centres the ink of `text` in a w x h cell whose top-left is (x, y),
// rendered and centred at the canvas's scale.
void drawCentredInCell(Canvas& canvas, const wxString& text, const Font& font, Rgb colour, double x, double y, int w,
                       int h, const Box& allowed);

// Sets a one-line label so that its ink spans the columns of `box` exactly
// and its lowest ink lies on the box's last row. The width the letters leave
// spare is spread evenly over the gaps between them, keeping each letter on
// whole pixels. The text at `font` must not be wider than the box. At a
// larger scale the same is done in device pixels.
void drawSpanning(Canvas& canvas, const wxString& text, const Font& font, const Box& box, Rgb colour);

// The largest size, trying font.px and then quarter pixels down, at which
// the text's ink, rendered at `scale`, fits maxWidth x maxHeight pixels.
Font fitFont(const wxString& text, Font font, int maxWidth, int maxHeight, int scale = 1);

#endif
