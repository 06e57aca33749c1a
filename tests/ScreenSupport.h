#ifndef GRIDMOOR_SCREENSUPPORT_H
#define GRIDMOOR_SCREENSUPPORT_H

// Reading what the display server shows. Only the tests built into
// gridmoor_screen_tests have it: they run on a display of their own, where
// no window of a test running beside them can cover theirs.

#include <wx/image.h>
#include <wx/window.h>

// The window's client area as the display server holds it now.
wxImage grabScreen(wxWindow& window);

#endif
