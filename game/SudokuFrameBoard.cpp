// Board drawing: the hover boxes, the selection bar, the board's digits with
// the pencil marks of empty cells, and the nine picker digits.

#include "SudokuFrame.h"

#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <vector>

#include "SudokuCell.h"
#include "TextStamp.h"

namespace {

// Indexes textStyle's table, in the same order.
enum Style { hintDigit, givenDigit, enteredDigit, pencilMark, pickerDigit, markedPickerDigit };

// Made once, on first use (fonts need the toolkit running), and kept with
// their rasterised digits: the board is painted twice a second and on every
// mouse move.
TextStamps& textStyle(Style style)
{
    static TextStamps styles[] = {
        {wxFont(wxFontInfo(18).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(200, 25, 25)},
        {wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(0, 0, 0)},
        {wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Light()), wxColour(85, 85, 85)},
        {wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(135, 135, 135)},
        {wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(135, 135, 135)},
        {wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(50, 50, 50)},
    };
    return styles[style];
}

// The digits' texts are made once too. Values outside 1..9 cannot occur
// but would still be drawn as numbers.
wxString digitText(int value)
{
    static const wxString digits[] = {wxT("0"), wxT("1"), wxT("2"), wxT("3"), wxT("4"),
                                      wxT("5"), wxT("6"), wxT("7"), wxT("8"), wxT("9")};
    return value >= 1 && value <= 9 ? digits[value] : wxString::Format(wxT("%d"), value);
}

// The pencil marks of a cell as one stamp for each pattern of marks, so that
// a cell's marks cost one copy rather than up to nine. Marks never overlap,
// so the stamp gives the pixels of drawing them one by one. A few dozen
// patterns are kept; a paint that shows more draws the others mark by mark
// rather than throw out stamps it is using.
class MarkPatterns
{
public:
    void startPaint() { ++paint; }

    // pattern: bit k set for the mark k + 1; (x, y) is the cell's corner.
    void draw(wxDC& dc, unsigned pattern, int x, int y)
    {
        TextStamps& marks = textStyle(pencilMark);
        if (!marks.stampsWork(dc))
            return drawOneByOne(dc, marks, pattern, x, y);
        Kept* slot = nullptr;
        for (Kept& k : kept)
            if (k.pattern == pattern)
                slot = &k;
        if (!slot) {
            if (kept.size() < capacity) {
                kept.push_back(Kept{pattern, makeStamp(marks, pattern), 0});
                slot = &kept.back();
            } else {
                for (Kept& k : kept)
                    if (k.lastPaint != paint)
                        slot = &k;
                if (!slot)
                    return drawOneByOne(dc, marks, pattern, x, y);
                *slot = Kept{pattern, makeStamp(marks, pattern), 0};
            }
        }
        slot->lastPaint = paint;
        dc.DrawBitmap(slot->stamp, x - margin, y - margin, false);
    }

private:
    static constexpr std::size_t capacity = 40;
    static constexpr int margin = 4; // the cell's size around it, for any ink outside

    static void drawOneByOne(wxDC& dc, TextStamps& marks, unsigned pattern, int x, int y)
    {
        for (int k = 0; k < 9; ++k)
            if (pattern & (1u << k))
                marks.draw(dc, digitText(k + 1), x + pencilMarkSudokuCellLookup[k].x,
                           y + pencilMarkSudokuCellLookup[k].y);
    }

    static wxBitmap makeStamp(const TextStamps& marks, unsigned pattern)
    {
        wxBitmap stamp;
        stamp.Create(cellLookup[0].width + 2 * margin, cellLookup[0].height + 2 * margin, 32);
        wxMemoryDC stampDC(stamp);
        stampDC.SetFont(marks.font());
        stampDC.SetTextForeground(marks.colour());
        for (int k = 0; k < 9; ++k)
            if (pattern & (1u << k))
                stampDC.DrawText(digitText(k + 1), margin + pencilMarkSudokuCellLookup[k].x,
                                 margin + pencilMarkSudokuCellLookup[k].y);
        stampDC.SelectObject(wxNullBitmap);
        return stamp;
    }

