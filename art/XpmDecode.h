#ifndef GRIDMOOR_XPMDECODE_H
#define GRIDMOOR_XPMDECODE_H

#include <cstddef>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "PixelRows.h"

// Reads one of our XPM arrays, pixel for pixel what the toolkit's XPM reader
// makes of it, in a small fraction of the time. The arrays are ours
// (tools/artgen writes them): one or two characters a pixel and colours as
// "#RRGGBB" or "None". Anything else goes to the toolkit's general reader, so
// every array still reads correctly.
wxImage decodeXpm(const char* const* xpm);

// Called with a bitmap's pixel buffer before they are written, to prepare its
// fresh pages.
using FreshPagesHint = void (*)(unsigned char* first, std::size_t bytes);

// The same picture as wxBitmap(decodeXpm(xpm)), written straight into the
// bitmap's own pixels: a full-window image is then touched once, not twice.
wxBitmap decodeXpmBitmap(const char* const* xpm, FreshPagesHint beforeWriting = nullptr);

// The size an array's header gives; (0, 0) where it gives none.
wxSize xpmSize(const char* const* xpm);

// Writes one of our arrays without a transparent colour straight into rows
// of its size. False, with the rows partly written, for anything else: a
// caller then reads the array another way.
bool decodeXpmInto(const char* const* xpm, const PixelRows& into);

#endif
