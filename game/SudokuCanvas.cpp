#include "SudokuCanvas.h"

#include "DesignSize.h"
#include "Platform.h"
#include "SudokuFrame.h"

#include <wx/event.h>

SudokuCanvas::SudokuCanvas(SudokuFrame* frame)
    : wxWindow(frame, wxID_ANY, wxPoint(0, 0), frame->FromDIP(designWindowSize), wxWANTS_CHARS | wxBORDER_NONE),
      frame(frame)
{
    // Every paint covers what it repaints; nothing needs erasing first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // It holds the keyboard for the frame.
    SetCanFocus(true);
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) { this->frame->SudokuFramePaint(event); });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        forwardToFrame(event);
        if (isSystemKey(event))
            event.Skip();
    });
    const auto forwardMouse = [this](wxMouseEvent& event) { forwardToFrame(event); };
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                             wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK,
                             wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, forwardMouse);
}

// The canvas lies at the client origin, so positions need no translation
// but from the window's units to design pixels (not the same on Windows).
void SudokuCanvas::forwardToFrame(wxEvent& event)
{
    if (auto* mouse = dynamic_cast<wxMouseEvent*>(&event))
        mouse->SetPosition(designPoint(*this, mouse->GetPosition()));
    event.SetEventObject(frame);
    event.SetId(frame->GetId());
    frame->ProcessWindowEvent(event);
}
