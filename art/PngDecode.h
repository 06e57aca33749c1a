#ifndef GRIDMOOR_PNGDECODE_H
#define GRIDMOOR_PNGDECODE_H

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "Artwork.h"
#include "PixelRows.h"

// The built-in PNG artwork read by libpng, the library the toolkit's own
// PNG reader uses, with the same pixels; but written straight into the rows
// a caller gives, in their layout, with no image in between.

// The picture's size; (0, 0) where the data is no PNG.
wxSize pngSize(const EmbeddedPng& png);

// Decodes into rows of the picture's size. False, with the rows partly
// written, where the data does not decode or the sizes differ.
bool decodePngInto(const EmbeddedPng& png, const PixelRows& into);

// The picture as an image; invalid where it does not decode.
wxImage decodePng(const EmbeddedPng& png);

#endif
