#ifndef GRIDMOOR_SCENE_H
#define GRIDMOOR_SCENE_H

// What one paint shows, item by item, read from the frame's state. Two
// scenes that differ name the places a repaint must cover; everything else
// on screen stays as it is.

#include <array>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ScreenEntries.h"

class SudokuFrame;

struct Scene {
    struct Cell {
        int value = 0;         // digit shown, 0 = none
        int style = 0;         // TextStyle of the digit
        unsigned marks = 0;    // pencil marks shown, bit k = digit k + 1
        bool hovered = false;  // the white hover box
        bool barShown = false; // the selection bar
        bool operator==(const Cell& o) const
        {
            return value == o.value && style == o.style && marks == o.marks && hovered == o.hovered &&
                   barShown == o.barShown;
        }
    };

    Screen screen = Screen::game;
    std::array<Cell, 81> cells;
    unsigned markedPickerDigits = 0; // bit k: picker digit k + 1 drawn dark
    int pickerHover = -1;            // picker square with the hover box, -1 = none
    unsigned underlines = 0;         // bit per underline of the screen shown
    wxString clock;
    int level = 0;

    bool operator==(const Scene& o) const
    {
        return screen == o.screen && cells == o.cells && markedPickerDigits == o.markedPickerDigits &&
               pickerHover == o.pickerHover && underlines == o.underlines && clock == o.clock && level == o.level;
    }
    bool operator!=(const Scene& o) const { return !(*this == o); }

    // What the frame's state puts on screen.
    static Scene of(const SudokuFrame& frame);
    // Logical rectangles whose picture differs between the two scenes.
    static std::vector<wxRect> changedPlaces(const Scene& before, const Scene& after);
};

// The pencil marks stored for a cell, bit k for the mark k + 1.
unsigned markPattern(const SudokuFrame& frame, int cell);

// The TextStyle of the digit in a cell that shows one.
int digitStyle(const SudokuFrame& frame, int cell);

// The screen the frame's state puts up.
Screen shownScreen(const SudokuFrame& frame);

#endif
