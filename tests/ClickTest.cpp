// Left-button presses through the frame's event table. A press acts on the
// hover state of the last motion; InputTest::press() carries a far-away
// position to prove that its own is never used.

#include <vector>

#include <wx/msgdlg.h>

#include "InputSupport.h"
#include "WebLinks.h"

namespace {

const wxPoint helpItem{450, 85};
const wxPoint visitItem{600, 85};
const wxPoint easyItem{150, 30};
const wxPoint mediumItem{300, 30};
const wxPoint hardItem{500, 30};
const wxPoint hintItem{440, 120};
const wxPoint pauseItem{520, 120};
const wxPoint resetItem{570, 120};
const wxPoint backItem{200, 440};    // help page; over cell 76
const wxPoint updatesItem{400, 440}; // help page; over cell 80

} // namespace

class Click : public InputTest
{
protected:
    void SetUp() override
    {
        opener = [this](const wxString& url) { opened.push_back(url); };
        InputTest::SetUp();
        setGivens({});
    }
    using InputTest::pressAt;
    void pressAt(const wxPoint& p) { InputTest::pressAt(p.x, p.y); }

    std::vector<wxString> opened;
};

TEST_F(Click, OnlyTheLeftButtonGoingDownActs)
{
    moveTo(cellCentre(10).x, cellCentre(10).y);
    const wxEventType others[] = {wxEVT_LEFT_UP,      wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP,     wxEVT_RIGHT_DOWN,
                                  wxEVT_RIGHT_UP,     wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK,
                                  wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL};
    for (wxEventType type : others) {
        // Handled (consumed by the table), yet without effect.
        EXPECT_TRUE(sendMouse(*frame, type, 0, 0)) << "event type " << type;
        EXPECT_EQ(frame->selectedCell, -1) << "event type " << type;
    }
    // The extra buttons are not among the game's mouse events at all.
    EXPECT_FALSE(sendMouse(*frame, wxEVT_AUX1_DOWN, 0, 0));
    EXPECT_TRUE(sendMouse(*frame, wxEVT_LEFT_DOWN, 0, 0));
    EXPECT_EQ(frame->selectedCell, 10);
}

