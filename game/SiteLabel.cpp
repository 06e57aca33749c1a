// The visit-site label: set at 1x in the pixel face, above 1x in outline
// type fitted to its box.

#include "SiteLabel.h"

#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "FrameDrawState.h"
#include "LabelLayout.h"
#include "PixelFont.h"
#include "Platform.h"
#include "SiteUrl.h"
#include "SudokuFrame.h"

namespace {

constexpr int letterGap = 2; // pixel face columns between letters

// The build's SiteUrl gives the label; configure has checked that its host
// holds only what a host may, and here the face's own layout checks that
// the label spans its box.
static_assert(pixelFont::minimumWidth(gridmoorSiteLabel, letterGap) >= 0,
              "SiteUrl's host holds a character that the visit-site label's pixel face (art/PixelGlyphs.h) has "
              "no glyph for");
static_assert(pixelFont::spanningWordSpace(gridmoorSiteLabel, siteLabelWidth, letterGap) >= 0,
              "SiteUrl's host is too long for the visit-site label's box: set in the label's pixel face, "
              "\"Visit <host>!\" must fit 122 pixels. Configure with a shorter host (cmake -DSiteUrl=...)");

wxImage whiteImage(int width, int height)
{
    wxImage image(width, height, false);
    std::memset(image.GetData(), 255, std::size_t(width) * height * 3);
    return image;
}

wxBitmap pixelLabel(const wxString& text)
{
    const std::vector<pixelFont::Pixel> ink = pixelFont::spanningInk(text.ToStdString(), siteLabelWidth, letterGap);
    if (ink.empty())
        return wxBitmap();
    wxImage image = whiteImage(siteLabelWidth, siteLabelHeight);
    for (const pixelFont::Pixel& p : ink)
        image.SetRGB(p.x, p.y, 0, 0, 0);
    return wxBitmap(image, 24);
}

// Outline type, drawn as the artwork draws its labels, so that the label
// matches the 2x pictures around it: each text on a transparent layer, its
// coverage snapped to 16 levels, placed by its ink.
const char* const outlineFace = "DejaVu Sans";

wxImage transparentLayer(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, std::size_t(width) * height);
    return image;
}

std::unique_ptr<wxGraphicsContext> contextOn(wxImage& layer, double px, const ImageContextMaker& makeContext)
{
    std::unique_ptr<wxGraphicsContext> gc = makeContext(layer);
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetFont(gc->CreateFont(px, outlineFace, wxFONTFLAG_DEFAULT, *wxBLACK));
    }
    return gc;
}

int snapped(int alpha)
{
    return (alpha + 8) / 17 * 17;
}

// Texts rendered at `scale` in the outline face, side by side on one layer,
// each at a whole-pixel pen position in a slot of its own wide enough that
// no ink strays into the next: each comes out as it would on a layer of its
// own, for the cost of one. Everything in device pixels of the layer.
struct Rendered {
    wxImage layer;
    std::vector<wxRect> ink; // per text, empty when it drew nothing; none at all when nothing could be drawn
    std::vector<int> pen;    // per text, the column where it starts
    int baseline = 0;        // row, the same for all
};

Rendered render(const std::vector<wxString>& texts, double px, double scale, const ImageContextMaker& makeContext)
{
    // Room around each text for ink that overhangs its advance or line.
    const int margin = int(px / 4) + 3;
    std::vector<int> slotLeft;
    int width = 0;
    double height = 0, descent = 0;
    {
        wxImage probe = transparentLayer(4, 4);
        auto gc = contextOn(probe, px, makeContext);
        if (!gc)
            return Rendered();
        for (const wxString& text : texts) {
            double w = 0, leading = 0;
            gc->GetTextExtent(text, &w, &height, &descent, &leading);
            slotLeft.push_back(width);
            width += int(std::ceil(w)) + 2 * margin;
        }
    }
    Rendered run;
    run.layer =
        transparentLayer(int(std::lround(scale * width)), int(std::lround(scale * (std::ceil(height) + 2 * margin))));
    {
        // The same font under a scaling transform: the outlines are hinted at
        // device size while the glyphs keep their 1x places.
        auto gc = contextOn(run.layer, px, makeContext);
        if (!gc)
            return Rendered();
        gc->Scale(scale, scale);
        for (std::size_t i = 0; i < texts.size(); ++i)
            gc->DrawText(texts[i], slotLeft[i] + margin, margin);
    }
    run.baseline = int(std::lround(scale * (margin + std::round(height - descent)))) - 1;
    const int layerWidth = run.layer.GetWidth();
    const unsigned char* alpha = run.layer.GetAlpha();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        run.pen.push_back(int(std::lround(scale * (slotLeft[i] + margin))));
        const int slotEnd = i + 1 < texts.size() ? int(std::lround(scale * slotLeft[i + 1])) : layerWidth;
        wxRect ink;
        for (int y = 0; y < run.layer.GetHeight(); ++y)
            for (int x = int(std::lround(scale * slotLeft[i])); x < slotEnd; ++x)
                if (snapped(alpha[std::size_t(y) * layerWidth + x]) != 0)
                    ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
        run.ink.push_back(ink);
    }
    return run;
}

