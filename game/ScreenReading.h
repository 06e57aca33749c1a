#ifndef GRIDMOOR_SCREENREADING_H
#define GRIDMOOR_SCREENREADING_H

// What a screen reader hears of each entry of the screen table: its role,
// its name in short words, most important first after the position, its
// states and whether it can be activated. Plain C++: the platform bridges
// hand it on, the tests read it as tables of cases.

#include <array>
#include <string>
#include <vector>

#include "ScreenEntries.h"

enum class DigitKind { given, entered, hint };

// The game's state as far as a screen reader reads it.
struct ReaderState {
    Screen screen = Screen::game;
    std::array<int, 81> digits{};      // digit shown, 0 = empty
    std::array<DigitKind, 81> kinds{}; // of the digits shown
    std::array<unsigned, 81> marks{};  // pencil marks, bit k = digit k + 1
    int selected = -1;                 // the selected cell, -1 = none
    int level = 1;                     // 1 easy, 2 medium, 3 hard
    int seconds = 0;                   // on the clock
    std::string visitSiteLabel;        // the link's words, which name the host
    std::string visitSiteUrl, checkUpdatesUrl;

    bool operator==(const ReaderState& o) const
    {
        return screen == o.screen && digits == o.digits && kinds == o.kinds && marks == o.marks &&
               selected == o.selected && level == o.level && seconds == o.seconds &&
               visitSiteLabel == o.visitSiteLabel && visitSiteUrl == o.visitSiteUrl &&
               checkUpdatesUrl == o.checkUpdatesUrl;
    }
};

enum class Role { button, toggleButton, link, label };

struct EntryReading {
    Role role = Role::label;
    std::string name;
    std::string description; // where a link goes, how to go on
    bool actionable = false; // a press there does something
    bool enabled = true;
    bool focusable = false;
    bool focused = false; // the entry the keyboard is on
    bool checkable = false;
    bool checked = false;
};

EntryReading readEntry(int entry, const ReaderState& state);

// The entries the screen shows, in reading order: the table's order.
std::vector<int> entriesShown(Screen screen);

// The entry the keyboard is on: the selected cell, the notice while
// paused, the explanations on the help page; -1 when none (the window).
int focusedEntry(const ReaderState& state);

// What a screen reader is told when the state changes. The clock is never
// among the renamed: it would talk every second.
struct ReaderChanges {
    bool screenChanged = false;
    int focusFrom = -1, focusTo = -1; // entries; equal when focus stays
    std::vector<int> renamed;         // shown before and after, name changed
    std::vector<int> toggled;         // checked state changed
};
ReaderChanges changesBetween(const ReaderState& before, const ReaderState& after);

// "Time: 1 hour 2 minutes 5 seconds", leading zero parts left out.
std::string spokenTime(int seconds);

#endif
