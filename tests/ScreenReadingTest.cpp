// What a screen reader hears of each place on the screen, what it is told
// when the state changes, and its presses, which must do what a click does.

#include <string>
#include <vector>

#include <wx/msgdlg.h>

#include "InputSupport.h"
#include "ScreenReading.h"
#include "SiteLabel.h"
#include "WebLinks.h"

namespace {

// Cells 0 (box 1), 22 (row 3, column 5, box 2) and 80 (box 9) hold a given,
// an entry and a hint; cell 1 is empty with marks 2 and 5.
ReaderState sampleState()
{
    // Fields left unset keep their defaults, and the expectations below lean on them: the game
    // screen, no cell selected, the Easy level and a clock at 0 seconds.
    ReaderState s;
    s.digits[0] = 8;
    s.kinds[0] = DigitKind::given;
    s.digits[22] = 7;
    s.kinds[22] = DigitKind::entered;
    s.digits[80] = 4;
    s.kinds[80] = DigitKind::hint;
    // Bit k stands for mark k + 1, so bits 1 and 4 are read out as "pencil marks 2 5".
    s.marks[1] = (1u << 1) | (1u << 4);
    s.marks[22] = 1u << 8; // kept under a digit, not read out
    // A fixed label and fixed addresses keep the expected texts the same whatever site the build
    // is made for.
    s.visitSiteLabel = "Visit site.example!";
    s.visitSiteUrl = "https://site.example/?ref=pc1";
    s.checkUpdatesUrl = "https://site.example/?updatever=1.0";
    return s;
}

} // namespace

// Cells count from 0 along the rows, names from 1. Cell 33 is row 33 / 9 + 1 = 4 and column 33 % 9
// + 1 = 7, which lies in box 6.
TEST(ScreenReading, EveryKindOfEntryIsNamedShortPositionFirst)
{
    struct Case {
        int entry;
        const char* name;
        Role role;
        // Whether a press would do something now. It depends on the state, not just the kind of
        // entry: a given is a button without an action, and so is a picker square while no cell is
        // selected.
        bool actionable;
    };
    const ReaderState s = sampleState();
    const Case cases[] = {
        {entryOf(EntryKind::cell, 0), "Row 1, column 1, box 1, 8, given", Role::button, false},
        {entryOf(EntryKind::cell, 22), "Row 3, column 5, box 2, 7, entered", Role::button, true},
        {entryOf(EntryKind::cell, 80), "Row 9, column 9, box 9, 4, hint", Role::button, true},
        {entryOf(EntryKind::cell, 1), "Row 1, column 2, box 1, empty, pencil marks 2 5", Role::button, true},
        {entryOf(EntryKind::cell, 33), "Row 4, column 7, box 6, empty", Role::button, true},
        {entryOf(EntryKind::pickerSquare, 4), "Pencil mark 5", Role::toggleButton, false},
        {entryOf(Item::playEasy), "Play Easy", Role::button, true},
        {entryOf(Item::playMedium), "Play Medium", Role::button, true},
        {entryOf(Item::playHard), "Play Hard", Role::button, true},
        {entryOf(Item::help), "Help", Role::button, true},
        {entryOf(Item::hint), "Hint!", Role::button, true},
        {entryOf(Item::pause), "Pause", Role::button, true},
        {entryOf(Item::reset), "Reset", Role::button, true},
        {entryOf(Item::visitSite), "Visit site.example!", Role::link, true},
        {entryOf(Item::backToGame), "Back to Game", Role::button, true},
        {entryOf(Item::checkUpdates), "Check for Updates", Role::link, true},
        {entryOf(EntryKind::levelCaption), "Level: Easy", Role::label, false},
        {entryOf(EntryKind::clock), "Time: 0 seconds", Role::label, false},
        {entryOf(EntryKind::pausedNotice), "Game paused", Role::button, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryReading r = readEntry(c.entry, s);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.role, c.role);
        EXPECT_EQ(r.actionable, c.actionable);
    }
    // A link's address belongs in the description, so that the name stays as short as the label on
    // the screen.
    EXPECT_EQ(readEntry(entryOf(Item::visitSite), s).description, s.visitSiteUrl);
    EXPECT_EQ(readEntry(entryOf(Item::checkUpdates), s).description, s.checkUpdatesUrl);
    EXPECT_EQ(readEntry(entryOf(EntryKind::pausedNotice), s).description, "Please click anywhere to continue");
    // The help page's words, whole, as the picture shows them.
    const std::string help = readEntry(entryOf(EntryKind::helpText), s).name;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with these words.
    EXPECT_EQ(help.rfind("You can choose between Easy, Medium or Hard by clicking", 0), 0u) << help;
    EXPECT_NE(help.find("Simply click them!"), std::string::npos) << help;
    // One below the first entry and one past the last: both must give an empty reading. The -1 is
    // also what focusedEntry returns when nothing has the focus.
    EXPECT_EQ(readEntry(-1, s).name, "");
    EXPECT_EQ(readEntry(screenEntryCount, s).name, "");
}

