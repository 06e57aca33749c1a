#ifndef GRIDMOOR_TEXTSTAMP_H
#define GRIDMOOR_TEXTSTAMP_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

// Painting keeps what does not change from one paint to the next: one
// canvas, restored from the background at each paint, and every text laid
// out and rasterised once. Tests turn this off to compose the straightforward
// way and compare the pictures.
extern bool paintReusesWork;

// The texts of one font and colour, each rasterised once into a transparent
// stamp and afterwards only copied onto the picture. Laying out a text costs
// about fifteen times as much as copying its stamp, and the board repeats
// the same nine digits a hundred times a paint.
//
// A stamp gives the very pixels that drawing the text gives only when the
// text is antialiased in grey; with colour (subpixel) antialiasing it cannot.
// So the first stamp of a font is checked against the text drawn directly,
// and if they differ every text of that font is drawn directly.
class TextStamps
{
public:
    TextStamps(const wxFont& font, const wxColour& colour);

    // What SetFont, SetTextForeground and DrawText(text, x, y) draw. The DC
    // is left in this font and colour only when the text was drawn directly.
    void draw(wxDC& dc, const wxString& text, int x, int y);

    // Whether stamps of this font give the pixels of the drawn text (checked
    // once, on the first call); always false while painting reuses nothing.
    bool stampsWork(wxDC& dc);

    const wxFont& font() const { return textFont; }
    const wxColour& colour() const { return textColour; }

private:
    // Ink can reach a little outside the text's box (slanted and bold faces).
    static constexpr int margin = 4;

    wxBitmap makeStamp(wxDC& dc, const wxString& text) const;
    bool stampsMatchDrawing(wxDC& dc);
    void drawDirectly(wxDC& dc, const wxString& text, int x, int y) const;

    wxFont textFont;
    wxColour textColour;
    enum class Check { notYet, stampsMatch, drawDirectly } check = Check::notYet;
    // Single characters are kept for good; of longer texts (the clock) only
    // the latest, so that a running clock adds nothing.
    wxBitmap characterStamps[128];
    wxString latestText;
    wxBitmap latestStamp;
};

#endif
