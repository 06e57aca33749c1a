#ifndef GRIDMOOR_TEXTSTAMP_H
#define GRIDMOOR_TEXTSTAMP_H

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

// A transparent bitmap of the given logical size at the given content scale,
// with draw() done on it through a memory DC in that DC's fresh state.
wxBitmap makeStamp(const wxSize& logicalSize, double scale, const std::function<void(wxDC&)>& draw);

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
    // scale: the content scale of the canvas the stamps go on. With
    // useStamps false every text is drawn directly.
    TextStamps(const wxFont& font, const wxColour& colour, double scale, bool useStamps);

    // Draws directly until allowStamps(): the first picture, on the way to
    // the window's first showing, is not held up making stamps.
    void holdStamps();
    void allowStamps();

    // What SetFont, SetTextForeground and DrawText(text, x, y) draw. The DC
    // is left in this font and colour only when the text was drawn directly.
    void draw(wxDC& dc, const wxString& text, int x, int y);

    // Whether stamps of this font give the pixels of the drawn text (checked
    // once, on the first call).
    bool stampsWork(wxDC& dc);
    // Whether a stamp has been copied onto a picture since this was made.
    bool hasStamped() const { return stamped; }

    const wxFont& font() const { return textFont; }
    const wxColour& colour() const { return textColour; }
    double scale() const { return contentScale; }

    // Ink can reach a little outside the text's box (slanted and bold faces).
    static constexpr int margin = 4;

    // Copies a stamp made with margin around its text's place (x, y).
    void copyStamp(wxDC& dc, const wxBitmap& stamp, int x, int y);

private:
    wxBitmap makeTextStamp(wxDC& dc, const wxString& text) const;
    bool stampsMatchDrawing(wxDC& dc);
    void drawDirectly(wxDC& dc, const wxString& text, int x, int y) const;

    wxFont textFont;
    wxColour textColour;
    double contentScale;
    enum class Check { notYet, stampsMatch, drawDirectly, held } check;
    bool stamped = false;
    // Single characters are kept for good; of longer texts (the clock) only
    // the latest, so that a running clock adds nothing.
    wxBitmap characterStamps[128];
    wxString latestText;
    wxBitmap latestStamp;
};

// The pencil marks of a cell as one stamp for each pattern of marks, so that
// a cell's marks cost one copy rather than up to nine. Marks never overlap,
// so the stamp gives the pixels of drawing them one by one. A few dozen
// patterns are kept; a paint that shows more draws the others mark by mark
// rather than throw out stamps it is using.
class MarkPatterns
{
public:
    void startPaint() { ++paint; }
    // pattern: bit k set for the mark k + 1; (x, y) is the cell's corner;
    // marks: the pencil marks' style, the same at every call.
    void draw(wxDC& dc, TextStamps& marks, unsigned pattern, int x, int y);

private:
    static constexpr std::size_t capacity = 40;

    static void drawOneByOne(wxDC& dc, TextStamps& marks, unsigned pattern, int x, int y);
    static wxBitmap makePatternStamp(const TextStamps& marks, unsigned pattern);

    struct Kept {
        unsigned pattern;
        wxBitmap stamp;
        unsigned long lastPaint;
    };
    std::vector<Kept> kept;
    unsigned long paint = 0;
};

// The text of a digit, as the board and the picker show it.
wxString digitText(int value);

#endif
