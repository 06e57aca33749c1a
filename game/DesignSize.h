#ifndef GRIDMOOR_DESIGNSIZE_H
#define GRIDMOOR_DESIGNSIZE_H

// Sizes from the screen's layout in the toolkit's terms, in design pixels.

#include <wx/gdicmn.h>

#include "ScreenLayout.h"

// The whole picture, the window's client area and the canvas.
inline const wxSize designWindowSize(screenLayout::windowWidth, screenLayout::windowHeight);
// A level caption's picture, which fills its slot.
inline const wxSize captionSize(screenLayout::captionSlot.width, screenLayout::captionSlot.height);

#endif
