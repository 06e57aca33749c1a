#ifndef GRIDMOOR_TEXTITEMS_H
#define GRIDMOOR_TEXTITEMS_H

#include "SudokuCell.h"
#include "SudokuFrame.h"

// The ten text items that underline themselves under the pointer: the flag
// that hover tracking sets, the hot zone it tests (icon and label, both ends
// included) and the segment painting draws under the label only.
struct TextItem {
    bool SudokuFrame::*flag;
    bool onHelpPage; // otherwise on the game screen
    SudokuCell hotZone;
    int left, right, y; // the underline, both ends drawn
};

// A hot zone from x1 to x2 and y1 to y2, both ends included.
constexpr SudokuCell hotZone(int x1, int x2, int y1, int y2)
{
    return SudokuCell(x1, y1, x2 - x1, y2 - y1);
}

// Hint's zone stops one pixel short of Help's above it, so no two zones
// share a pixel. Back to Game's segment starts after the label's arrow.
inline constexpr TextItem textItems[] = {
    {&SudokuFrame::underlineVisitSite, false, hotZone(481, 625, 76, 94), 501, 625, 93},
    {&SudokuFrame::underlineHelp, false, hotZone(426, 472, 76, 94), 440, 471, 93},
    {&SudokuFrame::underlineHint, false, hotZone(426, 471, 111, 129), 442, 471, 127},
    {&SudokuFrame::underlinePause, false, hotZone(484, 534, 111, 129), 499, 534, 127},
    {&SudokuFrame::underlineReset, false, hotZone(548, 598, 111, 129), 563, 597, 127},
    {&SudokuFrame::underlineEasy, false, hotZone(95, 227, 13, 55), 147, 227, 46},
    {&SudokuFrame::underlineMedium, false, hotZone(240, 400, 13, 55), 287, 398, 46},
    {&SudokuFrame::underlineHard, false, hotZone(409, 543, 13, 55), 458, 543, 46},
    {&SudokuFrame::underlineBackToGame, true, hotZone(145, 289, 431, 454), 189, 284, 450},
    {&SudokuFrame::underlineCheckUpdates, true, hotZone(335, 483, 431, 454), 360, 482, 450},
};
inline constexpr int textItemCount = sizeof textItems / sizeof textItems[0];

#endif
