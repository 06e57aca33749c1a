/*
 * Names the colours that the drawing code shares, as compile-time constants.
 */
#ifndef GRIDMOOR_ARTGEN_PALETTE_H
#define GRIDMOOR_ARTGEN_PALETTE_H

#include "Canvas.h"

namespace palette {

constexpr Rgb white(255, 255, 255);
constexpr Rgb black(0, 0, 0);
constexpr Rgb stripeDark(136, 159, 55);
constexpr Rgb stripeLight(152, 178, 62);
constexpr Rgb panelOutline(92, 110, 38); // darker than either stripe
constexpr Rgb frameGrey(109, 109, 109);
constexpr Rgb separatorGrey(160, 160, 160);
constexpr Rgb boardOutline(79, 79, 79);
constexpr Rgb innerLine(127, 127, 127);
constexpr Rgb cellTop(254, 254, 254);
constexpr Rgb cellBottom(205, 205, 205);
// Colours the plain upper half of the picker fields too, so their gradient must start from it.
constexpr Rgb pickerTop(220, 220, 220);
constexpr Rgb pickerBottom(170, 170, 170);
constexpr Rgb labelGrey(94, 94, 94);
constexpr Rgb captionGrey(78, 78, 78);
constexpr Rgb captionOrange(220, 155, 0);
constexpr Rgb warmCream(247, 250, 235);
constexpr Rgb warmOrange(237, 171, 98);
constexpr Rgb brandRed(206, 38, 32);
// The grid pictograms shade from this to brandRedDark, the window pictogram's squares from this to
// brandRed.
constexpr Rgb brandRedLight(232, 78, 62);
constexpr Rgb brandRedDark(164, 22, 20);

} // namespace palette

#endif
