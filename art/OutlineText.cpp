/*
 * Draws text on transparent layers and works from the ink that lands there, not from font metrics
 * alone. The caller's ContextMaker supplies each graphics context, and a null one ends in an empty
 * or zero result. Size fitting renders the text anew for each size tried and hands its ink to
 * labelLayout, while spanning renders each non-space letter in a slot of its own and turns
 * labelLayout's placement into shifts from slot to box. Nothing is kept between calls.
 */
#include "OutlineText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "LabelLayout.h"
#include "ScreenLayout.h"

namespace outlineText {

namespace {

const char* const sansFace = "DejaVu Sans";
const char* const condensedFace = "DejaVu Sans Condensed";

// A null context is passed on as it is, so each caller has to test for it before drawing or
// measuring.
std::unique_ptr<wxGraphicsContext> contextOn(wxImage& layer, const Font& font, const ContextMaker& makeContext)
{
    std::unique_ptr<wxGraphicsContext> gc = makeContext(layer);
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        int flags = wxFONTFLAG_DEFAULT;
        if (font.bold)
            flags |= wxFONTFLAG_BOLD;
        if (font.italic)
            flags |= wxFONTFLAG_ITALIC;
        gc->SetFont(gc->CreateFont(font.px, font.face, flags, *wxBLACK));
    }
    return gc;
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

std::unique_ptr<wxGraphicsContext> toolkitContext(wxImage& image)
{
    // Create hands over a raw pointer that the caller must delete, so it goes straight into a
    // unique_ptr.
    return std::unique_ptr<wxGraphicsContext>(wxGraphicsContext::Create(image));
}

// For example, mixed(200, 100, 0.25) is 200 - 25 = 175.
int mixed(int from, int to, double t)
{
    return int(std::lround(from + (to - from) * t));
}

wxImage transparentLayer(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    // InitAlpha leaves an image without a mask fully opaque, so the coverage has to be cleared
    // before anything is drawn.
    std::memset(image.GetAlpha(), 0, std::size_t(width) * height);
    return image;
}

// Coverage of 8 or less snaps to 0 and does not count as ink; 9 is the faintest that does.
wxRect inkIn(const wxImage& layer, int from, int to)
{
    const int width = layer.GetWidth();
    const unsigned char* alpha = layer.GetAlpha();
    // The bounds start inside out, so the first ink pixel sets all four; a bottom still at -1
    // means that none was found.
    int left = to, right = from - 1, top = layer.GetHeight(), bottom = -1;
    for (int y = 0; y < layer.GetHeight(); ++y)
        for (int x = from; x < to; ++x)
            if (snapped(alpha[std::size_t(y) * width + x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // The two-point constructor includes both corners, so ink in a single pixel gives a 1 x 1
    // rectangle.
    return bottom < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

Run render(const std::vector<wxString>& texts, const Font& font, double scale, const ContextMaker& makeContext)
{
    // Room around each text for ink that overhangs its advance or line.
    const int margin = int(font.px / 4) + 3;
    std::vector<int> slotLeft;
    int width = 0;
    double height = 0, descent = 0;
    {
        // Measuring needs a context before the layer's size is known, so a tiny throwaway image
        // serves for it.
        wxImage probe = transparentLayer(4, 4);
        auto gc = contextOn(probe, font, makeContext);
        if (!gc)
            return Run();
        for (const wxString& text : texts) {
            double w = 0, leading = 0;
            gc->GetTextExtent(text, &w, &height, &descent, &leading);
            slotLeft.push_back(width);
            // At 16 px the margin is 7, so a text 20.3 wide takes 21 + 14 = 35 columns and the
            // next slot starts at 35.
            width += int(std::ceil(w)) + 2 * margin;
        }
    }
    Run run;
    run.layer =
        transparentLayer(int(std::lround(scale * width)), int(std::lround(scale * (std::ceil(height) + 2 * margin))));
    {
        // The toolkit's context may not write its drawing into the image until it is destroyed, so
        // this block must close before inkIn reads the layer.
        auto gc = contextOn(run.layer, font, makeContext);
        if (!gc)
            return Run();
        // Slots, margins and font size are all logical pixels here; the transform alone brings
        // them to device pixels.
        if (scale != 1)
            gc->Scale(scale, scale);
        for (std::size_t i = 0; i < texts.size(); ++i)
            gc->DrawText(texts[i], slotLeft[i] + margin, margin);
    }
    // The lowest device row of the logical baseline row.
    run.baseline = int(std::lround(scale * (margin + std::round(height - descent)))) - 1;
    const int layerWidth = run.layer.GetWidth();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        run.pen.push_back(int(std::lround(scale * (slotLeft[i] + margin))));
        // A slot ends at the same rounded value where the next one starts, so no column is lost or
        // counted twice: at scale 1.5 a boundary at 35 becomes 53 for both.
        const int slotEnd = i + 1 < texts.size() ? int(std::lround(scale * slotLeft[i + 1])) : layerWidth;
        run.ink.push_back(inkIn(run.layer, int(std::lround(scale * slotLeft[i])), slotEnd));
    }
    return run;
}

double fittedSize(const wxString& text, const Font& font, double scale, int maxWidth, int maxHeight,
                  const ContextMaker& makeContext, double known)
{
    return labelLayout::fittedSize(
        font.px, maxWidth, maxHeight,
        [&](double px) {
            Font tried = font;
            tried.px = px;
            const Run run = render({text}, tried, scale, makeContext);
            // A failed render counts as 0 x 0 ink, which labelLayout never accepts as fitting, so
            // the result is then 0.
            return run.ink.empty() ? labelLayout::InkSize()
                                   : labelLayout::InkSize{run.ink.front().width, run.ink.front().height};
        },
        known);
}

wxSize siteLabelBox(double scale)
{
    return {int(std::lround(scale * screenLayout::siteLabel.width)),
            int(std::lround(scale * screenLayout::siteLabel.height))};
}

double siteLabelSize(const wxString& text, double scale, const ContextMaker& makeContext, double known)
{
    const wxSize box = siteLabelBox(scale);
    // The starting size stays in logical pixels, since render applies the scale itself; only the
    // box is in device pixels.
    return fittedSize(text, sans(2.0 * screenLayout::siteLabel.height), scale, box.x, box.y, makeContext, known);
}

// Each letter rendered on its own at a whole-pixel pen position, so that the
// columns the letters leave over can be slipped in between them without
// blurring any.
std::optional<SpanningLabel> spanning(const wxString& text, const Font& font, double scale, int width, int height,
                                      const ContextMaker& makeContext)
{
    wxArrayDouble ends; // where each character ends, kerning included
    {
        wxImage probe = transparentLayer(4, 4);
        auto gc = contextOn(probe, font, makeContext);
        if (!gc)
            return std::nullopt;
        gc->GetPartialTextExtents(text, ends);
    }
    // The loop below reads ends[i - 1] for each letter, so there must be exactly one entry per
    // character.
    if (ends.size() != text.length())
        return std::nullopt;
    std::vector<wxString> letters;
    std::vector<int> at; // pen column of each letter, from the first one's
    // Spaces draw nothing and would fail the ink check below, but their width still counts through
    // ends. With ends 9.4, 14 and 23 for "a b" at scale 2, b starts at 28. Rounding comes before
    // scaling, so an end at 9.4 gives 18, not 19.
    for (std::size_t i = 0; i < text.length(); ++i)
        if (text[i] != ' ') {
            letters.emplace_back(text[i]);
            at.push_back(int(std::lround(scale * std::round(i == 0 ? 0.0 : ends[i - 1]))));
        }
    SpanningLabel label;
    label.letters = render(letters, font, scale, makeContext);
    const Run& run = label.letters;
    if (run.ink.size() != letters.size())
        return std::nullopt;
    std::vector<labelLayout::LetterInk> inks;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const wxRect& ink = run.ink[i];
        if (ink.IsEmpty())
            return std::nullopt;
        // spanBox expects ink relative to the pen and baseline, so the letter's place in the layer
        // is taken out.
        inks.push_back({ink.GetLeft() - run.pen[i], ink.GetTop() - run.baseline, ink.GetRight() - run.pen[i],
                        ink.GetBottom() - run.baseline});
    }
    const std::optional<labelLayout::Placement> placed = labelLayout::spanBox(at, inks, width, height);
    if (!placed)
        return std::nullopt;
    // A letter whose pen is at column 42 of the layer and belongs at 12 in the box gets a shift of
    // -30.
    for (std::size_t i = 0; i < letters.size(); ++i)
        label.shifts.push_back(placed->pens[i] - run.pen[i]);
    label.drop = placed->baseline - run.baseline;
    return label;
}

} // namespace outlineText
