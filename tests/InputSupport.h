#ifndef GRIDMOOR_INPUTSUPPORT_H
#define GRIDMOOR_INPUTSUPPORT_H

// Helpers for the input tests: pointer moves and presses through the frame's
// event table, givens arranged at will, and the hover state in one string.

#include <initializer_list>
#include <string>

#include <wx/cursor.h>

#include "GameFixture.h"
#include "SudokuCell.h"
#include "TextItemSupport.h"

class InputTest : public GameTest
{
protected:
    void moveTo(int x, int y) { sendMouse(*frame, wxEVT_MOTION, x, y); }
    // The press carries a position far from everything: only the last
    // motion may count.
    void press() { sendMouse(*frame, wxEVT_LEFT_DOWN, 639, 479); }
    void pressAt(int x, int y)
    {
        moveTo(x, y);
        press();
    }

    static wxPoint cellCentre(int cell) { return {cellLookup[cell].x + 20, cellLookup[cell].y + 20}; }
    static wxPoint pickerCentre(int k) { return {pencilMarkLookup[k].x + 12, pencilMarkLookup[k].y + 12}; }
    void pressCell(int cell) { pressAt(cellCentre(cell).x, cellCentre(cell).y); }
    void pressPicker(int k) { pressAt(pickerCentre(k).x, pickerCentre(k).y); }

    // Makes exactly the listed cells givens (holding their solution digit)
    // and empties every other cell.
    void setGivens(std::initializer_list<int> givens)
    {
        for (int i = 0; i < 81; ++i) {
            frame->givenPuzzle[i] = 0;
            frame->currentPuzzle[i] = 0;
        }
        for (int cell : givens)
            frame->givenPuzzle[cell] = frame->currentPuzzle[cell] = frame->solutionPuzzle[cell];
    }

    std::string flagsSet() const { return underlinesSet(*frame); }

    // GDK on X11 hands out one shared cursor object per stock shape, and
    // Windows one shared handle per system cursor, so the shape the frame
    // shows is known by identity.
    static const void* nativeCursor(const wxCursor& cursor)
    {
#if defined(__WXMSW__)
        return cursor.GetHCURSOR();
#else
        return cursor.GetCursor();
#endif
    }
    bool showsCursor(wxStockCursor shape) const
    {
        return frame->GetCursor().IsOk() && nativeCursor(frame->GetCursor()) == nativeCursor(wxCursor(shape));
    }
};

#endif
