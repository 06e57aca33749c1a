#ifndef GRIDMOOR_ARTGEN_BACKDROP_H
#define GRIDMOOR_ARTGEN_BACKDROP_H

#include "Canvas.h"

// The parts the game screen and the help page share: the green stripes, the
// framed top bar, the main panel and the warm corner at its lower right.
Canvas drawBackdrop(int scale);

// The top bar's inside and the panel's inside, where the pages draw.
extern const Box topBarInside;
extern const Box panelInside;

#endif
