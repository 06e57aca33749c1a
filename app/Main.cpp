// The process entry point: the toolkit's own, running Project2DlgApp.
#include "Project2App.h"

wxIMPLEMENT_APP(Project2DlgApp);
