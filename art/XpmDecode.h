#ifndef GRIDMOOR_XPMDECODE_H
#define GRIDMOOR_XPMDECODE_H

#include <wx/bitmap.h>
#include <wx/image.h>

// Reads one of our XPM arrays, pixel for pixel what the toolkit's XPM reader
// makes of it, in a small fraction of the time. The arrays are ours
// (tools/artgen writes them): one or two characters a pixel and colours as
// "#RRGGBB" or "None". Anything else goes to the toolkit's general reader, so
// every array still reads correctly.
wxImage decodeXpm(const char* const* xpm);

// The same picture as wxBitmap(decodeXpm(xpm)), written straight into the
// bitmap's own pixels: a full-window image is then touched once, not twice.
wxBitmap decodeXpmBitmap(const char* const* xpm);

#endif