TEST(ScreenReading, PickerSquaresAnswerForTheSelectedCellOnly)
{
    // With no cell selected the squares stay checkable, so they still read as toggles, but they
    // are disabled and unchecked.
    ReaderState s = sampleState();
    for (int k = 0; k < 9; ++k) {
        const EntryReading r = readEntry(entryOf(EntryKind::pickerSquare, k), s);
        EXPECT_FALSE(r.enabled || r.actionable || r.checked) << k;
        EXPECT_TRUE(r.checkable) << k;
    }
    // Cell 1 carries marks 2 and 5, so exactly squares 1 and 4 must read as checked.
    s.selected = 1;
    for (int k = 0; k < 9; ++k) {
        const EntryReading r = readEntry(entryOf(EntryKind::pickerSquare, k), s);
        EXPECT_TRUE(r.enabled && r.actionable) << k;
        EXPECT_EQ(r.checked, k == 1 || k == 4) << k;
    }
}

TEST(ScreenReading, ClockIsSpokenInWordsWithoutLeadingZeroParts)
{
    // Parts are dropped only ahead of the first one that is not zero; later zeros are spoken, as
    // in 3600. The hours run on past a day: 360000 / 3600 = 100. A count of one takes the
    // singular, and 7322 = 2 * 3600 + 2 * 60 + 2 fills all three parts.
    const std::pair<int, const char*> cases[] = {
        {0, "Time: 0 seconds"},
        {1, "Time: 1 second"},
        {60, "Time: 1 minute 0 seconds"},
        {125, "Time: 2 minutes 5 seconds"},
        {3600, "Time: 1 hour 0 minutes 0 seconds"},
        {7322, "Time: 2 hours 2 minutes 2 seconds"},
        {360000, "Time: 100 hours 0 minutes 0 seconds"},
    };
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(spokenTime(seconds), words) << seconds;
}

TEST(ScreenReading, EachScreenShowsItsOwnEntriesAndFocus)
{
    ReaderState s = sampleState();
    const std::vector<int> game = entriesShown(Screen::game);
    // 81 cells, 9 picker squares, 8 commands and links, and the 2 labels for level and clock. Back
    // to Game and Check for Updates belong to the help page and are not counted here.
    EXPECT_EQ(game.size(), 81u + 9u + 8u + 2u);
    EXPECT_EQ(game.front(), entryOf(EntryKind::cell, 0));
    EXPECT_EQ(entriesShown(Screen::help),
              (std::vector<int>{entryOf(Item::backToGame), entryOf(Item::checkUpdates), entryOf(EntryKind::helpText)}));
    EXPECT_EQ(entriesShown(Screen::paused), std::vector<int>{entryOf(EntryKind::pausedNotice)});

    EXPECT_EQ(focusedEntry(s), -1);
    // The selection stays at 40 for the rest of the test, so the later focus changes come from the
    // screen alone.
    s.selected = 40;
    EXPECT_EQ(focusedEntry(s), entryOf(EntryKind::cell, 40));
    EXPECT_TRUE(readEntry(entryOf(EntryKind::cell, 40), s).focused);
    // The board is hidden while paused: the notice holds the focus.
    s.screen = Screen::paused;
    EXPECT_EQ(focusedEntry(s), entryOf(EntryKind::pausedNotice));
    s.screen = Screen::help;
    EXPECT_EQ(focusedEntry(s), entryOf(EntryKind::helpText));
}

