#include "Project2App.h"

#include "SudokuFrame.h"

bool Project2DlgApp::OnInit()
{
    // The command line is deliberately not read: arguments change nothing.
    SudokuFrame* frame = new SudokuFrame(nullptr, 1, wxT("Gridmoor"), wxDefaultPosition, wxDefaultSize,
                                         wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

int Project2DlgApp::OnExit()
{
    return 0;
}
