#ifndef GRIDMOOR_TEXTITEMSUPPORT_H
#define GRIDMOOR_TEXTITEMSUPPORT_H

// The ten underline flags as the tests see them, read through the game's one
// table of text items rather than listed again.

#include <cstring>
#include <iterator>
#include <string>

#include "TextItems.h"

// Names for messages and case tables, in the order of textItems. Hover
// tests fix each item's place by name, so a mismatch shows there.
inline constexpr const char* textItemNames[] = {"VisitSite", "Help",   "Hint", "Pause",      "Reset",
                                                "Easy",      "Medium", "Hard", "BackToGame", "CheckUpdates"};
static_assert(std::size(textItemNames) == textItemCount);

// The flag of the item of that name; null for none.
inline bool SudokuFrame::*underlineFlag(const char* name)
{
    for (int i = 0; i < textItemCount; ++i)
        if (std::strcmp(textItemNames[i], name) == 0)
            return textItems[i].flag;
    return nullptr;
}

// The names of the flags that are true, space separated.
inline std::string underlinesSet(const SudokuFrame& frame)
{
    std::string set;
    for (int i = 0; i < textItemCount; ++i)
        if (frame.*textItems[i].flag)
            set += (set.empty() ? "" : " ") + std::string(textItemNames[i]);
    return set;
}

inline void clearUnderlines(SudokuFrame& frame)
{
    for (const TextItem& item : textItems)
        frame.*item.flag = false;
}

#endif
