#include "Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "LabelLayout.h"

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

TextRun::TextRun(const wxString& text, const Font& font, int scale)
    : text_(text), font_(font), layer_([&] {
          const Extent e = measure(text, font);
          // Italics and bold overhang their advance; leave room around the box.
          const int margin = int(font.px) + 4;
          return Layer(scale * (int(std::ceil(e.width)) + 2 * margin), scale * (int(std::ceil(e.height)) + 2 * margin));
      }())
{
    const Extent e = measure(text, font);
    const int margin = int(font.px) + 4;
    pen_ = scale * margin;
    {
        auto gc = layer_.context();
        // The same font under a scaling transform: the outlines are hinted
        // and rendered at device size, while the glyphs keep the places they
        // have at 1x (the toolkit picks font sizes in whole steps, so a font
        // asked for at twice the size would not come out twice as large).
        if (scale != 1)
            gc->Scale(scale, scale);
        gc->SetFont(makeFont(*gc, font));
        gc->DrawText(text, margin, margin);
    }
    baseline_ = scale * (margin + int(std::lround(e.height - e.descent))) - 1;
    if (!layer_.inkBounds(ink_))
        fail("text without ink: " + text.ToStdString());
}

namespace {

// Moves a span of ink by at most `slack` pixels to bring it inside lo..hi.
int nudgedInto(int start, int length, int lo, int hi, int slack)
{
    const int end = start + length - 1;
    const int shift = start < lo ? lo - start : end > hi ? hi - end : 0;
    return std::abs(shift) <= slack ? start + shift : start;
}

void drawScaled(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour, const Box& allowed,
                Anchor anchor)
{
    const int s = canvas.scale();
    const TextRun big(run.text(), run.font(), s);
    const Box inside = canvas.pixels(allowed);
    const int excess = s * run.inkWidth() - big.inkWidth();
    int left = s * inkLeft;
    if (anchor == Anchor::centre)
        left += int(std::floor(excess / 2.0));
    else if (anchor == Anchor::right)
        left += excess;
    // The baseline is the lowest device row of the logical baseline row.
    int top = (baseline + 1) * s - 1 - (big.baseline() - big.ink().y0);
    left = nudgedInto(left, big.inkWidth(), inside.x0, inside.x1, s - 1);
    top = nudgedInto(top, big.inkHeight(), inside.y0, inside.y1, s - 1);
    canvas.paint(big.layer(), left - big.ink().x0, top - big.ink().y0, allowed, colour);
}

} // namespace

void drawAtInkTop(Canvas& canvas, const TextRun& run, int inkLeft, int inkTop, Rgb colour, const Box& allowed,
                  Anchor anchor)
{
    if (canvas.scale() == 1)
        canvas.paint(run.layer(), inkLeft - run.ink().x0, inkTop - run.ink().y0, allowed, colour);
    else
        drawScaled(canvas, run, inkLeft, inkTop + run.baseline() - run.ink().y0, colour, allowed, anchor);
}

void drawAtBaseline(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour, const Box& allowed,
                    Anchor anchor)
{
    if (canvas.scale() == 1)
        canvas.paint(run.layer(), inkLeft - run.ink().x0, baseline - run.baseline(), allowed, colour);
    else
        drawScaled(canvas, run, inkLeft, baseline, colour, allowed, anchor);
}

void drawCentredInCell(Canvas& canvas, const wxString& text, const Font& font, Rgb colour, double x, double y, int w,
                       int h, const Box& allowed)
{
    const int s = canvas.scale();
    const TextRun run(text, font, s);
    const int inkLeft = int(std::lround(s * x + (s * w - run.inkWidth()) / 2.0));
    const int inkTop = int(std::lround(s * y + (s * h - run.inkHeight()) / 2.0));
    canvas.paint(run.layer(), inkLeft - run.ink().x0, inkTop - run.ink().y0, allowed, colour);
}

void drawSpanning(Canvas& canvas, const wxString& text, const Font& font, const Box& logicalBox, Rgb colour)
{
    // All in device pixels from here.
    const int s = canvas.scale();
    const Box box = canvas.pixels(logicalBox);
    // Each letter is drawn on its own at a whole-pixel pen position, so the
    // spare columns can be slipped in between letters without blurring them.
    const std::vector<double> pens = penPositions(text, font);
    std::vector<TextRun> letters;
    std::vector<int> at; // pen column of each letter, relative to the first
    std::vector<labelLayout::LetterInk> inks;
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (text[i] == ' ')
            continue;
        const TextRun& run = letters.emplace_back(wxString(text[i]), font, s);
        at.push_back(s * int(std::lround(pens[i])));
        inks.push_back({run.ink().x0 - run.pen(), run.ink().y0 - run.baseline(), run.ink().x1 - run.pen(),
                        run.ink().y1 - run.baseline()});
    }
    const std::optional<labelLayout::Placement> placed = labelLayout::spanBox(at, inks, box.width(), box.height());
    if (!placed)
        fail("label that cannot span its box: " + text.ToStdString());
    for (std::size_t i = 0; i < letters.size(); ++i)
        canvas.paint(letters[i].layer(), box.x0 + placed->pens[i] - letters[i].pen(),
                     box.y0 + placed->baseline - letters[i].baseline(), logicalBox, colour);
}

Font fitFont(const wxString& text, Font font, int maxWidth, int maxHeight, int scale)
{
    font.px = labelLayout::fittedSize(font.px, maxWidth, maxHeight, [&](double px) {
        Font tried = font;
        tried.px = px;
        const TextRun run(text, tried, scale);
        return labelLayout::InkSize{run.inkWidth(), run.inkHeight()};
    });
    if (font.px == 0)
        fail("no size fits: " + text.ToStdString());
    return font;
}