TEST(ScreenReading, ChangesTellMovesNamesAndMarksButNeverTheClock)
{
    // Cell 1 is selected in the starting state, which makes it the focus every case starts from
    // and lets its marks 2 and 5 show in the picker.
    const ReaderState before = [] {
        ReaderState s = sampleState();
        s.selected = 1;
        return s;
    }();
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(ReaderState&);
        bool screenChanged;
        int focusTo;
        // Entries whose spoken name differs, and picker squares whose checked state differs. The
        // vectors are compared whole, so an extra entry or another order fails too.
        std::vector<int> renamed, toggled;
    };
    const int cell1 = entryOf(EntryKind::cell, 1), cell2 = entryOf(EntryKind::cell, 2);
    // Typing a digit renames the cell but toggles no square, since its marks are kept underneath.
    // Moving the selection renames nothing: cell 2 has no marks, so squares 1 and 4 go from
    // checked to unchecked. A change of screen is reported as such, with both lists empty.
    const Case cases[] = {
        {"the clock ticks", [](ReaderState& s) { s.seconds += 7; }, false, cell1, {}, {}},
        {"a digit typed", [](ReaderState& s) { s.digits[1] = 3; }, false, cell1, {cell1}, {}},
        {"a mark toggled",
         [](ReaderState& s) { s.marks[1] |= 1u; },
         false,
         cell1,
         {cell1},
         {entryOf(EntryKind::pickerSquare, 0)}},
        {"the selection moves",
         [](ReaderState& s) { s.selected = 2; },
         false,
         cell2,
         {},
         {entryOf(EntryKind::pickerSquare, 1), entryOf(EntryKind::pickerSquare, 4)}},
        {"a new level", [](ReaderState& s) { s.level = 3; }, false, cell1, {entryOf(EntryKind::levelCaption)}, {}},
        {"paused", [](ReaderState& s) { s.screen = Screen::paused; }, true, entryOf(EntryKind::pausedNotice), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so no change carries over into the next case.
        ReaderState after = before;
        c.change(after);
        const ReaderChanges changes = changesBetween(before, after);
        EXPECT_EQ(changes.screenChanged, c.screenChanged);
        EXPECT_EQ(changes.focusFrom, cell1);
        EXPECT_EQ(changes.focusTo, c.focusTo);
        EXPECT_EQ(changes.renamed, c.renamed);
        EXPECT_EQ(changes.toggled, c.toggled);
    }
}

// The frame's presses for screen readers.
class ReaderPress : public InputTest
{
protected:
    void SetUp() override
    {
        // Assigned before the base class's SetUp, so that it is in place for whatever that call
        // sets up. It records each address in the order the links are pressed.
        opener = [this](const wxString& url) { opened.push_back(url); };
        InputTest::SetUp();
        // Cell 0 becomes a given, the one cell ACellIsSelectedAndDeselectedAsByAClick needs to
        // refuse a press.
        setGivens({0});
    }
    void activate(int entry) { frame->activateEntry(entry); }
    // Takes a new state from the frame on each call, so a name read after a press shows what that
    // press did.
    std::string nameOf(int entry) const { return readEntry(entry, frame->readerState()).name; }

    std::vector<wxString> opened;
};

TEST_F(ReaderPress, ACellIsSelectedAndDeselectedAsByAClick)
{
    const int cell = entryOf(EntryKind::cell, 10);
    activate(cell);
    EXPECT_EQ(frame->selectedCell, 10);
    EXPECT_TRUE(readEntry(cell, frame->readerState()).focused);
    activate(cell);
    EXPECT_EQ(frame->selectedCell, -1);
    // A given takes no press.
    activate(entryOf(EntryKind::cell, 0));
    EXPECT_EQ(frame->selectedCell, -1);
}

TEST_F(ReaderPress, TheStateReadIsTheFramesState)
{
    // A given has its digit in both puzzles, an entry only in the current one. Cell 7 is stored
    // like an entry and reads as a hint only because hintCell points to it.
    frame->givenPuzzle[5] = frame->currentPuzzle[5] = 9;
    frame->currentPuzzle[6] = 2;
    frame->currentPuzzle[7] = 3;
    frame->hintCell = 7;
    frame->pencilMarks[8][2] = 1;
    frame->pencilMarks[8][6] = 1;
    frame->currentLevel = 2;
    // The half second is cut off, not rounded: 61.5 reads as 1 minute 1 second.
    frame->puzzleTime = 61.5;
    EXPECT_EQ(nameOf(entryOf(EntryKind::cell, 5)), "Row 1, column 6, box 2, 9, given");
    EXPECT_EQ(nameOf(entryOf(EntryKind::cell, 6)), "Row 1, column 7, box 3, 2, entered");
    EXPECT_EQ(nameOf(entryOf(EntryKind::cell, 7)), "Row 1, column 8, box 3, 3, hint");
    EXPECT_EQ(nameOf(entryOf(EntryKind::cell, 8)), "Row 1, column 9, box 3, empty, pencil marks 3 7");
    EXPECT_EQ(nameOf(entryOf(EntryKind::levelCaption)), "Level: Medium");
    EXPECT_EQ(nameOf(entryOf(EntryKind::clock)), "Time: 1 minute 1 second");
    // This label depends on the build's site, so it is compared with siteLabelText() and not with
    // a fixed text.
    EXPECT_EQ(nameOf(entryOf(Item::visitSite)), siteLabelText().utf8_string());
}

