#ifndef GRIDMOOR_SCREENLAYOUT_H
#define GRIDMOOR_SCREENLAYOUT_H

// Where things stand on the 640 x 480 screen, in design pixels: the places
// the artwork draws and the game paints, hit-tests and reads out. The art
// tool, the game and the benchmarks include this; scripts read the same
// figures from the build's screen-layout.json (ScreenLayoutJson.cpp).
// Plain constexpr C++, so that a host tool of one file can include it.

namespace screenLayout {

// x, y of the top-left pixel and the size; the last column is x + width - 1.
struct Place {
    int x, y, width, height;
};

inline constexpr int windowWidth = 640, windowHeight = 480;

// The board's 40 px cells step 44 across and 43 down, the same across block
// boundaries: the artwork paints the block lines darker in the same gaps
// rather than widening them.
inline constexpr int cellLeft = 19, cellTop = 76, cellSize = 40, cellStepX = 44, cellStepY = 43;
// Cell i is row i / 9, column i % 9.
constexpr Place boardCell(int i)
{
    return Place{cellLeft + cellStepX * (i % 9), cellTop + cellStepY * (i / 9), cellSize, cellSize};
}

// The pencil-mark picker's squares, 3 x 3; square k stands for digit k + 1.
inline constexpr int pickerLeft = 468, pickerTop = 217, pickerStep = 35, pickerSize = 25;
constexpr Place pickerSquare(int k)
{
    return Place{pickerLeft + pickerStep * (k % 3), pickerTop + pickerStep * (k / 3), pickerSize, pickerSize};
}

// Where the small pencil digit k + 1 sits, relative to a cell's top-left.
constexpr Place pencilDigitSpot(int k)
{
    return Place{7 + 10 * (k % 3), 3 + 10 * (k / 3), 10, 10};
}

// The clock's framed box: the only place the game screen changes while
// nobody touches it.
inline constexpr Place timeBox{445, 366, 150, 62};
// The blank slot the level caption pictures are drawn into.
inline constexpr Place captionSlot{473, 148, 110, 17};
// The visit-site label's box: left blank by the artwork, drawn by the game.
inline constexpr Place siteLabel{501, 80, 122, 8};
// The paused screen's notice.
inline constexpr Place pausedNotice{217, 129, 218, 142};
// The help page's explanations; their lines start at its left column.
inline constexpr Place helpText{144, 96, 474, 286};

// A text item (icon and label): the zone that answers to the pointer, from
// x1 to x2 and y1 to y2, and the underline drawn under the label alone, from
// left to right on row y; all ends included.
struct ItemPlace {
    int x1, x2, y1, y2;
    int left, right, y;
};

// Hint's zone stops one pixel short of Help's above it, so no two zones
// share a pixel. Back to Game's underline starts after the label's arrow.
inline constexpr ItemPlace visitSite{481, 625, 76, 94, 501, 625, 93};
inline constexpr ItemPlace help{426, 472, 76, 94, 440, 471, 93};
inline constexpr ItemPlace hint{426, 471, 111, 129, 442, 471, 127};
inline constexpr ItemPlace pause{484, 534, 111, 129, 499, 534, 127};
inline constexpr ItemPlace reset{548, 598, 111, 129, 563, 597, 127};
inline constexpr ItemPlace playEasy{95, 227, 13, 55, 147, 227, 46};
inline constexpr ItemPlace playMedium{240, 400, 13, 55, 287, 398, 46};
inline constexpr ItemPlace playHard{409, 543, 13, 55, 458, 543, 46};
inline constexpr ItemPlace backToGame{145, 289, 431, 454, 189, 284, 450};
inline constexpr ItemPlace checkUpdates{335, 483, 431, 454, 360, 482, 450};

} // namespace screenLayout

#endif
