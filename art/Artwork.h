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

// All seven by a short name, for checking and timing every image in turn.
struct NamedArtwork {
    const char* name;
    const char* const* xpm;
};
inline constexpr NamedArtwork allArtwork[] = {
    {"bg", proper_bg_xpm},
    {"paused-bg", paused_bg_xpm},
    {"help", help_xpm},
    {"easy-level", easy_level_xpm},
    {"medium-level", medium_level_xpm},
    {"hard-level", hard_level_xpm},
    {"icon", icon_xpm},
};

#endif
