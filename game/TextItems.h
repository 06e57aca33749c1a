#ifndef GRIDMOOR_TEXTITEMS_H
#define GRIDMOOR_TEXTITEMS_H

#include "ScreenEntries.h"
#include "SudokuCell.h"
#include "SudokuFrame.h"

// The ten text items that underline themselves under the pointer, in
// Item's order: the flag that hover tracking sets, the hot zone it tests
// (icon and label, both ends included) and the segment painting draws under
// the label only. The places are the screen table's.
struct TextItem {
    bool SudokuFrame::*flag;
    bool onHelpPage; // otherwise on the game screen
    SudokuCell hotZone;
    int left, right, y; // the underline, both ends drawn
};

constexpr TextItem textItem(bool SudokuFrame::*flag, Item item)
{
    const ItemPlace& p = itemPlaces[int(item)];
    return {flag, p.screen == Screen::help, p.hotZone, p.left, p.right, p.y};
}

inline constexpr TextItem textItems[] = {
    textItem(&SudokuFrame::underlineVisitSite, Item::visitSite),
    textItem(&SudokuFrame::underlineHelp, Item::help),
    textItem(&SudokuFrame::underlineHint, Item::hint),
    textItem(&SudokuFrame::underlinePause, Item::pause),
    textItem(&SudokuFrame::underlineReset, Item::reset),
    textItem(&SudokuFrame::underlineEasy, Item::playEasy),
    textItem(&SudokuFrame::underlineMedium, Item::playMedium),
    textItem(&SudokuFrame::underlineHard, Item::playHard),
    textItem(&SudokuFrame::underlineBackToGame, Item::backToGame),
    textItem(&SudokuFrame::underlineCheckUpdates, Item::checkUpdates),
};
inline constexpr int textItemCount = sizeof textItems / sizeof textItems[0];
static_assert(textItemCount == itemCount, "a flag for every item");

#endif