TEST_F(ReaderPress, ThePickerMarksTheSelectedCell)
{
    activate(entryOf(EntryKind::pickerSquare, 3)); // no cell selected: nothing
    // A mark written for selectedCell while it is -1 would leave an entry under that key. Looking
    // with count() does not create the entry, as indexing would.
    EXPECT_EQ(frame->pencilMarks.count(-1), 0u);
    activate(entryOf(EntryKind::cell, 20));
    activate(entryOf(EntryKind::pickerSquare, 3));
    EXPECT_EQ(frame->pencilMarks[20][3], 1);
    EXPECT_TRUE(readEntry(entryOf(EntryKind::pickerSquare, 3), frame->readerState()).checked);
    EXPECT_EQ(nameOf(entryOf(EntryKind::cell, 20)), "Row 3, column 3, box 1, empty, pencil marks 4");
    // The second press takes the mark off again and must leave the cell selected, ready for the
    // next mark.
    activate(entryOf(EntryKind::pickerSquare, 3));
    EXPECT_EQ(frame->pencilMarks[20][3], 0);
    EXPECT_EQ(frame->selectedCell, 20);
}

TEST_F(ReaderPress, CommandsGoWhereTheirClicksGo)
{
    activate(entryOf(Item::pause));
    EXPECT_TRUE(frame->isPaused);
    // Only the notice is up; the board's entries take no press meanwhile.
    activate(entryOf(EntryKind::cell, 10));
    EXPECT_TRUE(frame->isPaused);
    EXPECT_EQ(frame->selectedCell, -1);
    activate(entryOf(EntryKind::pausedNotice));
    EXPECT_FALSE(frame->isPaused);

    activate(entryOf(Item::help));
    EXPECT_TRUE(frame->isHelpShown);
    // Opening the updates page leaves the help page up, so Back to Game still has something to
    // close.
    activate(entryOf(Item::checkUpdates));
    activate(entryOf(Item::backToGame));
    EXPECT_FALSE(frame->isHelpShown);
    activate(entryOf(Item::visitSite));
    EXPECT_EQ(opened, (std::vector<wxString>{webPageUrl(WebPage::CheckUpdates), webPageUrl(WebPage::VisitSite)}));

    // The answer has to be queued before the press, because the press itself opens the question.
    // Answering No keeps the game, so the level is still 1 afterwards.
    dialogs().expect(wxNO);
    activate(entryOf(Item::playHard));
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().shown()[0].caption, wxT("Leave game"));
    EXPECT_EQ(frame->currentLevel, 1);
    // Labels have no action.
    const GameState before(*frame);
    activate(entryOf(EntryKind::clock));
    activate(entryOf(EntryKind::levelCaption));
    EXPECT_TRUE(GameState(*frame) == before);
}

// A reader's press is no pointer: the hover boxes and underlines stay where
// the pointer left them, whatever the real pointer is over.
TEST_F(ReaderPress, TheHoverStaysWithThePointer)
{
    // The pointer is put in the middle of Play Easy, away from the cell and the picker square
    // pressed next. A press that moved the hover would clear this underline or set a rollover.
    const SudokuCell& easy = itemPlaces[int(Item::playEasy)].hotZone;
    moveTo(easy.x + easy.width / 2, easy.y + easy.height / 2);
    ASSERT_TRUE(frame->underlineEasy);
    activate(entryOf(EntryKind::cell, 10));
    activate(entryOf(EntryKind::pickerSquare, 4));
    EXPECT_EQ(frame->selectedCell, 10);
    EXPECT_EQ(frame->pencilMarks[10][4], 1);
    EXPECT_TRUE(frame->underlineEasy);
    EXPECT_EQ(frame->cellRollover, -1);
    EXPECT_EQ(frame->paperRollover, -1);

    // The same across two changes of screen: the pointer rests on cell 30 throughout, so its hover
    // must be there on return, and neither pressed command may be left underlined.
    moveTo(cellCentre(30).x, cellCentre(30).y);
    activate(entryOf(Item::help));
    activate(entryOf(Item::backToGame));
    EXPECT_EQ(frame->cellRollover, 30);
    EXPECT_FALSE(frame->underlineHelp);
    EXPECT_FALSE(frame->underlineBackToGame);
}

// A reader's press comes from the open box's own event loop; a mouse or a
// key could not reach the frame then.
TEST_F(ReaderPress, NothingTakesAPressWhileAQuestionIsOpen)
{
    dialogs().expect(wxNO);
    // These presses run while the Play Hard question is open, nested inside the press that opened
    // it. Only one answer is queued, and the single dialog counted below shows that the hint asked
    // nothing.
    dialogs().whileShown([this] {
        activate(entryOf(Item::hint)); // would ask a question inside this one
        activate(entryOf(EntryKind::cell, 10));
        activate(entryOf(Item::pause));
    });
    activate(entryOf(Item::playHard));
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(frame->selectedCell, -1);
    EXPECT_FALSE(frame->isPaused);
    // The block ends with the question: the same cell press that was ignored inside it now
    // selects.
    activate(entryOf(EntryKind::cell, 10));
    EXPECT_EQ(frame->selectedCell, 10);
}