    struct Kept {
        unsigned pattern;
        wxBitmap stamp;
        unsigned long lastPaint;
    };
    std::vector<Kept> kept;
    unsigned long paint = 0;
};

MarkPatterns& markPatterns()
{
    static MarkPatterns patterns;
    return patterns;
}

// Reads a cell's entry without inserting one, as painting must change nothing.
int valueAt(const std::map<int, int>& cells, int key)
{
    const auto found = cells.find(key);
    return found == cells.end() ? 0 : found->second;
}

bool isMarkSet(const std::map<int, std::map<int, int>>& pencilMarks, int cell, int mark)
{
    const auto marks = pencilMarks.find(cell);
    return marks != pencilMarks.end() && valueAt(marks->second, mark) != 0;
}

} // namespace

void SudokuFrame::drawCellRollovers(wxMemoryDC& dc)
{
    if (cellRollover == -1)
        return;
    const SudokuCell& r = cellLookup[cellRollover];
    dc.DrawRectangle(r.x, r.y, r.width, r.height);
}

void SudokuFrame::drawSelectedCell(wxMemoryDC& dc)
{
    if (selectedCell == -1 || !selectedBlinkOn)
        return;
    const SudokuCell& r = cellLookup[selectedCell];
    dc.DrawLine(r.x + 10, r.y + 35, r.x + 30, r.y + 35);
    dc.DrawLine(r.x + 10, r.y + 36, r.x + 30, r.y + 36);
}

void SudokuFrame::drawCurrentSudoku(wxMemoryDC& dc)
{
    markPatterns().startPaint();
    for (int i = 0; i < 81; ++i) {
        const SudokuCell& r = cellLookup[i];
        const int value = valueAt(currentPuzzle, i);
        if (value != 0) {
            // Fractions of the cell, truncated: (x + 15, y + 10) for a digit,
            // (x + 14, y + 7) for the larger hint digit.
            if (i == hintCell) {
                textStyle(hintDigit).draw(dc, digitText(value), int(r.x + r.width / 2.8), int(r.y + r.height / 5.3));
            } else {
                textStyle(valueAt(givenPuzzle, i) != 0 ? givenDigit : enteredDigit)
                    .draw(dc, digitText(value), int(r.x + r.width / 2.6), int(r.y + r.height / 3.8));
            }
            continue;
        }
        const auto marks = pencilMarks.find(i);
        if (marks == pencilMarks.end())
            continue;
        unsigned pattern = 0;
        for (const auto& [k, set] : marks->second)
            if (set != 0 && k >= 0 && k < 9)
                pattern |= 1u << k;
        if (pattern != 0)
            markPatterns().draw(dc, pattern, r.x, r.y);
    }
    // The clock, drawn next, sets no colour of its own.
    dc.SetTextForeground(*wxBLACK);
}

void SudokuFrame::drawPencilRollovers(wxMemoryDC& dc)
{
    // Marks belong to a cell: with none selected the picker does nothing.
    if (paperRollover == -1 || selectedCell == -1)
        return;
    const SudokuCell& q = pencilMarkLookup[paperRollover];
    dc.DrawRectangle(q.x + 2, q.y + 2, q.width, q.height);
}

void SudokuFrame::drawCurrentPencilMarks(wxMemoryDC& dc)
{
    for (int j = 0; j < 9; ++j) {
        const SudokuCell& q = pencilMarkLookup[j];
        const bool marked = selectedCell != -1 && isMarkSet(pencilMarks, selectedCell, j);
        textStyle(marked ? markedPickerDigit : pickerDigit)
            .draw(dc, digitText(j + 1), int(q.x + q.width / 2.8), q.y + 3);
    }
}
