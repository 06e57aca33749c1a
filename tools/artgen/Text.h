#ifndef GRIDMOOR_ARTGEN_TEXT_H
#define GRIDMOOR_ARTGEN_TEXT_H

#include "Canvas.h"

#include <wx/string.h>

struct Font {
    wxString face;
    double px;
    bool bold = false;
    bool italic = false;
};

Font sans(double px);
Font sansBold(double px);
Font condensedBold(double px);

// A text rendered once on its own layer, so it can be placed by its ink
// rather than by the font's box: the layout gives the pixels the letters
// must cover, and the font's bearings differ from face to face.
class TextRun
{
public:
    TextRun(const wxString& text, const Font& font);

    const Layer& layer() const { return layer_; }
    const Box& ink() const { return ink_; }
    int baseline() const { return baseline_; } // row in layer coordinates
    int pen() const { return pen_; }           // column where the text starts
    int inkWidth() const { return ink_.width(); }
    int inkHeight() const { return ink_.height(); }

private:
    Layer layer_;
    Box ink_{0, 0, 0, 0};
    int baseline_ = 0;
    int pen_ = 0;
};

// Places the run so its ink starts at column inkLeft and its top ink row is inkTop.
void drawAtInkTop(Canvas& canvas, const TextRun& run, int inkLeft, int inkTop, Rgb colour, const Box& allowed);
// Places the run so its ink starts at column inkLeft and its baseline is row baseline.
void drawAtBaseline(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour, const Box& allowed);

// Sets a one-line label so that its ink spans the columns of `box` exactly
// and its lowest ink lies on the box's last row. The width the letters leave
// spare is spread evenly over the gaps between them, keeping each letter on
// whole pixels. The text at `font` must not be wider than the box.
void drawSpanning(Canvas& canvas, const wxString& text, const Font& font, const Box& box, Rgb colour);

// The largest size, trying font.px and then quarter pixels down, at which
// the text's ink fits maxWidth x maxHeight.
Font fitFont(const wxString& text, Font font, int maxWidth, int maxHeight);

#endif