// One row per rung of the press's ladder: the first rung that applies acts,
// and only the action rung goes on to the selection and the mark.
TEST_F(Click, EachPressTakesTheFirstStepThatApplies)
{
    const struct {
        const char* name;
        bool paused, help;
        bool SudokuFrame::*flag; // null: none
        bool pausedAfter, helpAfter;
        int selectedAfter, markAfter; // mark 2 of cell 5
        int answer;                   // scripted answer of the step's question, 0: none
    } cases[] = {
        {"resume wins over everything", true, false, &SudokuFrame::underlinePause, false, false, -1, 0, 0},
        {"resume on the help page", true, true, &SudokuFrame::underlineBackToGame, false, true, -1, 0, 0},
        {"pause", false, false, &SudokuFrame::underlinePause, true, false, -1, 0, 0},
        {"back to game", false, true, &SudokuFrame::underlineBackToGame, false, false, -1, 0, 0},
        {"help", false, false, &SudokuFrame::underlineHelp, false, true, -1, 0, 0},
        {"reset, then select and mark", false, false, &SudokuFrame::underlineReset, false, false, 5, 1, wxNO},
        {"hint, then select and mark", false, false, &SudokuFrame::underlineHint, false, false, 5, 1, wxNO},
        {"a new game declined, then select and mark", false, false, &SudokuFrame::underlineHard, false, false, 5, 1,
         wxNO},
        {"help-page item on the game screen", false, false, &SudokuFrame::underlineBackToGame, false, false, 5, 1, 0},
        {"game item on the help page", false, true, &SudokuFrame::underlinePause, false, true, 5, 1, 0},
        {"nothing but the board", false, false, nullptr, false, false, 5, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->isPaused = c.paused;
        frame->isHelpShown = c.help;
        clearUnderlines(*frame);
        if (c.flag)
            frame->*c.flag = true;
        // Hover states no motion could make, to see which steps run.
        frame->selectedCell = -1;
        frame->cellRollover = 5;
        frame->paperRollover = 2;
        frame->pencilMarks[5][2] = 0;
        if (c.answer)
            dialogs().expect(c.answer);

        press();

        EXPECT_EQ(frame->isPaused, c.pausedAfter);
        EXPECT_EQ(frame->isHelpShown, c.helpAfter);
        EXPECT_EQ(frame->selectedCell, c.selectedAfter);
        EXPECT_EQ(frame->pencilMarks[5][2], c.markAfter);
        EXPECT_EQ(dialogs().shown().size(), c.answer ? 1u : 0u);
        dialogs().verifyAndReset();
        expectFrameInvariants(*frame);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(Click, PauseAndResumeKeepTheFrozenHoverState)
{
    pressAt(pauseItem);
    EXPECT_TRUE(frame->isPaused);
    // Moving changes nothing while paused; the press anywhere only resumes.
    pressCell(30);
    EXPECT_FALSE(frame->isPaused);
    EXPECT_EQ(frame->selectedCell, -1);
    // Still over Pause as far as the game knows: the next press pauses again.
    press();
    EXPECT_TRUE(frame->isPaused);
    press();
    EXPECT_FALSE(frame->isPaused);
    // Once the pointer moves again, presses act where it is.
    pressCell(30);
    EXPECT_FALSE(frame->isPaused);
    EXPECT_EQ(frame->selectedCell, 30);
}

TEST_F(Click, HelpPageComesAndGoesAndItsItemsAreTheOnlyLiveOnes)
{
    pressAt(helpItem);
    EXPECT_TRUE(frame->isHelpShown);
    press(); // still over where Help was: not live here, and no cell below
    EXPECT_TRUE(frame->isHelpShown);
    EXPECT_EQ(frame->selectedCell, -1);

    // Under the logo sit the Play items of the game screen; Pause, Hint and
    // Reset have their places too. None of them acts here (a new game or a
    // reset would ask, and no box is scripted).
    for (const wxPoint& p : {easyItem, mediumItem, hardItem, pauseItem, hintItem, resetItem, visitItem}) {
        pressAt(p);
        EXPECT_TRUE(frame->isHelpShown);
        EXPECT_FALSE(frame->isPaused);
    }
    // The board answers though not drawn.
    pressCell(20);
    EXPECT_EQ(frame->selectedCell, 20);
    EXPECT_TRUE(frame->isHelpShown);
    EXPECT_TRUE(opened.empty());

    pressAt(backItem);
    EXPECT_FALSE(frame->isHelpShown);
    EXPECT_EQ(frame->selectedCell, 20) << "the press went back; it did not also select cell 76";
}

TEST_F(Click, WebLinksOpenTheirPageOnTheirScreenOnly)
{
    EXPECT_EQ(webPageUrl(WebPage::CheckUpdates), siteUrl() + wxT("?updatever=1.0"));
    EXPECT_EQ(webPageUrl(WebPage::VisitSite), siteUrl() + wxT("?ref=pc1"));

    pressAt(visitItem);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], webPageUrl(WebPage::VisitSite));

    // On the game screen the update item's place is cell 80 of the board.
    pressAt(updatesItem);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(frame->selectedCell, 80);

    frame->isHelpShown = true;
    pressAt(visitItem);
    EXPECT_EQ(opened.size(), 1u);
    pressAt(updatesItem); // also over cell 80, which the press deselects
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], webPageUrl(WebPage::CheckUpdates));
    EXPECT_EQ(frame->selectedCell, -1);
}

