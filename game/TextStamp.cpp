/*
 * Draws short texts and pencil mark patterns by copying ready-made transparent bitmaps, falling
 * back to ordinary text drawing where a copy would not give the same pixels. The first draw that
 * is not held back runs one comparison, and its result then decides the path for that font. Single
 * characters, the latest longer text and whole mark patterns are each kept in their own store.
 * MarkPatterns relies on the TextStamps passed to it for that decision, for font and colour, and
 * for the final copy. Its startPaint has to run before each paint, or stamps of earlier paints are
 * never given up.
 */
#include "TextStamp.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstring>

#include "Platform.h"
#include "SudokuCell.h"

wxBitmap makeStamp(const wxSize& logicalSize, double scale, const std::function<void(wxDC&)>& draw)
{
    wxBitmap stamp = newStampSurface(logicalSize, scale);
    wxMemoryDC stampDC;
    selectInDesignPixels(stampDC, stamp);
    draw(stampDC);
    // The bitmap has to be released from this DC before the caller can select it into another or
    // draw it.
    stampDC.SelectObject(wxNullBitmap);
    return stamp;
}

wxString digitText(int value)
{
    return value >= 0 && value <= 9 ? wxString(wxUniChar('0' + value)) : wxString::Format(wxT("%d"), value);
}

TextStamps::TextStamps(const wxFont& font, const wxColour& colour, double scale, bool useStamps)
    : textFont(font), textColour(colour), contentScale(scale), check(useStamps ? Check::notYet : Check::drawDirectly)
{}

// Only an undecided font can be held; one already checked, or set to draw directly, keeps its
// result. While held, stampsWork answers false without spending the check.
void TextStamps::holdStamps()
{
    if (check == Check::notYet)
        check = Check::held;
}

void TextStamps::allowStamps()
{
    if (check == Check::held)
        check = Check::notYet;
}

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

wxBitmap TextStamps::makeTextStamp(wxDC& dc, const wxString& text) const
{
    wxCoord width = 0, height = 0;
    // The font is passed in for measuring, so the picture's DC keeps the font it had.
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &textFont);
    // A text of 10 by 18 gets a surface of 18 by 26 with its corner at (4, 4); copyStamp takes the
    // same 4 off again.
    return makeStamp(wxSize(width + 2 * margin, height + 2 * margin), contentScale,
                     [&](wxDC& stampDC) { drawDirectly(stampDC, text, margin, margin); });
}

// Draws a digit both ways on a background whose channels differ, where
// colour antialiasing would show, and compares.
bool TextStamps::stampsMatchDrawing(wxDC& dc)
{
    const wxString probe = wxT("8");
    const wxBitmap stamp = makeTextStamp(dc, probe);
    wxImage ground(stamp.GetWidth(), stamp.GetHeight(), false);
    unsigned char* rgb = ground.GetData();
    for (int i = 0, n = ground.GetWidth() * ground.GetHeight(); i < n; ++i, rgb += 3) {
        rgb[0] = 137;
        rgb[1] = 151 + i % 7;
        rgb[2] = 203;
    }
    // Both copies start from the same ground, so a difference can come only from the way the digit
    // was drawn.
    wxBitmap drawn(ground, 24, contentScale), stamped(ground, 24, contentScale);
    {
        // The block ends the DCs before the bitmaps are converted, which releases both for
        // reading.
        wxMemoryDC drawnDC, stampedDC;
        selectInDesignPixels(drawnDC, drawn);
        drawDirectly(drawnDC, probe, margin, margin);
        selectInDesignPixels(stampedDC, stamped);
        drawScaledBitmap(stampedDC, stamp, 0, 0);
    }
    const wxImage a = drawn.ConvertToImage(), b = stamped.ConvertToImage();
    // Sizes are compared first, so memcmp stays inside both buffers. A single differing byte turns
    // stamps off for this font.
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), std::size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

