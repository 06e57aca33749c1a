#include "Project2App.h"

#include "SudokuFrame.h"

bool Project2DlgApp::OnInit()
{
    // The command line is deliberately not read: arguments change nothing.
    SudokuFrame* frame = newGameFrame();
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

int Project2DlgApp::OnExit()
{
    return 0;
}
