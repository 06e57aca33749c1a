// Message boxes: every question and notice of the game goes through here.

#include "SudokuFrame.h"

#include <utility>

#include <wx/msgdlg.h>

int SudokuFrame::showMessage(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    const bool wasAsking = std::exchange(isAsking, true);
    const int answer = wxMessageBox(message, caption, style, parent);
    isAsking = wasAsking;
    // GTK leaves the focus on the root window once the box is gone; without
    // it the frame gets no more key events.
    canvasWindow->SetFocus();
    return answer;
}
