// Writing into the selected cell, and the completion check.

#include <wx/msgdlg.h>

#include "GameFixture.h"

namespace {

const wxString solvedText = wxT("Congratulations, the puzzle is correct!");
const wxString wrongText =
    wxT("Unfortunately the puzzle is not correct.\r\nPlease note: you can use Hint if you get stuck!");

// The mask limits the style check to buttons and centring: an added icon flag passes, an added
// wxCANCEL fails.
void expectNotice(const ShownDialog& box, const wxString& text)
{
    EXPECT_EQ(box.message, text);
    EXPECT_EQ(box.caption, wxT("Message"));
    EXPECT_EQ(box.style & (wxYES_NO | wxOK | wxCANCEL | wxCENTRE), wxOK | wxCENTRE);
}

} // namespace

class Entry : public GameTest
{};

TEST_F(Entry, EveryEntryWritesTheCellAndWipesItsMarks)
{
    const int cell = openCells()[2];
    frame->selectedCell = cell;
    // The values cover filling an empty cell, overwriting a digit, erasing it, and erasing a cell
    // that is already empty.
    for (int value : {5, 9, 0, 0}) {
        SCOPED_TRACE(value);
        for (int k = 0; k < 9; k += 2)
            frame->pencilMarks[cell][k] = 1;
        // The neighbour is the next cell, or 79 when the cell is 80, so the index stays on the
        // board. Its mark shows that the wipe is confined to the selected cell.
        frame->pencilMarks[cell + (cell < 80 ? 1 : -1)][3] = 1;

        frame->setSelectedCell(value);

        EXPECT_EQ(frame->currentPuzzle[cell], value);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(frame->pencilMarks[cell][k], 0) << "mark " << k;
        EXPECT_EQ(frame->pencilMarks[cell + (cell < 80 ? 1 : -1)][3], 1) << "a neighbour's mark went too";
        EXPECT_EQ(frame->selectedCell, cell);
        expectFrameInvariants(*frame);
    }
}

TEST_F(Entry, LastCorrectDigitCongratulatesOnceAndStopsTheClock)
{
    const int last = openCells().back();
    solveAllBut({last});
    frame->selectedCell = last;
    frame->puzzleTime = 10.0;
    // One answer is scripted although the check runs twice in this test; the second run must stay
    // silent.
    dialogs().expect(wxOK);

    frame->setSelectedCell(frame->solutionPuzzle[last]);
    frame->calcFinishedPuzzle();

    ASSERT_EQ(dialogs().shown().size(), 1u);
    expectNotice(dialogs().shown()[0], solvedText);
    EXPECT_TRUE(frame->isFinished);
    // A tick that still counted would move the time off 10.0.
    tick(*frame->blinkTimer);
    EXPECT_EQ(frame->puzzleTime, 10.0);
    frame->calcFinishedPuzzle();
    EXPECT_EQ(dialogs().shown().size(), 1u) << "congratulated twice";
}

TEST_F(Entry, FullWrongBoardGetsTheNoticeOnEveryCheckAndAnEmptyCellKeepsBothAway)
{
    const std::vector<int> open = openCells();
    solveAllBut();
    // A single wrong digit on an otherwise solved board is enough for the notice.
    frame->currentPuzzle[open[4]] = wrongDigit(open[4]);
    dialogs().expect(wxOK);
    dialogs().expect(wxOK);

    frame->calcFinishedPuzzle();
    frame->calcFinishedPuzzle();

    ASSERT_EQ(dialogs().shown().size(), 2u);
    expectNotice(dialogs().shown()[1], wrongText);
    EXPECT_FALSE(frame->isFinished);

    // With one cell empty nothing is said, however wrong the rest.
    for (int cell : open)
        frame->currentPuzzle[cell] = wrongDigit(cell);
    // Emptying one cell after filling the rest with wrong digits separates the two conditions: the
    // board is wrong but not full, so the box count stays at 2.
    frame->currentPuzzle[open[0]] = 0;
    frame->calcFinishedPuzzle();
    EXPECT_EQ(dialogs().shown().size(), 2u);
    EXPECT_FALSE(frame->isFinished);
}

// The player may go on changing digits after the congratulation: the puzzle
// stays solved, a wrong full board is still called wrong, nothing else is said.
TEST_F(Entry, ChangesAfterTheCongratulation)
{
    const int cell = openCells()[0];
    solveAllBut();
    // Set directly, so the test starts after the congratulation without having to script its box.
    frame->isFinished = true;
    frame->selectedCell = cell;
    const int right = frame->solutionPuzzle[cell];
    // With the rest of the board solved, the wrong digit fills it wrongly and brings the notice.
    // The right digit completes it silently, 0 leaves it unfilled, and the last step completes it
    // a second time, again silently.
    const struct {
        int value;
        bool notice;
    } steps[] = {{wrongDigit(cell), true}, {right, false}, {0, false}, {right, false}};
    // The list of shown boxes grows over the whole test, so the expected count is a running total:
    // 1 after the first step and still 1 after the last.
    size_t expectedBoxes = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        if (step.notice)
            dialogs().expect(wxOK);
        frame->setSelectedCell(step.value);
        // Entering and checking are separate calls. One box per wrong step means that
        // setSelectedCell must not raise the notice itself.
        frame->calcFinishedPuzzle();
        expectedBoxes += step.notice;
        ASSERT_EQ(dialogs().shown().size(), expectedBoxes);
        if (step.notice)
            expectNotice(dialogs().shown().back(), wrongText);
        EXPECT_TRUE(frame->isFinished);
    }
}
