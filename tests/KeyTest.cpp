// Keys through the frame's event table.

#include <wx/msgdlg.h>

#include "InputSupport.h"

namespace {

// Sends keys through the frame's event table and checks the selection, the cell's digit and marks,
// and the completion notice. Tests arrange the board, set selectedCell directly and then call
// sendKey(). Without a selected cell a key does nothing; with one, arrows move between open cells,
// the digits 1 to 9 write, and Delete and Backspace clear. The completion check follows even a key
// without an action, so on a full board an answer must be queued before each key that leaves it
// full.
const wxString wrongText =
    wxT("Unfortunately the puzzle is not correct.\r\nPlease note: you can use Hint if you get stuck!");
const wxString solvedText = wxT("Congratulations, the puzzle is correct!");

// Keys with an action, keys without one, and the keypad's digits.
const int everyKind[] = {'1',      '5', '9', WXK_UP,    WXK_DOWN,   WXK_LEFT,  WXK_RIGHT,   WXK_DELETE,
                         WXK_BACK, '0', 'A', WXK_SHIFT, WXK_RETURN, WXK_SPACE, WXK_NUMPAD5, WXK_F1};

} // namespace

class Keys : public InputTest
{};

TEST_F(Keys, WithoutASelectedCellNoKeyDoesAnything)
{
    // Even a full wrong board brings no notice.
    solveAllBut();
    const int cell = openCells()[3];
    frame->currentPuzzle[cell] = wrongDigit(cell);
    // Taken once, before the loop: a change made by one key would also fail the comparison for the
    // keys after it.
    const GameState before(*frame);
    for (int key : everyKind) {
        sendKey(*frame, key);
        EXPECT_TRUE(GameState(*frame) == before) << "key " << key;
    }
    EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(Keys, ArrowsWrapAndStepOverGivens)
{
    // The rest of column 3 below cell 3, from 3 + 9 = 12 down to 3 + 8 * 9 = 75.
    const int column3[] = {12, 21, 30, 39, 48, 57, 66, 75};
    const struct {
        std::initializer_list<int> givens;
        // Up and down stay in the column: up from 3 gives 3 - 9 + 81 = 75, and with 75 and 66
        // given it goes on to 57. Left and right run through the whole board in index order, so
        // right from 8 enters the next row at 9 and right from 80 comes to 0.
        int from, key, to;
    } cases[] = {
        {{}, 3, WXK_UP, 75},         {{}, 3, WXK_DOWN, 12},     {{}, 76, WXK_DOWN, 4},      {{}, 8, WXK_RIGHT, 9},
        {{}, 80, WXK_RIGHT, 0},      {{}, 0, WXK_LEFT, 80},     {{}, 9, WXK_LEFT, 8},       {{}, 40, WXK_UP, 31},
        {{12}, 3, WXK_DOWN, 21},     {{75, 66}, 3, WXK_UP, 57}, {{0, 1}, 80, WXK_RIGHT, 2}, {{80}, 0, WXK_LEFT, 79},
        {{9, 10}, 8, WXK_RIGHT, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
        // The cells not listed are emptied, so the board is never full and no arrow key brings a
        // notice.
        setGivens(c.givens);
        frame->selectedCell = c.from;
        sendKey(*frame, c.key);
        EXPECT_EQ(frame->selectedCell, c.to);
        expectFrameInvariants(*frame);
    }

    // A column of givens but for the selected cell: up and down stay put.
    setGivens({});
    // With all eight other cells of the column given, the search has to come round to cell 3
    // itself.
    for (int cell : column3)
        frame->givenPuzzle[cell] = frame->currentPuzzle[cell] = frame->solutionPuzzle[cell];
    frame->selectedCell = 3;
    sendKey(*frame, WXK_UP);
    EXPECT_EQ(frame->selectedCell, 3);
    sendKey(*frame, WXK_DOWN);
    EXPECT_EQ(frame->selectedCell, 3);
    // A whole board of givens but one: left and right come back too.
    for (int i = 0; i < 81; ++i)
        if (i != 3)
            frame->givenPuzzle[i] = frame->currentPuzzle[i] = frame->solutionPuzzle[i];
    for (int key : {WXK_LEFT, WXK_RIGHT}) {
        sendKey(*frame, key);
        EXPECT_EQ(frame->selectedCell, 3);
    }
    frame->selectedCell = -1;
}

TEST_F(Keys, DigitsWriteAndDeleteAndBackspaceClear)
{
    setGivens({});
    const int cell = 30;
    const struct {
        int key, value;
    } cases[] = {
        {'5', 5},
        {'9', 9},
        {'1', 1},
        {WXK_DELETE, 0},
        {'7', 7},
        {WXK_BACK, 0},
        // No action of their own: the cell keeps what it had.
        {'3', 3},
        {'0', 3},
        {WXK_NUMPAD4, 3},
        {'A', 3},
        {WXK_RETURN, 3},
    };
    // The cases build on each other: '3' writes the digit that the keys after it must leave alone,
    // so their order matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        frame->selectedCell = cell;
        // Set again each round because a key that acts clears the cell's marks.
        for (int k = 0; k < 9; k += 3)
            frame->pencilMarks[cell][k] = 1;
        frame->pencilMarks[cell + 1][0] = 1;
        sendKey(*frame, c.key);
        EXPECT_EQ(frame->currentPuzzle[cell], c.value);
        EXPECT_EQ(frame->selectedCell, cell);
        // The keypad's 4 has a key code of its own, outside '1' to '9', so it neither writes nor
        // clears marks.
        const bool acted = c.key == WXK_DELETE || c.key == WXK_BACK || (c.key >= '1' && c.key <= '9');
        EXPECT_EQ(frame->pencilMarks[cell][0], acted ? 0 : 1);
        EXPECT_EQ(frame->pencilMarks[cell + 1][0], 1) << "a neighbour's mark changed";
    }
}

// On a full wrong board every key that leaves it full and wrong brings the
// notice again; the right digit in the wrong cell ends the game.
TEST_F(Keys, EveryKeyEndsWithTheCompletionCheck)
{
    const std::vector<int> open = openCells();
    const int wrongCell = open[10];
    solveAllBut();
    frame->currentPuzzle[wrongCell] = wrongDigit(wrongCell);
    // Another open cell than the wrong one: whatever digit a key writes here, wrongCell keeps the
    // full board wrong. The puzzle needs at least 21 open cells for this index.
    const int other = open[20];

    int notices = 0;
    for (int key : everyKind) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        // The key before may have moved the selection, overwritten the digit or deleted it, so
        // both are put back.
        frame->selectedCell = other;
        frame->currentPuzzle[other] = frame->solutionPuzzle[other];
        // These two keys leave a hole, and a board that is not full gets no notice.
        const bool empties = key == WXK_DELETE || key == WXK_BACK;
        if (!empties) {
            dialogs().expect(wxOK);
            ++notices;
        }
        sendKey(*frame, key);
        // The record is not reset inside the loop, so this is a running total: of the 16 keys, 14
        // add a box and the two that empty the cell must add none.
        ASSERT_EQ(int(dialogs().shown().size()), notices);
        if (!empties) {
            EXPECT_EQ(dialogs().shown().back().message, wrongText);
        }
        EXPECT_FALSE(frame->isFinished);
    }

    frame->selectedCell = wrongCell;
    dialogs().expect(wxOK);
    // The key code is the digit's character, so a solution of 7 sends '7'. The other cells are
    // right by now, which makes this the last correction.
    sendKey(*frame, '0' + frame->solutionPuzzle[wrongCell]);
    EXPECT_EQ(dialogs().shown().back().message, solvedText);
    EXPECT_TRUE(frame->isFinished);
}

TEST_F(Keys, KeysPlayOnWhilePausedOrOnTheHelpPage)
{
    const int last = openCells().back();
    // The empty last cell keeps the completion check quiet while the arrows are tried; only the
    // digit sent at the end fills the board.
    solveAllBut({last});
    frame->selectedCell = last;
    pressAt(520, 120);
    ASSERT_TRUE(frame->isPaused);
    frame->isHelpShown = true;

    // Left goes to the open cell before and right comes back over the same givens, which shows
    // that the selection still moves under both screens.
    sendKey(*frame, WXK_LEFT);
    EXPECT_NE(frame->selectedCell, last);
    sendKey(*frame, WXK_RIGHT);
    ASSERT_EQ(frame->selectedCell, last);
    dialogs().expect(wxOK);
    sendKey(*frame, '0' + frame->solutionPuzzle[last]);
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().shown()[0].message, solvedText);
    EXPECT_TRUE(frame->isFinished);
    // Solving the puzzle ends the game but does not lift the pause.
    EXPECT_TRUE(frame->isPaused);
}