bool TextStamps::stampsWork(wxDC& dc)
{
    if (check == Check::notYet)
        check = stampsMatchDrawing(dc) ? Check::stampsMatch : Check::drawDirectly;
    return check == Check::stampsMatch;
}

void TextStamps::copyStamp(wxDC& dc, const wxBitmap& stamp, int x, int y)
{
    drawScaledBitmap(dc, stamp, x - margin, y - margin);
    stamped = true;
}

void TextStamps::draw(wxDC& dc, const wxString& text, int x, int y)
{
    if (!stampsWork(dc))
        return drawDirectly(dc, text, x, y);

    const wxBitmap* stamp = nullptr;
    // The bound keeps the index inside the 128 kept stamps; other single characters take the path
    // for longer texts.
    if (text.length() == 1 && text[0] < 128) {
        wxBitmap& kept = characterStamps[text[0].GetValue()];
        if (!kept.IsOk())
            kept = makeTextStamp(dc, text);
        stamp = &kept;
    } else {
        // The clock's text changes every second tick, so the tick between reuses the stamp. IsOk
        // covers the first call, when there is no bitmap yet whatever the text.
        if (text != latestText || !latestStamp.IsOk()) {
            latestStamp = makeTextStamp(dc, text);
            latestText = text;
        }
        stamp = &latestStamp;
    }
    copyStamp(dc, *stamp, x, y);
}

void MarkPatterns::draw(wxDC& dc, TextStamps& marks, unsigned pattern, int x, int y)
{
    if (!marks.stampsWork(dc))
        return drawOneByOne(dc, marks, pattern, x, y);
    Kept* slot = nullptr;
    for (Kept& k : kept)
        if (k.pattern == pattern)
            slot = &k;
    if (!slot) {
        if (kept.size() < capacity) {
            kept.push_back(Kept{pattern, makePatternStamp(marks, pattern), 0});
            slot = &kept.back();
        } else {
            // Any stamp not used in the current paint may be replaced; with no break, the last
            // such one in the vector is taken, not the oldest.
            for (Kept& k : kept)
                if (k.lastPaint != paint)
                    slot = &k;
            // All 40 stamps already serve this paint, so a 41st pattern is drawn mark by mark.
            if (!slot)
                return drawOneByOne(dc, marks, pattern, x, y);
            *slot = Kept{pattern, makePatternStamp(marks, pattern), 0};
        }
    }
    // Marks the stamp as in use, which protects it from replacement until the next startPaint.
    slot->lastPaint = paint;
    marks.copyStamp(dc, slot->stamp, x, y);
}

void MarkPatterns::drawOneByOne(wxDC& dc, TextStamps& marks, unsigned pattern, int x, int y)
{
    // Pattern 5 has bits 0 and 2 set, so it draws the digits 1 and 3.
    for (int k = 0; k < 9; ++k)
        if (pattern & (1u << k))
            marks.draw(dc, digitText(k + 1), x + pencilMarkSudokuCellLookup[k].x, y + pencilMarkSudokuCellLookup[k].y);
}

// The cell's size with the stamps' margin around it, for any ink outside.
wxBitmap MarkPatterns::makePatternStamp(const TextStamps& marks, unsigned pattern)
{
    const int margin = TextStamps::margin;
    // Cell 0 gives the size for all, since one stamp is copied to whichever cell shows its
    // pattern.
    return makeStamp(wxSize(cellLookup[0].width + 2 * margin, cellLookup[0].height + 2 * margin), marks.scale(),
                     [&](wxDC& stampDC) {
                         stampDC.SetFont(marks.font());
                         stampDC.SetTextForeground(marks.colour());
                         for (int k = 0; k < 9; ++k)
                             if (pattern & (1u << k))
                                 stampDC.DrawText(digitText(k + 1), margin + pencilMarkSudokuCellLookup[k].x,
                                                  margin + pencilMarkSudokuCellLookup[k].y);
                     });
}
