#ifndef GRIDMOOR_SUDOKUCANVAS_H
#define GRIDMOOR_SUDOKUCANVAS_H

#include <wx/window.h>

class SudokuFrame;

// The window the picture is painted on, covering the frame's client area.
// It exists so that a repaint can cover a few places: on GTK a frame's own
// paint always reports its whole client area as damaged, a child's paint
// only what was invalidated. Everything it receives goes to the frame: the
// paint to the frame's paint handler, mouse and key events through the
// frame's own event table, as if they had reached the frame itself.
class SudokuCanvas : public wxWindow
{
public:
    explicit SudokuCanvas(SudokuFrame* frame);

private:
    void forwardToFrame(wxEvent& event);

    SudokuFrame* frame; // the parent
};

#endif
