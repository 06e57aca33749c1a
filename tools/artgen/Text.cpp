#include "Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

struct Extent {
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

// Where each character starts, kerning included, from the start of the text.
std::vector<double> penPositions(const wxString& text, const Font& font)
{
    Layer probe(4, 4);
    auto gc = probe.context();
    gc->SetFont(makeFont(*gc, font));
    wxArrayDouble ends;
    gc->GetPartialTextExtents(text, ends);
    std::vector<double> pens{0.0};
    for (std::size_t i = 0; i + 1 < ends.size(); ++i)
        pens.push_back(ends[i]);
    return pens;
}

} // namespace

Font sans(double px)
{
    return Font{sansFace, px, false, false};
}
Font sansBold(double px)
{
    return Font{sansFace, px, true, false};
}
Font condensedBold(double px)
{
    return Font{condensedFace, px, true, false};
}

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
    pen_ = margin;
    {
        auto gc = layer_.context();
        gc->SetFont(makeFont(*gc, font));
        gc->DrawText(text, margin, margin);
    }
    baseline_ = margin + int(std::lround(e.height - e.descent)) - 1;
    if (!layer_.inkBounds(ink_))
        fail("text without ink: " + text.ToStdString());
}

void drawAtInkTop(Canvas& canvas, const TextRun& run, int inkLeft, int inkTop, Rgb colour, const Box& allowed)
{
    canvas.paint(run.layer(), inkLeft - run.ink().x0, inkTop - run.ink().y0, allowed, colour);
}

void drawAtBaseline(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour, const Box& allowed)
{
    canvas.paint(run.layer(), inkLeft - run.ink().x0, baseline - run.baseline(), allowed, colour);
}

void drawSpanning(Canvas& canvas, const wxString& text, const Font& font, const Box& box, Rgb colour)
{
    // Each letter is drawn on its own at a whole-pixel pen position, so the
    // spare columns can be slipped in between letters without blurring them.
    const std::vector<double> pens = penPositions(text, font);
    std::vector<TextRun> letters;
    std::vector<int> at; // pen column of each letter, relative to the first
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (text[i] == ' ')
            continue;
        letters.emplace_back(wxString(text[i]), font);
        at.push_back(int(std::lround(pens[i])));
    }
    if (letters.empty())
        fail("label without letters");

    auto inkLeft = [&](std::size_t i) { return at[i] + letters[i].ink().x0 - letters[i].pen(); };
    auto inkRight = [&](std::size_t i) { return at[i] + letters[i].ink().x1 - letters[i].pen(); };
    auto span = [&](int& left, int& right) {
        left = inkLeft(0);
        right = inkRight(0);
        for (std::size_t i = 1; i < letters.size(); ++i) {
            left = std::min(left, inkLeft(i));
            right = std::max(right, inkRight(i));
        }
    };
    int left = 0, right = 0;
    span(left, right);
    const int spare = box.width() - (right - left + 1);
    if (spare < 0)
        fail("label wider than its box: " + text.ToStdString());
    // Spread evenly, the odd columns falling to the middle gaps rather than the
    // last ones, so the label stays balanced.
    const int gaps = int(letters.size()) - 1;
    for (int k = 1; k <= gaps; ++k)
        at[std::size_t(k)] += (2 * spare * k + gaps) / (2 * gaps);
    span(left, right);
    if (right - left + 1 != box.width())
        fail("label does not span its box: " + text.ToStdString());

    // One baseline for all letters, with the lowest ink on the box's last row.
    int depth = 0; // rows from the baseline down to the lowest ink
    for (const TextRun& run : letters)
        depth = std::max(depth, run.ink().y1 - run.baseline());
    const int baseline = box.y1 - depth;
    for (std::size_t i = 0; i < letters.size(); ++i)
        canvas.paint(letters[i].layer(), box.x0 - left + at[i] - letters[i].pen(), baseline - letters[i].baseline(),
                     box, colour);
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
