#ifndef GRIDMOOR_PROJECT2APP_H
#define GRIDMOOR_PROJECT2APP_H

#include <wx/app.h>

class Project2DlgApp : public wxApp
{
public:
    Project2DlgApp();
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(Project2DlgApp);

#endif
