#ifndef GRIDMOOR_DCHELPERS_H
#define GRIDMOOR_DCHELPERS_H

// Lines and boxes that cover whole device pixels at every scale.

#include <wx/dc.h>

// DrawLine(x1, y, x2, y) with the DC's black one-pixel pen, and
// DrawRectangle(x, y, width, height) with that pen and the white brush. At
// scale 1 they are those very calls; above it the toolkit centres a line
// half a device pixel off its logical pixel, so there they fill whole
// device pixels instead, each logical pixel exactly.
void drawRow(wxDC& dc, int x1, int x2, int y);
void drawBox(wxDC& dc, int x, int y, int width, int height);

#endif
