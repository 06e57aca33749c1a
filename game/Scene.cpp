// What each paint shows, and the places a change of it repaints.

#include "Scene.h"

#include "ScreenLayout.h"
#include "SudokuCell.h"
#include "SudokuFrame.h"
#include "TextItems.h"
#include "TextStyles.h"

namespace {

// What a change of an entry's look repaints.
wxRect repaintOf(int entry)
{
    const SudokuCell& r = screenEntries[entry].repaint;
    return wxRect(r.x, r.y, r.width, r.height);
}

} // namespace

// A cell with no entry gives 0, and so does a mark whose stored value is 0; keys outside 0 to 8
// are dropped, which keeps the shift within the nine bits. Keys 0 and 4 set and 7 stored as 0 give
// 1 + 16 = 17.
unsigned markPattern(const SudokuFrame& frame, int cell)
{
    const auto marks = frame.pencilMarks.find(cell);
    if (marks == frame.pencilMarks.end())
        return 0;
    unsigned pattern = 0;
    for (const auto& [k, set] : marks->second)
        if (set != 0 && k >= 0 && k < 9)
            pattern |= 1u << k;
    return pattern;
}

// The hint test comes first, so the hinted cell keeps the hint style even if it is also among the
// givens. A stored given of 0 counts as no given.
int digitStyle(const SudokuFrame& frame, int cell)
{
    if (cell == frame.hintCell)
        return int(TextStyle::hintDigit);
    const auto given = frame.givenPuzzle.find(cell);
    return given != frame.givenPuzzle.end() && given->second != 0 ? int(TextStyle::givenDigit)
                                                                  : int(TextStyle::enteredDigit);
}

Screen shownScreen(const SudokuFrame& frame)
{
    return frame.isPaused ? Screen::paused : frame.isHelpShown ? Screen::help : Screen::game;
}

Scene Scene::of(const SudokuFrame& frame)
{
    Scene scene;
    scene.screen = shownScreen(frame);
    // The other fields keep their defaults here, so two paused scenes compare equal whatever the
    // clock or the pointer does meanwhile.
    if (scene.screen == Screen::paused)
        return scene;
    for (int i = 0; i < textItemCount; ++i)
        if (frame.*textItems[i].flag && textItems[i].onHelpPage == (scene.screen == Screen::help))
            scene.underlines |= 1u << i;
    if (scene.screen == Screen::help)
        return scene;

    for (int i = 0; i < 81; ++i) {
        Cell& cell = scene.cells[std::size_t(i)];
        const auto value = frame.currentPuzzle.find(i);
        cell.value = value == frame.currentPuzzle.end() ? 0 : value->second;
        // A digit hides the marks: leaving them 0 here means that a change of marks under a digit
        // repaints nothing in the grid.
        if (cell.value != 0)
            cell.style = digitStyle(frame, i);
        else
            cell.marks = markPattern(frame, i);
        cell.hovered = frame.cellRollover == i;
        cell.barShown = frame.selectedCell == i && frame.selectedBlinkOn;
    }
    // Without a selection the picker shows neither marks nor a hover box, even if paperRollover
    // still names a square.
    if (frame.selectedCell != -1) {
        scene.markedPickerDigits = markPattern(frame, frame.selectedCell);
        scene.pickerHover = frame.paperRollover;
    }
    scene.clock = frame.puzzleTimeText();
    scene.level = frame.currentLevel;
    return scene;
}

std::vector<wxRect> Scene::changedPlaces(const Scene& before, const Scene& after)
{
    // Scenes of different screens fill different fields, so comparing them item by item would miss
    // places.
    if (before.screen != after.screen)
        return {wxRect(0, 0, screenLayout::windowWidth, screenLayout::windowHeight)};
    std::vector<wxRect> places;
    for (int i = 0; i < 81; ++i)
        if (!(before.cells[std::size_t(i)] == after.cells[std::size_t(i)]))
            places.push_back(repaintOf(entryOf(EntryKind::cell, i)));
    for (int k = 0; k < 9; ++k) {
        const bool marked = (before.markedPickerDigits ^ after.markedPickerDigits) & (1u << k);
        // A hover moving from square 3 to 5 differs at both, so the old box is erased and the new
        // one drawn.
        const bool hover = (before.pickerHover == k) != (after.pickerHover == k);
        if (marked || hover)
            places.push_back(repaintOf(entryOf(EntryKind::pickerSquare, k)));
    }
    // Bit i comes from textItems[i] but is looked up as Item i, so both tables must keep the same
    // order.
    for (int i = 0; i < textItemCount; ++i)
        if ((before.underlines ^ after.underlines) & (1u << i))
            places.push_back(repaintOf(entryOf(EntryKind::item, i)));
    if (before.clock != after.clock)
        places.push_back(repaintOf(entryOf(EntryKind::clock)));
    if (before.level != after.level)
        places.push_back(repaintOf(entryOf(EntryKind::levelCaption)));
    return places;
}
