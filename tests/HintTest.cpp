// Hints: the question, the fill pass, the correction pass and the highlight.

#include <wx/msgdlg.h>

#include "GameFixture.h"

class Hint : public GameTest
{};

TEST_F(Hint, DeclinedOrDismissedChangesNothingAndUsesNoRandomValue)
{
    for (int answer : {wxNO, wxCANCEL}) {
        SCOPED_TRACE(answer);
        const GameState before(*frame);
        const int next = randAfterSeed(3, 1)[0];
        std::srand(3);
        dialogs().expect(answer);

        frame->calcHint();

        ASSERT_EQ(dialogs().shown().size(), 1u);
        const ShownDialog& box = dialogs().shown()[0];
        EXPECT_EQ(box.caption, wxT("Hint"));
        EXPECT_EQ(box.message, wxT("Are you sure you want a hint?"));
        EXPECT_EQ(box.style & (wxYES_NO | wxOK | wxCANCEL), wxYES_NO);
        EXPECT_EQ(box.parent, frame);
        EXPECT_TRUE(GameState(*frame) == before);
        EXPECT_EQ(std::rand(), next);
        dialogs().verifyAndReset();
    }
}

// The walk starts at rand() % 80 and takes the first empty open cell at or
// after it, wrapping after cell 80; wrong entries wait while any cell is empty.
TEST_F(Hint, FillPassTakesTheFirstEmptyCellFromTheRandomStart)
{
    const std::vector<int> open = openCells();
    for (int cell : open)
        frame->currentPuzzle[cell] = wrongDigit(cell);
    const int emptied[] = {open[2], open[open.size() / 2], open.back()};
    for (int cell : emptied) {
        frame->currentPuzzle[cell] = 0;
        frame->pencilMarks[cell][0] = 1;
    }
    frame->selectedCell = open[0];

    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<int> values = randAfterSeed(seed, 2);
        const int start = values[0] % 80;
        int expected = -1;
        for (int n = 0; n < 81 && expected < 0; ++n)
            if (frame->currentPuzzle[(start + n) % 81] == 0 && !frame->isGiven((start + n) % 81))
                expected = (start + n) % 81;
        std::srand(seed);
        dialogs().expect(wxYES);

        frame->calcHint();

        EXPECT_EQ(frame->hintCell, expected);
        EXPECT_EQ(frame->hintCountdown, 10);
        EXPECT_EQ(frame->currentPuzzle[expected], frame->solutionPuzzle[expected]);
        EXPECT_EQ(frame->pencilMarks[expected][0], 1) << "a hint keeps the cell's marks";
        EXPECT_EQ(frame->selectedCell, open[0]);
        EXPECT_EQ(std::rand(), values[1]) << "a fill uses one value";
        expectFrameInvariants(*frame);
        frame->currentPuzzle[expected] = 0; // empty it again for the next start
        dialogs().verifyAndReset();
    }
}

// Cell 80 is never a start (starts run 0..79), yet every walk reaches it.
TEST_F(Hint, FillPassFindsCellEightyFromAnyStart)
{
    // Make cell 80 an open cell whatever the installed puzzle says.
    frame->givenPuzzle[80] = 0;
    solveAllBut();
    frame->currentPuzzle[80] = 0;
    for (unsigned seed : {1u, 2u, 5u, 11u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        dialogs().expect(wxYES);
        dialogs().expect(wxOK); // the board is then full and right
        frame->isFinished = false;

        frame->calcHint();

        EXPECT_EQ(frame->hintCell, 80);
        EXPECT_EQ(frame->currentPuzzle[80], frame->solutionPuzzle[80]);
        frame->currentPuzzle[80] = 0;
        dialogs().verifyAndReset();
    }
}

TEST_F(Hint, OnAFullBoardCorrectsAWrongEntryAndTheCheckFollows)
{
    const std::vector<int> open = openCells();
    const struct {
        const char* name;
        int wrongCount;
        const wchar_t* notice; // what the check then says, if anything
    } cases[] = {
        {"last wrong entry", 1, L"Congratulations, the puzzle is correct!"},
        {"one of two wrong entries", 2,
         L"Unfortunately the puzzle is not correct.\r\nPlease note: you can use Hint if you get stuck!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        solveAllBut();
        frame->isFinished = false;
        for (int i = 0; i < c.wrongCount; ++i)
            frame->currentPuzzle[open[i * 7]] = wrongDigit(open[i * 7]);
        const std::vector<int> values = randAfterSeed(21, 3);
        std::srand(21);
        dialogs().expect(wxYES);
        dialogs().expect(wxOK);

        frame->calcHint();

        EXPECT_EQ(frame->hintCountdown, 40);
        ASSERT_GE(frame->hintCell, 0);
        EXPECT_EQ(frame->currentPuzzle[frame->hintCell], frame->solutionPuzzle[frame->hintCell]);
        EXPECT_TRUE(frame->hintCell == open[0] || frame->hintCell == open[7]);
        ASSERT_EQ(dialogs().shown().size(), 2u);
        EXPECT_EQ(dialogs().shown()[1].message, wxString(c.notice));
        EXPECT_EQ(std::rand(), values[2]) << "a correction uses two values";
        expectFrameInvariants(*frame);
        dialogs().verifyAndReset();
    }
}

TEST_F(Hint, FillingTheLastEmptyCellOfAWrongBoardBringsTheNotCorrectNotice)
{
    const std::vector<int> open = openCells();
    solveAllBut();
    frame->currentPuzzle[open[0]] = wrongDigit(open[0]);
    frame->currentPuzzle[open[1]] = 0;
    dialogs().expect(wxYES);
    dialogs().expect(wxOK);

    frame->calcHint();

    EXPECT_EQ(frame->hintCell, open[1]);
    EXPECT_EQ(frame->hintCountdown, 10);
    ASSERT_EQ(dialogs().shown().size(), 2u);
    EXPECT_EQ(dialogs().shown()[1].message,
              wxT("Unfortunately the puzzle is not correct.\r\nPlease note: you can use Hint if you get stuck!"));
    EXPECT_FALSE(frame->isFinished);
}

TEST_F(Hint, OnASolvedBoardSaysThereIsNothingToDoAfterTwoRandomValues)
{
    solveAllBut();
    frame->isFinished = true;
    const GameState before(*frame);
    const std::vector<int> values = randAfterSeed(5, 3);
    std::srand(5);
    dialogs().expect(wxYES);
    dialogs().expect(wxOK);

    frame->calcHint();

    ASSERT_EQ(dialogs().shown().size(), 2u);
    const ShownDialog& notice = dialogs().shown()[1];
    EXPECT_EQ(notice.message, wxT("There are no cells to give you a hint!"));
    EXPECT_EQ(notice.caption, wxT("Message"));
    EXPECT_EQ(notice.style & (wxYES_NO | wxOK | wxCANCEL | wxCENTRE), wxOK | wxCENTRE);
    EXPECT_TRUE(GameState(*frame) == before);
    EXPECT_EQ(std::rand(), values[2]);
}
