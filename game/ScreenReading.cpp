/*
 * Turns the game's state into the words and states that a screen reader is given for an entry of
 * the screen table. readEntry builds one entry's reading from its kind, with the helpers above it
 * supplying the words, and asks focusedEntry whether the keyboard is there. changesBetween reads
 * the same entries from two states and reports those whose name or checked state differs, along
 * with the focus before and after. Nothing is kept between calls: results depend on the arguments
 * and the constant tables alone.
 */
#include "ScreenReading.h"

#include "ScreenText.h"

namespace {

// Indexed by the value of DigitKind, so the order must follow that enum.
constexpr const char* digitKindWords[] = {"given", "entered", "hint"};

std::string cellName(int cell, const ReaderState& state)
{
    // Integer division finds the box: cell 32 is row 3, column 5 counted from 0, so its box is 3 /
    // 3 * 3 + 5 / 3 + 1 = 5, and the name starts "Row 4, column 6, box 5".
    const int row = cell / 9, column = cell % 9;
    std::string name = "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ", box " +
                       std::to_string(row / 3 * 3 + column / 3 + 1) + ", ";
    const int digit = state.digits[std::size_t(cell)];
    if (digit != 0) {
        return name + std::to_string(digit) + ", " + digitKindWords[int(state.kinds[std::size_t(cell)])];
    }
    name += "empty";
    // Marks are read out for empty cells alone, since a digit has returned above. A pattern of 18,
    // bits 1 and 4, adds ", pencil marks 2 5".
    const unsigned marks = state.marks[std::size_t(cell)];
    if (marks != 0) {
        name += ", pencil marks";
        for (int k = 0; k < 9; ++k)
            if (marks & (1u << k))
                name += " " + std::to_string(k + 1);
    }
    return name;
}

// The visit-site link gets no words here because its label varies by build: readEntry takes it
// from the state instead.
const char* itemWords(Item item)
{
    switch (item) {
    case Item::visitSite: return "";
    case Item::help: return screenText::help;
    case Item::hint: return screenText::hint;
    case Item::pause: return screenText::pause;
    case Item::reset: return screenText::reset;
    case Item::playEasy: return screenText::playEasy;
    case Item::playMedium: return screenText::playMedium;
    case Item::playHard: return screenText::playHard;
    case Item::backToGame: return screenText::backToGame;
    case Item::checkUpdates: return screenText::checkUpdates;
    }
    return "";
}

std::string helpWords()
{
    std::string text;
    for (const screenText::HelpLine& line : screenText::helpLines) {
        if (!text.empty())
            text += ' ';
        text += line.text;
    }
    return text;
}

std::string plural(int n, const char* unit)
{
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

} // namespace

// Once there is an hour the minutes are said even when 0, so 3605 gives "Time: 1 hour 0 minutes 5
// seconds". The seconds always end it, so 0 gives "Time: 0 seconds".
std::string spokenTime(int seconds)
{
    const int hours = seconds / 3600, minutes = seconds / 60 % 60;
    std::string text = "Time:";
    if (hours > 0)
        text += " " + plural(hours, "hour");
    if (hours > 0 || minutes > 0)
        text += " " + plural(minutes, "minute");
    return text + " " + plural(seconds % 60, "second");
}

EntryReading readEntry(int entry, const ReaderState& state)
{
    EntryReading r;
    // Covers the -1 that focusedEntry gives for no entry. Returning before the focus comparison
    // also keeps -1 from matching itself and reading as focused.
    if (entry < 0 || entry >= screenEntryCount)
        return r;
    const ScreenEntry& e = screenEntries[entry];
    r.focused = entry == focusedEntry(state);
    switch (e.kind) {
    case EntryKind::cell: {
        r.role = Role::button;
        r.name = cellName(e.index, state);
        // A given takes no selection: a click on it does nothing.
        const bool given =
            state.digits[std::size_t(e.index)] != 0 && state.kinds[std::size_t(e.index)] == DigitKind::given;
        // The digit test above matters because kinds starts out as given for all cells: without it
        // an empty cell could pass for a given and refuse focus.
        r.actionable = r.focusable = !given;
        break;
    }
    case EntryKind::pickerSquare:
        r.role = Role::toggleButton;
        r.name = "Pencil mark " + std::to_string(e.index + 1);
        r.checkable = true;
        // The picker acts on the selected cell, and only while there is one.
        r.enabled = r.actionable = state.selected >= 0;
        // r.enabled is tested first so that marks is not indexed with -1 when no cell is selected.
        r.checked = r.enabled && (state.marks[std::size_t(state.selected)] & (1u << e.index));
        break;
    case EntryKind::item: {
        const Item item = Item(e.index);
        const bool link = item == Item::visitSite || item == Item::checkUpdates;
        r.role = link ? Role::link : Role::button;
        r.name = item == Item::visitSite ? state.visitSiteLabel : itemWords(item);
        if (link)
            r.description = item == Item::visitSite ? state.visitSiteUrl : state.checkUpdatesUrl;
        r.actionable = true;
        break;
    }
    case EntryKind::levelCaption:
        // A level outside 1 to 3 is read with the first name rather than indexing past the names.
        r.name = std::string(screenText::level) + " " +
                 screenText::levelNames[state.level >= 1 && state.level <= 3 ? state.level - 1 : 0];
        break;
    case EntryKind::clock: r.name = spokenTime(state.seconds); break;
    case EntryKind::pausedNotice:
        r.role = Role::button;
        r.name = screenText::gamePaused;
        r.description = screenText::clickToContinue;
        r.actionable = r.focusable = true;
        break;
    case EntryKind::helpText:
        r.name = helpWords();
        r.focusable = true;
        break;
    }
    return r;
}

// The help page gives 98, 99 and 103, its two items and then its text; the paused screen gives 102
// alone.
std::vector<int> entriesShown(Screen screen)
{
    std::vector<int> shown;
    for (int i = 0; i < screenEntryCount; ++i)
        if (screenEntries[i].screen == screen)
            shown.push_back(i);
    return shown;
}

int focusedEntry(const ReaderState& state)
{
    switch (state.screen) {
    case Screen::paused: return entryOf(EntryKind::pausedNotice);
    case Screen::help: return entryOf(EntryKind::helpText);
    case Screen::game: break;
    }
    // A selection outside the grid counts as none, so the result is -1 or a valid table index.
    return state.selected >= 0 && state.selected < 81 ? entryOf(EntryKind::cell, state.selected) : -1;
}

ReaderChanges changesBetween(const ReaderState& before, const ReaderState& after)
{
    ReaderChanges changes;
    changes.screenChanged = before.screen != after.screen;
    changes.focusFrom = focusedEntry(before);
    changes.focusTo = focusedEntry(after);
    // The two screens show different entries, so there is nothing to compare one by one; both
    // lists stay empty.
    if (changes.screenChanged)
        return changes;
    for (int entry : entriesShown(after.screen)) {
        if (screenEntries[entry].kind == EntryKind::clock)
            continue;
        // Moving the selection from a cell with pencil mark 3 to one without it toggles entry 83,
        // although neither cell's marks changed.
        const EntryReading was = readEntry(entry, before), is = readEntry(entry, after);
        if (was.name != is.name)
            changes.renamed.push_back(entry);
        if (was.checked != is.checked)
            changes.toggled.push_back(entry);
    }
    return changes;
}
