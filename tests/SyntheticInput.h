#ifndef GRIDMOOR_SYNTHETICINPUT_H
#define GRIDMOOR_SYNTHETICINPUT_H

// Input delivered through a window's own event table, as the toolkit would
// deliver it: for the tests and for the benchmarks that play the game.

#include <wx/event.h>
#include <wx/window.h>

bool sendMouse(wxWindow& window, wxEventType type, int x, int y);
bool sendKey(wxWindow& window, int keyCode);

#endif
