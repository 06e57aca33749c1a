/*
 * Places rendered text by the pixels its ink covers. At 1x the two run-drawing functions paint the
 * layer the run already holds; at larger scales both go through drawScaled, which renders the text
 * afresh and works in device pixels. Centring in a cell and spanning a box skip the 1x run and
 * measure directly at the canvas's scale.
 */
#include "Text.h"

#include <cmath>
#include <cstdlib>
#include <optional>

TextRun::TextRun(const wxString& text, const Font& font, int scale)
    : text_(text), font_(font), run_(outlineText::render({text}, font, scale))
{
    // One string goes in, so the first ink rectangle is the whole text's; an empty list is taken
    // to mean that nothing could be rendered.
    if (run_.ink.empty())
        fail("no graphics context");
    const wxRect& ink = run_.ink.front();
    if (ink.IsEmpty())
        fail("text without ink: " + text.ToStdString());
    // Box corners are inclusive, as are wxRect's GetRight and GetBottom: left 3 and width 5 give
    // x1 = 7.
    ink_ = Box{ink.GetLeft(), ink.GetTop(), ink.GetRight(), ink.GetBottom()};
}

namespace {

// Lays the run's layer with its top-left corner at device pixel (px, py).
void paintText(Canvas& canvas, const TextRun& run, int px, int py, const Box& allowed, Rgb colour)
{
    const Box& ink = run.ink();
    canvas.paint(run.layer(), wxRect(wxPoint(ink.x0, ink.y0), wxPoint(ink.x1, ink.y1)), px, py, allowed, colour);
}

// Moves a span of ink by at most `slack` pixels to bring it inside lo..hi.
int nudgedInto(int start, int length, int lo, int hi, int slack)
{
    // A shift beyond the slack is dropped whole, not shortened: ink starting at 10 with lo = 12
    // stays at 10 when slack is 1.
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
    // Positive when the new ink is narrower than the scaled 1x ink. For 20 columns at 2x, ink 37
    // wide gives 3, moving centred text by 1 and right-anchored text by 3. Ink 43 wide gives -3,
    // where floor moves the centre by -2; integer division would give -1.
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
    paintText(canvas, big, left - big.ink().x0, top - big.ink().y0, allowed, colour);
}

} // namespace

void drawAtInkTop(Canvas& canvas, const TextRun& run, int inkLeft, int inkTop, Rgb colour, const Box& allowed,
                  Anchor anchor)
{
    // The larger-scale branch turns the ink top into a baseline: top 30, with ink from layer row 4
    // and baseline row 13, gives 39. The run must be a 1x one, since drawScaled multiplies its
    // width by the scale.
    if (canvas.scale() == 1)
        paintText(canvas, run, inkLeft - run.ink().x0, inkTop - run.ink().y0, allowed, colour);
    else
        drawScaled(canvas, run, inkLeft, inkTop + run.baseline() - run.ink().y0, colour, allowed, anchor);
}

void drawAtBaseline(Canvas& canvas, const TextRun& run, int inkLeft, int baseline, Rgb colour, const Box& allowed,
                    Anchor anchor)
{
    if (canvas.scale() == 1)
        paintText(canvas, run, inkLeft - run.ink().x0, baseline - run.baseline(), allowed, colour);
    else
        drawScaled(canvas, run, inkLeft, baseline, colour, allowed, anchor);
}

void drawCentredInCell(Canvas& canvas, const wxString& text, const Font& font, Rgb colour, double x, double y, int w,
                       int h, const Box& allowed)
{
    const int s = canvas.scale();
    const TextRun run(text, font, s);
    // Rounded once, in device pixels: at 2x, x = 10.5, w = 20 and ink 25 wide give 21 + 7.5, hence
    // column 29.
    const int inkLeft = int(std::lround(s * x + (s * w - run.inkWidth()) / 2.0));
    const int inkTop = int(std::lround(s * y + (s * h - run.inkHeight()) / 2.0));
    paintText(canvas, run, inkLeft - run.ink().x0, inkTop - run.ink().y0, allowed, colour);
}

void drawSpanning(Canvas& canvas, const wxString& text, const Font& font, const Box& logicalBox, Rgb colour)
{
    const Box box = canvas.pixels(logicalBox);
    const std::optional<outlineText::SpanningLabel> label =
        outlineText::spanning(text, font, canvas.scale(), box.width(), box.height());
    if (!label)
        fail("label that cannot span its box: " + text.ToStdString());
    // Letters share one layer and one drop, which keeps their baseline common; only the sideways
    // shift differs.
    for (std::size_t i = 0; i < label->shifts.size(); ++i)
        canvas.paint(label->letters.layer, label->letters.ink[i], box.x0 + label->shifts[i], box.y0 + label->drop,
                     logicalBox, colour);
}

Font fitFont(const wxString& text, Font font, int maxWidth, int maxHeight, int scale)
{
    // A size of 0 means that none fitted.
    font.px = outlineText::fittedSize(text, font, scale, maxWidth, maxHeight);
    if (font.px == 0)
        fail("no size fits: " + text.ToStdString());
    return font;
}
