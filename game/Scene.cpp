// What each paint shows, and the places a change of it repaints.

#include "Scene.h"

#include "SudokuCell.h"
#include "SudokuFrame.h"
#include "TextItems.h"
#include "TextStyles.h"

namespace {

// Every place that can show something of its own, with room for ink that
// strays a pixel or two past it: repainting more than changed costs little,
// less would leave a trace.
wxRect cellPlace(int cell)
{
    const SudokuCell& r = cellLookup[cell];
    return wxRect(r.x, r.y, r.width, r.height).Inflate(2);
}

// The hover box sits 2 pixels right of and below the square.
wxRect pickerPlace(int square)
{
    const SudokuCell& q = pencilMarkLookup[square];
    return wxRect(q.x, q.y, q.width + 3, q.height + 3).Inflate(3);
}

const wxRect clockPlace(445, 366, 150, 62); // the time box
const wxRect levelPlace(473, 148, 110, 17); // the caption slot
const wxRect wholeWindow(0, 0, 640, 480);

} // namespace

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

int digitStyle(const SudokuFrame& frame, int cell)
{
    if (cell == frame.hintCell)
        return int(TextStyle::hintDigit);
    const auto given = frame.givenPuzzle.find(cell);
    return given != frame.givenPuzzle.end() && given->second != 0 ? int(TextStyle::givenDigit)
                                                                  : int(TextStyle::enteredDigit);
}

Scene Scene::of(const SudokuFrame& frame)
{
    Scene scene;
    scene.screen = frame.isPaused ? Screen::paused : frame.isHelpShown ? Screen::help : Screen::game;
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
        if (cell.value != 0)
            cell.style = digitStyle(frame, i);
        else
            cell.marks = markPattern(frame, i);
        cell.hovered = frame.cellRollover == i;
        cell.barShown = frame.selectedCell == i && frame.selectedBlinkOn;
    }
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
    if (before.screen != after.screen)
        return {wholeWindow};
    std::vector<wxRect> places;
    for (int i = 0; i < 81; ++i)
        if (!(before.cells[std::size_t(i)] == after.cells[std::size_t(i)]))
            places.push_back(cellPlace(i));
    for (int k = 0; k < 9; ++k) {
        const bool marked = (before.markedPickerDigits ^ after.markedPickerDigits) & (1u << k);
        const bool hover = (before.pickerHover == k) != (after.pickerHover == k);
        if (marked || hover)
            places.push_back(pickerPlace(k));
    }
    for (int i = 0; i < textItemCount; ++i)
        if ((before.underlines ^ after.underlines) & (1u << i)) {
            const TextItem& item = textItems[i];
            places.push_back(wxRect(item.left, item.y, item.right - item.left + 1, 1).Inflate(1));
        }
    if (before.clock != after.clock)
        places.push_back(clockPlace);
    if (before.level != after.level)
        places.push_back(levelPlace);
    return places;
}
