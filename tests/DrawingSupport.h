#ifndef GRIDMOOR_DRAWINGSUPPORT_H
#define GRIDMOOR_DRAWINGSUPPORT_H

// Reading the game's drawing back from composed pictures: where ink lies and
// how it compares with the same drawing done here on the same background.
// Text is compared with text rendered here by the same fonts, so the checks
// follow whatever faces the system resolves the fonts to.

#include <functional>
#include <ostream>

#include <gtest/gtest.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "Artwork.h"
#include "TestSupport.h"

// A built-in PNG as the toolkit's own reader reads it, which the game's
// reading is held to.
wxImage toolkitPng(const EmbeddedPng& png);

// Bounding box of the pixels of picture that differ from background inside
// area; an empty rectangle when there are none.
wxRect inkBox(const wxImage& picture, const wxImage& background, const wxRect& area);
// Pixels inside area that differ between a and b.
long countDifferentPixels(const wxImage& a, const wxImage& b, const wxRect& area);
// Pixels that differ between a and b anywhere but inside hole.
long countDifferentPixelsOutside(const wxImage& a, const wxImage& b, const wxRect& hole);
// The darkest pixel (least R + G + B) inside area.
wxColour darkestPixel(const wxImage& image, const wxRect& area);

// background with draw() applied through a memory DC in its fresh state,
// drawing in design pixels whatever the bitmap's scale, as the paint handler
// hands it to the layers.
wxImage drawnOver(const wxBitmap& background, const std::function<void(wxDC&)>& draw);
// The game's face at a design size in points: bold, or light.
wxFont swissFont(double points, bool bold);
void drawText(wxDC& dc, const wxString& text, const wxFont& font, const wxColour& colour, int x, int y);

// DrawLine(x1, y, x2, y) of the DC's black pen with both ends drawn, as GTK
// draws it: the game's bar and underlines on every port.
void drawBlackRow(wxDC& dc, int x1, int x2, int y);

// Inside area, picture holds exactly what expected holds: first the ink's
// place (reported as boxes), then every pixel.
void expectSameDrawing(const wxImage& picture, const wxImage& expected, const wxImage& background, const wxRect& area);

// Changes two cells and the clock, composes only a region of two places
// round the cells, and checks that inside the region the picture is what
// composing the whole window gives and that outside it, the clock included,
// the canvas is as it was. At any scale.
void expectOnlyTheRegionComposed(SudokuFrame& frame);

// One frame for a whole suite, its timer stopped so that only tick() moves
// it, and reset before each test to an empty board with nothing hovered,
// selected or hinted, on the game screen at 00:00:00.
class DrawingTest : public testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static SudokuFrame* frame;
    static wxImage background; // the game screen's artwork
};

void PrintTo(const wxRect& rect, std::ostream* os);

#endif
