#ifndef GRIDMOOR_PROJECT2APP_H
#define GRIDMOOR_PROJECT2APP_H

#include <wx/app.h>

#include "Platform.h"

class Project2DlgApp : public wxApp
{
public:
    Project2DlgApp();
    bool OnInit() override;
    int OnExit() override;

private:
    // Held from the start to the end of the game's run.
    RunningMark runningMark;
};

wxDECLARE_APP(Project2DlgApp);

#endif
