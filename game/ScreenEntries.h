#ifndef GRIDMOOR_SCREENENTRIES_H
#define GRIDMOOR_SCREENENTRIES_H

// Every place of the screen that a player reads or acts on, in one table:
// what it is, the screen it belongs to, where it lies and what a change of
// its look repaints. Repainting, hit testing and screen readers all read
// it. Plain constexpr C++, like the layout tables it is made from.

#include "SudokuCell.h"

// Which whole-window picture is up. Pause wins over the help page.
enum class Screen { game, help, paused };

// The ten text items, icon and label, that underline under the pointer.
enum class Item { visitSite, help, hint, pause, reset, playEasy, playMedium, playHard, backToGame, checkUpdates };
inline constexpr int itemCount = 10;

// A text item's hot zone (icon and label, both ends included) and the
// underline drawn under its label only, both ends drawn.
struct ItemPlace {
    Screen screen;
    SudokuCell hotZone;
    int left, right, y;
};

// A hot zone from x1 to x2 and y1 to y2, both ends included.
constexpr SudokuCell hotZone(int x1, int x2, int y1, int y2)
{
    return SudokuCell(x1, y1, x2 - x1, y2 - y1);
}

// In Item's order. Hint's zone stops one pixel short of Help's above it, so
// no two zones share a pixel. Back to Game's segment starts after the
// label's arrow.
inline constexpr ItemPlace itemPlaces[itemCount] = {
    {Screen::game, hotZone(481, 625, 76, 94), 501, 625, 93},
    {Screen::game, hotZone(426, 472, 76, 94), 440, 471, 93},
    {Screen::game, hotZone(426, 471, 111, 129), 442, 471, 127},
    {Screen::game, hotZone(484, 534, 111, 129), 499, 534, 127},
    {Screen::game, hotZone(548, 598, 111, 129), 563, 597, 127},
    {Screen::game, hotZone(95, 227, 13, 55), 147, 227, 46},
    {Screen::game, hotZone(240, 400, 13, 55), 287, 398, 46},
    {Screen::game, hotZone(409, 543, 13, 55), 458, 543, 46},
    {Screen::help, hotZone(145, 289, 431, 454), 189, 284, 450},
    {Screen::help, hotZone(335, 483, 431, 454), 360, 482, 450},
};

enum class EntryKind {
    cell,         // index 0..80, row-major
    pickerSquare, // index 0..8, the square of digit index + 1
    item,         // index an Item
    levelCaption,
    clock,
    pausedNotice, // the paused screen's notice; any press goes on
    helpText,     // the help page's explanations
};

struct ScreenEntry {
    EntryKind kind = EntryKind::cell;
    int index = 0;
    Screen screen = Screen::game; // the screen that shows it
    SudokuCell place;             // what it covers, in design pixels
    SudokuCell repaint;           // what a change of its look repaints, with room for ink that strays
};

namespace screenEntryTable {

constexpr SudokuCell grown(const SudokuCell& r, int by)
{
    return SudokuCell(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
}

inline constexpr SudokuCell wholeWindow(0, 0, 640, 480);

constexpr ScreenEntry cellEntry(int i)
{
    return {EntryKind::cell, i, Screen::game, cellLookup[i], grown(cellLookup[i], 2)};
}

// The hover box sits 2 pixels right of and below the square.
constexpr ScreenEntry pickerEntry(int k)
{
    const SudokuCell& q = pencilMarkLookup[k];
    return {EntryKind::pickerSquare, k, Screen::game, q, grown(SudokuCell(q.x, q.y, q.width + 3, q.height + 3), 3)};
}

// A change of an item's look is its underline coming or going.
constexpr ScreenEntry itemEntry(int i)
{
    const ItemPlace& p = itemPlaces[i];
    return {EntryKind::item, i, p.screen, p.hotZone, grown(SudokuCell(p.left, p.y, p.right - p.left + 1, 1), 1)};
}

struct Table {
    ScreenEntry entries[81 + 9 + itemCount + 4];
    constexpr Table() : entries()
    {
        int n = 0;
        for (int i = 0; i < 81; ++i)
            entries[n++] = cellEntry(i);
        for (int k = 0; k < 9; ++k)
            entries[n++] = pickerEntry(k);
        for (int i = 0; i < itemCount; ++i)
            entries[n++] = itemEntry(i);
        const SudokuCell captionSlot(473, 148, 110, 17), timeBox(445, 366, 150, 62);
        entries[n++] = {EntryKind::levelCaption, 0, Screen::game, captionSlot, captionSlot};
        entries[n++] = {EntryKind::clock, 0, Screen::game, timeBox, timeBox};
        // The notice box, and the panel where the explanations stand; a change
        // of screen repaints everything anyway.
        entries[n++] = {EntryKind::pausedNotice, 0, Screen::paused, SudokuCell(217, 129, 218, 142), wholeWindow};
        entries[n++] = {EntryKind::helpText, 0, Screen::help, SudokuCell(144, 96, 474, 286), wholeWindow};
    }
};

} // namespace screenEntryTable

inline constexpr screenEntryTable::Table screenEntryStore{};
inline constexpr const ScreenEntry (&screenEntries)[81 + 9 + itemCount + 4] = screenEntryStore.entries;
inline constexpr int screenEntryCount = sizeof screenEntries / sizeof screenEntries[0];

// Where each kind starts in the table.
constexpr int entryOf(EntryKind kind, int index = 0)
{
    switch (kind) {
    case EntryKind::cell: return index;
    case EntryKind::pickerSquare: return 81 + index;
    case EntryKind::item: return 90 + index;
    case EntryKind::levelCaption: return 90 + itemCount;
    case EntryKind::clock: return 91 + itemCount;
    case EntryKind::pausedNotice: return 92 + itemCount;
    case EntryKind::helpText: return 93 + itemCount;
    }
    return -1;
}
constexpr int entryOf(Item item)
{
    return entryOf(EntryKind::item, int(item));
}

// The index within its kind of the first entry of that kind whose place
// holds the point, both ends included, or -1.
constexpr int findEntryAt(EntryKind kind, int px, int py)
{
    for (const ScreenEntry& e : screenEntries)
        if (e.kind == kind && cellContains(e.place, px, py))
            return e.index;
    return -1;
}

static_assert(screenEntries[entryOf(EntryKind::cell, 80)].place.x == cellLookup[80].x, "the cells come first");
static_assert(screenEntries[entryOf(EntryKind::pickerSquare, 8)].index == 8, "then the picker");
static_assert(screenEntries[entryOf(Item::checkUpdates)].index == int(Item::checkUpdates), "then the items");
static_assert(screenEntries[entryOf(EntryKind::levelCaption)].kind == EntryKind::levelCaption, "then the rest");
static_assert(screenEntries[entryOf(EntryKind::helpText)].kind == EntryKind::helpText, "the help text ends it");

#endif
