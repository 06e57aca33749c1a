// Written by tools/artgen (make art); edit the tool, not this file.
#ifndef GRIDMOOR_SITELABELFIT_H
#define GRIDMOOR_SITELABELFIT_H

// The outline type's size, in device pixels, at which the visit-site
// label below fits its box on a screen of this scale, as measured with the
// art's fonts. Only a first try: the game confirms it with its own fonts.
namespace siteLabelFit {
inline constexpr char text[] = "Visit gridmoor.example!";
inline constexpr double scale = 2;
inline constexpr double px = 11.75;
} // namespace siteLabelFit

#endif
