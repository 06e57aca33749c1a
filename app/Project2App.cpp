#include "Project2App.h"

#include "SudokuFrame.h"

bool Project2DlgApp::OnInit()
{
    // The toolkit's own boxes (a browser that would not start) carry this name.
    SetAppDisplayName(wxT("Gridmoor"));
    // The command line is deliberately not read: arguments change nothing.
    SudokuFrame* frame = newGameFrame();
    SetTopWindow(frame);
    frame->Show(true);
    // The window has no child to hold the keyboard; it must take it itself.
    frame->SetFocus();
    return true;
}

int Project2DlgApp::OnExit()
{
    return 0;
}
