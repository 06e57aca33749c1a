// Board drawing: the hover boxes, the selection bar, the board's digits with
// the pencil marks of empty cells, and the nine picker digits.

#include "SudokuFrame.h"

#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include "DcHelpers.h"
#include "FrameDrawState.h"
#include "SudokuCell.h"
#include "TextStamp.h"

namespace {

// Reads a cell's entry without inserting one, as painting must change nothing.
int valueAt(const std::map<int, int>& cells, int key)
{
    const auto found = cells.find(key);
    return found == cells.end() ? 0 : found->second;
}

} // namespace

void SudokuFrame::drawCellRollovers(wxMemoryDC& dc)
{
    if (cellRollover == -1)
        return;
    const SudokuCell& r = cellLookup[cellRollover];
    drawBox(dc, r.x, r.y, r.width, r.height);
}

void SudokuFrame::drawSelectedCell(wxMemoryDC& dc)
{
    if (selectedCell == -1 || !selectedBlinkOn)
        return;
    const SudokuCell& r = cellLookup[selectedCell];
    drawRow(dc, r.x + 10, r.x + 30, r.y + 35);
    drawRow(dc, r.x + 10, r.x + 30, r.y + 36);
}

void SudokuFrame::drawCurrentSudoku(wxMemoryDC& dc)
{
    FrameDrawState& state = paintState();
    MarkPatterns& markPatterns = state.markPatterns();
    markPatterns.startPaint();
    for (int i = 0; i < 81; ++i) {
        const SudokuCell& r = cellLookup[i];
        const int value = valueAt(currentPuzzle, i);
        if (value != 0) {
            // Fractions of the cell, truncated: (x + 15, y + 10) for a digit,
            // (x + 14, y + 7) for the larger hint digit.
            const auto style = TextStyle(digitStyle(*this, i));
            if (style == TextStyle::hintDigit)
                state.style(style).draw(dc, digitText(value), int(r.x + r.width / 2.8), int(r.y + r.height / 5.3));
            else
                state.style(style).draw(dc, digitText(value), int(r.x + r.width / 2.6), int(r.y + r.height / 3.8));
            continue;
        }
        const unsigned pattern = markPattern(*this, i);
        if (pattern != 0)
            markPatterns.draw(dc, state.style(TextStyle::pencilMark), pattern, r.x, r.y);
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
    drawBox(dc, q.x + 2, q.y + 2, q.width, q.height);
}

void SudokuFrame::drawCurrentPencilMarks(wxMemoryDC& dc)
{
    const unsigned marked = selectedCell != -1 ? markPattern(*this, selectedCell) : 0;
    for (int j = 0; j < 9; ++j) {
        const SudokuCell& q = pencilMarkLookup[j];
        paintState()
            .style(marked & (1u << j) ? TextStyle::markedPickerDigit : TextStyle::pickerDigit)
            .draw(dc, digitText(j + 1), int(q.x + q.width / 2.8), q.y + 3);
    }
}
