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

constexpr ItemPlace itemPlace(Screen screen, const screenLayout::ItemPlace& p)
{
    return {screen, SudokuCell(p.x1, p.y1, p.x2 - p.x1, p.y2 - p.y1), p.left, p.right, p.y};
}

// In Item's order.
inline constexpr ItemPlace itemPlaces[itemCount] = {
    itemPlace(Screen::game, screenLayout::visitSite),  itemPlace(Screen::game, screenLayout::help),
    itemPlace(Screen::game, screenLayout::hint),       itemPlace(Screen::game, screenLayout::pause),
    itemPlace(Screen::game, screenLayout::reset),      itemPlace(Screen::game, screenLayout::playEasy),
    itemPlace(Screen::game, screenLayout::playMedium), itemPlace(Screen::game, screenLayout::playHard),
    itemPlace(Screen::help, screenLayout::backToGame), itemPlace(Screen::help, screenLayout::checkUpdates),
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

inline constexpr SudokuCell wholeWindow(0, 0, screenLayout::windowWidth, screenLayout::windowHeight);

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
        const SudokuCell captionSlot(screenLayout::captionSlot), timeBox(screenLayout::timeBox);
        entries[n++] = {EntryKind::levelCaption, 0, Screen::game, captionSlot, captionSlot};
        entries[n++] = {EntryKind::clock, 0, Screen::game, timeBox, timeBox};
        // A change of screen repaints everything anyway.
        entries[n++] = {EntryKind::pausedNotice, 0, Screen::paused, SudokuCell(screenLayout::pausedNotice),
                        wholeWindow};
        entries[n++] = {EntryKind::helpText, 0, Screen::help, SudokuCell(screenLayout::helpText), wholeWindow};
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