// Each letter rendered on its own at a whole-pixel pen position, so that the
// columns the letters leave over can be slipped in between them without
// blurring any.
wxBitmap outlineLabel(const wxString& text, double scale, const ImageContextMaker& makeContext)
{
    const wxSize box(int(std::lround(scale * siteLabelWidth)), int(std::lround(scale * siteLabelHeight)));
    const double px = labelLayout::fittedSize(2.0 * siteLabelHeight, box.x, box.y, [&](double size) {
        const Rendered run = render({text}, size, scale, makeContext);
        return run.ink.empty() ? labelLayout::InkSize()
                               : labelLayout::InkSize{run.ink.front().width, run.ink.front().height};
    });
    if (px == 0)
        return wxBitmap();

    wxArrayDouble ends; // where each character ends, kerning included
    {
        wxImage probe = transparentLayer(4, 4);
        auto gc = contextOn(probe, px, makeContext);
        if (!gc)
            return wxBitmap();
        gc->GetPartialTextExtents(text, ends);
    }
    if (ends.size() != text.length())
        return wxBitmap();
    std::vector<wxString> letters;
    std::vector<int> at; // pen column of each letter, from the first one's
    for (std::size_t i = 0; i < text.length(); ++i)
        if (text[i] != ' ') {
            letters.emplace_back(text[i]);
            at.push_back(int(std::lround(scale * std::round(i == 0 ? 0.0 : ends[i - 1]))));
        }
    const Rendered run = render(letters, px, scale, makeContext);
    if (run.ink.size() != letters.size())
        return wxBitmap();
    std::vector<labelLayout::LetterInk> inks;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const wxRect& ink = run.ink[i];
        if (ink.IsEmpty())
            return wxBitmap();
        inks.push_back({ink.GetLeft() - run.pen[i], ink.GetTop() - run.baseline, ink.GetRight() - run.pen[i],
                        ink.GetBottom() - run.baseline});
    }
    const std::optional<labelLayout::Placement> placed = labelLayout::spanBox(at, inks, box.x, box.y);
    if (!placed)
        return wxBitmap();

    wxImage image = whiteImage(box.x, box.y);
    const int layerWidth = run.layer.GetWidth();
    const unsigned char* alpha = run.layer.GetAlpha();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const wxRect& ink = run.ink[i];
        const int dx = placed->pens[i] - run.pen[i], dy = placed->baseline - run.baseline;
        for (int y = ink.GetTop(); y <= ink.GetBottom(); ++y)
            for (int x = ink.GetLeft(); x <= ink.GetRight(); ++x) {
                const int a = snapped(alpha[std::size_t(y) * layerWidth + x]);
                const int cx = x + dx, cy = y + dy;
                if (a == 0 || cx < 0 || cy < 0 || cx >= box.x || cy >= box.y)
                    continue;
                // Black laid over what is there, rounded as the artwork rounds it.
                const int under = image.GetRed(cx, cy);
                const int c = int(std::lround(under + (0 - under) * (a / 255.0)));
                image.SetRGB(cx, cy, c, c, c);
            }
    }
    return wxBitmap(image, 24, scale);
}

} // namespace

wxString siteLabelText()
{
    return wxString::FromUTF8(gridmoorSiteLabel);
}

std::unique_ptr<wxGraphicsContext> toolkitImageContext(wxImage& image)
{
    return std::unique_ptr<wxGraphicsContext>(wxGraphicsContext::Create(image));
}

wxBitmap siteLabelPicture(const wxString& text, double scale)
{
    return siteLabelPicture(text, scale, toolkitImageContext);
}

wxBitmap siteLabelPicture(const wxString& text, double scale, const ImageContextMaker& makeContext)
{
    return scale == 1.0 ? pixelLabel(text) : outlineLabel(text, scale, makeContext);
}

void SudokuFrame::drawSiteLabel(wxMemoryDC& dc)
{
    // The paused screen is the game screen under a veil, label and all.
    const wxBitmap& label = paintState().siteLabel(isPaused);
    if (label.IsOk())
        drawScaledBitmap(dc, label, siteLabelLeft, siteLabelTop);
}
