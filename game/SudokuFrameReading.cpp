// What a screen reader reads of the game, and its presses: the same
// presses a pointer makes, through the same event table.

#include "SudokuFrame.h"

#include <wx/utils.h>

#include "Platform.h"
#include "Scene.h"
#include "SiteLabel.h"
#include "TextStyles.h"

ReaderState SudokuFrame::readerState() const
{
    ReaderState state;
    state.screen = shownScreen(*this);
    for (int i = 0; i < 81; ++i) {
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
    state.seconds = int(puzzleTime);
    state.visitSiteLabel = siteLabelText().utf8_string();
    state.visitSiteUrl = webPageUrl(WebPage::VisitSite).utf8_string();
    state.checkUpdatesUrl = webPageUrl(WebPage::CheckUpdates).utf8_string();
    return state;
}

void SudokuFrame::activateEntry(int entry)
{
    if (isAsking || entry < 0 || entry >= screenEntryCount || screenEntries[entry].screen != shownScreen(*this) ||
        !readEntry(entry, readerState()).actionable)
        return;
    const SudokuCell& place = screenEntries[entry].place;
    const auto send = [this](wxEventType type, const wxPoint& at) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        event.SetEventObject(this);
        event.SetId(GetId());
        ProcessWindowEvent(event);
    };
    const wxPoint middle(place.x + place.width / 2, place.y + place.height / 2);
    send(wxEVT_MOTION, middle);
    send(wxEVT_LEFT_DOWN, middle);
    send(wxEVT_LEFT_UP, middle);
    // The press may have closed nothing but a question; the hover boxes and
    // underlines go back to what the real pointer is over.
    const wxPoint pointer = designPoint(*canvasWindow, canvasWindow->ScreenToClient(wxGetMousePosition()));
    send(wxEVT_MOTION, pointer);
}
