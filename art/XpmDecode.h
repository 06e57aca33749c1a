#ifndef GRIDMOOR_XPMDECODE_H
#define GRIDMOOR_XPMDECODE_H

#include <wx/image.h>

#include "PixelRows.h"

// Reads one of our XPM arrays, pixel for pixel what the toolkit's XPM reader
// makes of it, in a small fraction of the time. The arrays are ours
// (tools/artgen writes them): one or two characters a pixel and colours as
// "#RRGGBB" or "None". Anything else goes to the toolkit's general reader, so
// every array still reads correctly.
wxImage decodeXpm(const char* const* xpm);

// The size an array's header gives; (0, 0) where it gives none.
wxSize xpmSize(const char* const* xpm);

// Writes one of our arrays without a transparent colour straight into rows
// of its size. False, with the rows partly written, for anything else: a
// caller then reads the array another way.
bool decodeXpmInto(const char* const* xpm, const PixelRows& into);

#endif
