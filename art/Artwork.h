#ifndef GRIDMOOR_ARTWORK_H
#define GRIDMOOR_ARTWORK_H

#include <cstddef>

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

// A PNG file built into the program.
struct EmbeddedPng {
    const unsigned char* data;
    std::size_t size;
};
// The whole-window pictures and level captions drawn for 2x screens.
extern const EmbeddedPng bg_2x_png, paused_bg_2x_png, help_2x_png, easy_level_2x_png, medium_level_2x_png,
    hard_level_2x_png;
// The window icon at 16, 32, 48, 64, 128 and 256 px, smallest first.
extern const EmbeddedPng windowIconPngs[6];

#endif
