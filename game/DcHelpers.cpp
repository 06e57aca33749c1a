#include "DcHelpers.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>

#include "Platform.h"

namespace {

// Fills with the DC's pen and brush set aside, and puts them back: the
// layers after this one rely on the black pen and white brush.
void fill(wxDC& dc, const wxRect& place, const wxColour& colour)
{
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    fillScaledRect(dc, place);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

} // namespace

void drawRow(wxDC& dc, int x1, int x2, int y)
{
    if (dcScale(dc) == 1.0)
        return drawLineWithEnds(dc, x1, x2, y);
    fill(dc, wxRect(wxPoint(std::min(x1, x2), y), wxPoint(std::max(x1, x2), y)), dc.GetPen().GetColour());
}

void drawBox(wxDC& dc, int x, int y, int width, int height)
{
    if (dcScale(dc) == 1.0)
        return dc.DrawRectangle(x, y, width, height);
    fill(dc, wxRect(x, y, width, height), dc.GetPen().GetColour());
    fill(dc, wxRect(x + 1, y + 1, width - 2, height - 2), dc.GetBrush().GetColour());
}
