#include "TextStamp.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstring>

bool paintReusesWork = true;

TextStamps::TextStamps(const wxFont& font, const wxColour& colour) : textFont(font), textColour(colour) {}

// The DC rebuilds its text renderer on every font or colour change, so a run
// of texts in one style changes nothing after the first.
void TextStamps::drawDirectly(wxDC& dc, const wxString& text, int x, int y) const
{
    if (dc.GetTextForeground() != textColour)
        dc.SetTextForeground(textColour);
    if (!dc.GetFont().IsSameAs(textFont))
        dc.SetFont(textFont);
    dc.DrawText(text, x, y);
}

wxBitmap TextStamps::makeStamp(wxDC& dc, const wxString& text) const
{
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &textFont);
    // Created without pixels, the bitmap becomes a transparent surface with
    // an alpha channel when the DC selects it.
    wxBitmap stamp;
    stamp.Create(width + 2 * margin, height + 2 * margin, 32);
    wxMemoryDC stampDC;
    stampDC.SelectObject(stamp);
    stampDC.SetFont(textFont);
    stampDC.SetTextForeground(textColour);
    stampDC.DrawText(text, margin, margin);
    stampDC.SelectObject(wxNullBitmap);
    return stamp;
}

// Draws a digit both ways on a background whose channels differ, where
// colour antialiasing would show, and compares.
bool TextStamps::stampsMatchDrawing(wxDC& dc)
{
    const wxString probe = wxT("8");
    const wxBitmap stamp = makeStamp(dc, probe);
    wxImage ground(stamp.GetWidth(), stamp.GetHeight(), false);
    unsigned char* rgb = ground.GetData();
    for (int i = 0, n = ground.GetWidth() * ground.GetHeight(); i < n; ++i, rgb += 3) {
        rgb[0] = 137;
        rgb[1] = 151 + i % 7;
        rgb[2] = 203;
    }
    wxBitmap drawn(ground), stamped(ground);
    {
        wxMemoryDC drawnDC(drawn);
        drawDirectly(drawnDC, probe, margin, margin);
        wxMemoryDC stampedDC(stamped);
        stampedDC.DrawBitmap(stamp, 0, 0, false);
    }
    const wxImage a = drawn.ConvertToImage(), b = stamped.ConvertToImage();
    return std::memcmp(a.GetData(), b.GetData(), std::size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

bool TextStamps::stampsWork(wxDC& dc)
{
    if (!paintReusesWork)
        return false;
    if (check == Check::notYet)
        check = stampsMatchDrawing(dc) ? Check::stampsMatch : Check::drawDirectly;
    return check == Check::stampsMatch;
}

void TextStamps::draw(wxDC& dc, const wxString& text, int x, int y)
{
    if (!stampsWork(dc))
        return drawDirectly(dc, text, x, y);

    const wxBitmap* stamp = nullptr;
    if (text.length() == 1 && text[0] < 128) {
        wxBitmap& kept = characterStamps[text[0].GetValue()];
        if (!kept.IsOk())
            kept = makeStamp(dc, text);
        stamp = &kept;
    } else {
        if (text != latestText || !latestStamp.IsOk()) {
            latestStamp = makeStamp(dc, text);
            latestText = text;
        }
        stamp = &latestStamp;
    }
    dc.DrawBitmap(*stamp, x - margin, y - margin, false);
}
