#include "Project2App.h"

#include "Platform.h"
#include "SudokuFrame.h"

Project2DlgApp::Project2DlgApp()
{
    // Before the toolkit starts. On X11 the name becomes the windows'
    // WM_CLASS instance and on Wayland their app id, which desktop shells
    // match against the menu entry's file name to show its icon and name.
    nameProgramForDesktop();
}

bool Project2DlgApp::OnInit()
{
    // The toolkit's own boxes (a browser that would not start) carry this name,
    // and wxGTK gives it to each window as its WM_CLASS class, the one the menu
    // entry's StartupWMClass names.
    SetAppDisplayName(wxT("Gridmoor"));
    // The command line is deliberately not read: arguments change nothing.
    SudokuFrame* frame = newGameFrame();
    SetTopWindow(frame);
    frame->Show(true);
    // The canvas holds the keyboard for the frame.
    frame->canvasWindow->SetFocus();
    return true;
}

int Project2DlgApp::OnExit()
{
    return 0;
}
