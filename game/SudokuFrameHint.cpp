// The hint: fill an empty cell, or on a full board correct a wrong one.

#include "SudokuFrame.h"

#include <cstdlib>

#include <wx/msgdlg.h>

namespace {

// Passes start at rand() % 80, so cell 80 is never a start, though every
// pass still visits all 81 cells.
constexpr int hintStartRange = 80;
constexpr int fillHighlightTicks = 10;
constexpr int correctionHighlightTicks = 40;

// First cell from start onwards, wrapping after 80, for which qualifies() holds; -1 if none.
template <typename Qualifies>
int firstCellFrom(int start, Qualifies qualifies)
{
    for (int n = 0; n < 81; ++n) {
        const int cell = (start + n) % 81;
        if (qualifies(cell))
            return cell;
    }
    return -1;
}

} // namespace

void SudokuFrame::calcHint()
{
    // Asked before any random value is used; only a plain Yes goes ahead, so
    // closing the box places no hint nobody asked for.
    if (showMessage(wxT("Are you sure you want a hint?"), wxT("Hint"), wxYES_NO, this) != wxYES)
        return;

    int cell =
        firstCellFrom(std::rand() % hintStartRange, [this](int i) { return currentPuzzle[i] == 0 && !isGiven(i); });
    int highlightTicks = fillHighlightTicks;
    if (cell < 0) {
        // Only a full board gets a correction.
        cell = firstCellFrom(std::rand() % hintStartRange, [this](int i) {
            return currentPuzzle[i] != 0 && !isGiven(i) && currentPuzzle[i] != solutionPuzzle[i];
        });
        highlightTicks = correctionHighlightTicks;
    }
    if (cell < 0) {
        showMessage(wxT("There are no cells to give you a hint!"), wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
        return;
    }

    currentPuzzle[cell] = solutionPuzzle[cell];
    hintCell = cell;
    hintCountdown = highlightTicks;
    // Before the check, so the hinted digit shows, highlighted, while the
    // check's box is open; after the highlight is set, or its end would find
    // nothing to repaint.
    refreshChanges();
    calcFinishedPuzzle();
}
