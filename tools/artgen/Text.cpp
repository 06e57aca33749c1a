#include "Text.h"

#include <cmath>

namespace {

const wxString sansFace = "DejaVu Sans";
const wxString condensedFace = "DejaVu Sans Condensed";

wxGraphicsFont makeFont(wxGraphicsContext& gc, const Font& font)
{
    int flags = wxFONTFLAG_DEFAULT;
    if (font.bold)
        flags |= wxFONTFLAG_BOLD;
    if (font.italic)
        flags |= wxFONTFLAG_ITALIC;
    return gc.CreateFont(font.px, font.face, flags, *wxBLACK);
}

struct Extent
{
    double width, height, descent;
};

Extent measure(const wxString& text, const Font& font)
{
    Layer probe(4, 4);
    auto gc = probe.context();
    gc->SetFont(makeFont(*gc, font));
    Extent e{};
    double leading = 0;
    gc->GetTextExtent(text, &e.width, &e.height, &e.descent, &leading);
    return e;
}

}  // namespace

Font sans(double px) { return Font{sansFace, px, false, false}; }
Font sansBold(double px) { return Font{sansFace, px, true, false}; }
Font condensedBold(double px) { return Font{condensedFace, px, true, false}; }

TextRun::TextRun(const wxString& text, const Font& font)
    : layer_([&] {
          const Extent e = measure(text, font);
          // Italics and bold overhang their advance; leave room around the box.
          const int margin = int(font.px) + 4;
          return Layer(int(std::ceil(e.width)) + 2 * margin, int(std::ceil(e.height)) + 2 * margin);
      }())
{
    const Extent e = measure(text, font);
    const int margin = int(font.px) + 4;
    {
        auto gc = layer_.context();
        gc->SetFont(makeFont(*gc, font));
        gc->DrawText(text, margin, margin);
    }
    baseline_ = margin + int(std::lround(e.height - e.descent)) - 1;
    if (!layer_.inkBounds(ink_))
        fail("text without ink: " + text.ToStdString());
}

void drawAtInkTop(Canvas& canvas, const TextRun& run, int inkLeft, int inkTop, Rgb colour,
                  const Box& allowed)
{
    canvas.paint(run.layer(), inkLeft - run.ink().x0, inkTop - run.ink().y0, allowed, colour);
}

void drawAtBaseline(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour,
                    const Box& allowed)
{
    canvas.paint(run.layer(), inkLeft - run.ink().x0, baseline - run.baseline(), allowed, colour);
}

Font fitFont(const wxString& text, Font font, int maxWidth, int maxHeight)
{
    for (; font.px > 4; font.px -= 0.25) {
        const TextRun run(text, font);
        if (run.inkWidth() <= maxWidth && run.inkHeight() <= maxHeight)
            return font;
    }
    fail("no size fits: " + text.ToStdString());
}
