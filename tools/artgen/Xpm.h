#ifndef GRIDMOOR_ARTGEN_XPM_H
#define GRIDMOOR_ARTGEN_XPM_H

#include "Canvas.h"

#include <string>

// Writes the canvas as an XPM C array named `name`, without `static` so that
// the art library can export it. With declareNone the first colour is a
// transparent one that no pixel uses (the window icon wants it declared).
// Returns the number of colours written, None included.
int writeXpm(const std::string& path, const std::string& name, const Canvas& canvas, bool declareNone = false);

#endif
