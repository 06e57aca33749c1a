// The visit-site label: set at 1x in the pixel face, above 1x in outline
// type fitted to its box.

#include "SiteLabel.h"

#include <wx/image.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "FrameDrawState.h"
#include "OutlineText.h"
#include "PixelFont.h"
#include "Platform.h"
#include "ScaledArtwork.h"
#include "SiteLabelFit.h"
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
              "\"Visit <host>!\" must fit the width of its box (siteLabel in art/ScreenLayout.h). Configure with a "
              "shorter host (cmake -DSiteUrl=...)");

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
    return bitmapFromImage(image, 1.0);
}

// Outline type, drawn as the artwork draws its labels, so that the label
// matches the 2x pictures around it.
wxBitmap outlineLabel(const wxString& text, double scale, const ImageContextMaker& makeContext)
{
    const wxSize box = outlineText::siteLabelBox(scale);
    // The art tool fitted the label of its build's host for a 2x screen.
    // Where this label is that one and the fonts here measure alike, two
    // renderings confirm the size instead of a search of eight or so.
    const bool fittedBefore = scale == siteLabelFit::scale && text == wxString::FromUTF8(siteLabelFit::text);
    const double px = outlineText::siteLabelSize(text, scale, makeContext, fittedBefore ? siteLabelFit::px : 0);
    if (px == 0)
        return wxBitmap();
    const std::optional<outlineText::SpanningLabel> label =
        outlineText::spanning(text, outlineText::sans(px), scale, box.x, box.y, makeContext);
    if (!label)
        return wxBitmap();

    wxImage image = whiteImage(box.x, box.y);
    outlineText::layInk(*label, [&](int x, int y, int coverage) {
        if (x < 0 || y < 0 || x >= box.x || y >= box.y)
            return;
        // Black laid over what is there, as the artwork lays its text.
        const int c = outlineText::mixed(image.GetRed(x, y), 0, coverage / 255.0);
        image.SetRGB(x, y, c, c, c);
    });
    return bitmapFromImage(image, scale);
}

} // namespace

wxString siteLabelText()
{
    return wxString::FromUTF8(gridmoorSiteLabel);
}

wxBitmap siteLabelPicture(const wxString& text, double scale)
{
    return siteLabelPicture(text, scale, outlineText::toolkitContext);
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
