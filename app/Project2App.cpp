#include "Project2App.h"

#include "SudokuFrame.h"

#include <glib.h>

Project2DlgApp::Project2DlgApp()
{
    // GTK names the program after argv[0] unless it is named before the
    // toolkit starts. That name becomes the windows' WM_CLASS instance on X11
    // and their app id on Wayland, which desktop shells match against the menu
    // entry's file name to show its icon and name for the window.
    g_set_prgname("example.gridmoor.Gridmoor");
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
