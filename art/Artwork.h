#ifndef GRIDMOOR_ARTWORK_H
#define GRIDMOOR_ARTWORK_H

// The game's seven images as XPM arrays, drawn by tools/artgen and committed
// as generated. The extern declarations give the arrays external linkage.
extern const char* const proper_bg_xpm[];
extern const char* const paused_bg_xpm[];
extern const char* const help_xpm[];
extern const char* const easy_level_xpm[];
extern const char* const medium_level_xpm[];
extern const char* const hard_level_xpm[];
extern const char* const icon_xpm[];

#endif
