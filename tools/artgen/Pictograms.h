#ifndef GRIDMOOR_ARTGEN_PICTOGRAMS_H
#define GRIDMOOR_ARTGEN_PICTOGRAMS_H

#include "Canvas.h"

#include <functional>

// Runs `draw` on a fresh w x h layer and lays it at (x, y), inside `allowed`.
void paintLayer(Canvas& canvas, int x, int y, int w, int h, const Box& allowed,
                const std::function<void(wxGraphicsContext&)>& draw);

// The Play pictogram: a red 3 x 3 grid, 43 px square. `cells` lists the nine
// cells row by row, a digit or a space.
constexpr int gridPictogramSize = 43;
void drawGridPictogram(Canvas& canvas, int x, int y, const char* cells, const Box& allowed);

// The window icon's 2 x 2 grid with its 3 and 4, size px square: 16 and 20
// (with pixel digits), or 24 and up.
void drawWindowPictogram(Canvas& canvas, int x, int y, int size, const Box& allowed);

void drawHelpDisc(Canvas& canvas, const Box& box);   // 14 x 14
void drawLightBulb(Canvas& canvas, const Box& box);  // 14 x 15
void drawPauseDisc(Canvas& canvas, const Box& box);  // 12 x 12
void drawResetArrow(Canvas& canvas, const Box& box); // 10 x 14
void drawMousePointer(Canvas& canvas, const Box& box);
void drawArrowKeys(Canvas& canvas, const Box& box);  // 79 x 57
void drawMiniPicker(Canvas& canvas, const Box& box); // 80 x 87

// The logo's globe: a sphere of diameter d carrying a small Sudoku grid.
void drawGlobe(Canvas& canvas, int x, int y, int d, const Box& allowed);

#endif
