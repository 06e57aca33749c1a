// Board drawing: the hover boxes, the selection bar, the board's digits with
// the pencil marks of empty cells, and the nine picker digits.

#include "SudokuFrame.h"

#include <wx/colour.h>
#include <wx/font.h>

#include "SudokuCell.h"

namespace {

struct TextStyle {
    wxFont font;
    wxColour colour;
};

// Indexes textStyle's table, in the same order.
enum Style { hintDigit, givenDigit, enteredDigit, pencilMark, pickerDigit, markedPickerDigit };

// Made once, on first use (fonts need the toolkit running), and kept: the
// board is painted twice a second and on every mouse move.
const TextStyle& textStyle(Style style)
{
    static const TextStyle styles[] = {
        {wxFont(wxFontInfo(18).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(200, 25, 25)},
        {wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(0, 0, 0)},
        {wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Light()), wxColour(85, 85, 85)},
        {wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(135, 135, 135)},
        {wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(135, 135, 135)},
        {wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).Bold()), wxColour(50, 50, 50)},
    };
    return styles[style];
}

// The DC rebuilds its text renderer on every font or colour change, so runs
// of texts in one style change nothing after the first.
void useStyle(wxDC& dc, Style style)
{
    const TextStyle& wanted = textStyle(style);
    if (dc.GetTextForeground() != wanted.colour)
        dc.SetTextForeground(wanted.colour);
    if (!dc.GetFont().IsSameAs(wanted.font))
        dc.SetFont(wanted.font);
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

// The digits' texts are made once too. Values outside 1..9 cannot occur
// but would still be drawn as numbers.
wxString digitText(int value)
{
    static const wxString digits[] = {wxT("0"), wxT("1"), wxT("2"), wxT("3"), wxT("4"),
                                      wxT("5"), wxT("6"), wxT("7"), wxT("8"), wxT("9")};
    return value >= 1 && value <= 9 ? digits[value] : wxString::Format(wxT("%d"), value);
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
    for (int i = 0; i < 81; ++i) {
        const SudokuCell& r = cellLookup[i];
        const int value = valueAt(currentPuzzle, i);
        if (value != 0) {
            // Fractions of the cell, truncated: (x + 15, y + 10) for a digit,
            // (x + 14, y + 7) for the larger hint digit.
            if (i == hintCell) {
                useStyle(dc, hintDigit);
                dc.DrawText(digitText(value), int(r.x + r.width / 2.8), int(r.y + r.height / 5.3));
            } else {
                useStyle(dc, valueAt(givenPuzzle, i) != 0 ? givenDigit : enteredDigit);
                dc.DrawText(digitText(value), int(r.x + r.width / 2.6), int(r.y + r.height / 3.8));
            }
            continue;
        }
        const auto marks = pencilMarks.find(i);
        if (marks == pencilMarks.end())
            continue;
        for (int j = 0; j < 9; ++j) {
            if (valueAt(marks->second, j) == 0)
                continue;
            const SudokuCell& m = pencilMarkSudokuCellLookup[j];
            useStyle(dc, pencilMark);
            dc.DrawText(digitText(j + 1), r.x + m.x, r.y + m.y);
        }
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
        useStyle(dc, marked ? markedPickerDigit : pickerDigit);
        dc.DrawText(digitText(j + 1), int(q.x + q.width / 2.8), q.y + 3);
    }
}
