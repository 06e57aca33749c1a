// What a screen reader reads of the game, and its presses: those of the
// entries a click would press.

#include "SudokuFrame.h"

#include "Platform.h"
#include "Scene.h"
#include "SiteLabel.h"
#include "TextStyles.h"

ReaderState SudokuFrame::readerState() const
{
    ReaderState state;
    state.screen = shownScreen(*this);
    for (int i = 0; i < 81; ++i) {
        // The method is const, so it looks cells up with find rather than operator[], which would
        // insert. A cell with no entry, as before the first game, reads as 0.
        const auto value = currentPuzzle.find(i);
        const int digit = value == currentPuzzle.end() ? 0 : value->second;
        state.digits[std::size_t(i)] = digit;
        const int style = digitStyle(*this, i);
        state.kinds[std::size_t(i)] = style == int(TextStyle::givenDigit)  ? DigitKind::given
                                      : style == int(TextStyle::hintDigit) ? DigitKind::hint
                                                                           : DigitKind::entered;
        state.marks[std::size_t(i)] = markPattern(*this, i);
    }
    state.selected = selectedCell;
    state.level = currentLevel;
    // The half second is cut off, as in puzzleTimeText: 59.5 is read as 59, so speech and the
    // drawn clock agree.
    state.seconds = int(puzzleTime);
    state.visitSiteLabel = siteLabelText().utf8_string();
    state.visitSiteUrl = webPageUrl(WebPage::VisitSite).utf8_string();
    state.checkUpdatesUrl = webPageUrl(WebPage::CheckUpdates).utf8_string();
    return state;
}

void SudokuFrame::activateEntry(int entry)
{
    // The order matters: both range tests must pass before entry indexes screenEntries. The full
    // state is gathered last, only for an entry of the shown screen. While a message box is open
    // isAsking refuses each press.
    if (isAsking || entry < 0 || entry >= screenEntryCount || screenEntries[entry].screen != shownScreen(*this) ||
        !readEntry(entry, readerState()).actionable)
        return;
    pressEntry(entry);
}