TEST_F(Click, NewGamesAskAndThenClearTheSelection)
{
    const struct {
        wxPoint item;
        int level;
    } items[] = {{mediumItem, 2}, {hardItem, 3}, {easyItem, 1}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.level);
        pressCell(40);
        pressPicker(0);
        moveTo(item.item.x, item.item.y);
        const GameState before(*frame);

        dialogs().expect(wxNO);
        press();
        EXPECT_TRUE(GameState(*frame) == before) << "a declined new game changed the game";
        dialogs().expect(wxYES);
        pressAt(item.item);
        EXPECT_EQ(frame->currentLevel, item.level);
        EXPECT_EQ(frame->selectedCell, -1);
        EXPECT_EQ(frame->cellRollover, -1);
        EXPECT_EQ(dialogs().shown().size(), 2u);
        EXPECT_EQ(dialogs().shown()[1].caption, wxT("Leave game"));
        dialogs().verifyAndReset();
        setGivens({});
    }
}

TEST_F(Click, ResetAndHintAskFirst)
{
    const int cell = 12;
    pressCell(cell);
    frame->currentPuzzle[cell] = frame->solutionPuzzle[cell] % 9 + 1;
    dialogs().expect(wxYES);
    pressAt(resetItem);
    EXPECT_EQ(frame->currentPuzzle[cell], 0);
    EXPECT_EQ(frame->selectedCell, cell) << "a reset keeps the selection";

    dialogs().expect(wxYES);
    pressAt(hintItem);
    ASSERT_EQ(dialogs().shown().size(), 2u);
    EXPECT_EQ(dialogs().shown()[0].caption, wxT("Reset Puzzle?"));
    EXPECT_EQ(dialogs().shown()[1].caption, wxT("Hint"));
    EXPECT_NE(frame->hintCell, -1);
}

TEST_F(Click, SelectionFollowsPressesOnOpenCellsOnly)
{
    setGivens({7});
    const struct {
        wxPoint at;
        int selected;
    } steps[] = {
        {cellCentre(3), 3}, {cellCentre(3), -1},                       // the selected cell deselects
        {cellCentre(3), 3}, {cellCentre(60), 60}, {cellCentre(7), 60}, // a given keeps the selection
        {{61, 90}, 60},     {{19, 117}, 60},      {{430, 350}, 60},    {{59, 116}, 0},
    };
    for (const auto& step : steps) {
        pressAt(step.at);
        EXPECT_EQ(frame->selectedCell, step.selected) << "after a press at " << step.at.x << "," << step.at.y;
    }
}

TEST_F(Click, PickerTogglesAMarkOfTheSelectedCell)
{
    pressPicker(4);
    EXPECT_EQ(frame->selectedCell, -1);
    for (int cell = 0; cell < 81; ++cell)
        for (int k = 0; k < 9; ++k)
            ASSERT_EQ(frame->pencilMarks[cell][k], 0) << "with no cell selected";

    pressCell(22);
    for (int k : {0, 8, 4}) {
        pressPicker(k);
        EXPECT_EQ(frame->pencilMarks[22][k], 1) << "mark " << k;
    }
    pressPicker(8);
    EXPECT_EQ(frame->pencilMarks[22][8], 0);
    EXPECT_EQ(frame->pencilMarks[22][0], 1);
    pressAt(pickerCentre(0).x + 18, pickerCentre(0).y); // the gap between squares
    EXPECT_EQ(frame->pencilMarks[22][0], 1);
    EXPECT_EQ(frame->pencilMarks[22][1], 0);

    // A cell that holds a digit keeps its marks, though they are not drawn.
    frame->currentPuzzle[22] = 4;
    pressPicker(2);
    EXPECT_EQ(frame->pencilMarks[22][2], 1);
    for (int cell : {21, 23, 31})
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(frame->pencilMarks[cell][k], 0) << "cell " << cell;
}

// A frame made without an opener still has one: the links never throw for
// want of it.
TEST(PageOpening, AFrameGivenNoOpenerOpensPagesInTheDefaultBrowser)
{
    SudokuFrame* frame = newGameFrame(nullptr);
    ASSERT_TRUE(frame->openWebPage);
    const auto* opens = frame->openWebPage.target<void (*)(const wxString&)>();
    ASSERT_NE(opens, nullptr);
    EXPECT_EQ(*opens, &openInDefaultBrowser);
    destroyFrame(frame);
}
