#ifndef GRIDMOOR_FLOORCOLOURS_H
#define GRIDMOOR_FLOORCOLOURS_H

#include <wx/colour.h>

// What each floor program's window shows once painted, as 0xRRGGBB; run-all.py
// hands the same values to the watcher.
constexpr unsigned startupFloorRgb = 0x336699;
constexpr unsigned idleFloorRgb = 0x996633;

inline wxColour colourOf(unsigned rgb)
{
    return wxColour(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

#endif
