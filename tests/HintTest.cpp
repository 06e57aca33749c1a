// Hints: the question, the fill pass, the correction pass and the highlight.

#include <wx/msgdlg.h>

#include "GameFixture.h"

// Runs calcHint() on a shown frame while DialogScript answers its message boxes. A test arranges
// the board, queues the answers, makes the call, then checks the hinted cell, the countdown and
// the notices that came. Where the random draws matter, the test seeds rand() and takes the next
// value after the call: which value comes out tells how many calcHint() used. Answers must be
// queued before the call because a box without one fails the test, and the loops end each round
// with verifyAndReset() so that the next counts its boxes from zero.
class Hint : public GameTest
{};

TEST_F(Hint, DeclinedOrDismissedChangesNothingAndUsesNoRandomValue)
{
    for (int answer : {wxNO, wxCANCEL}) {
        SCOPED_TRACE(answer);
        const GameState before(*frame);
        // randAfterSeed() seeds the generator itself, so the srand(3) below must come after it to
        // rewind the sequence. If calcHint() then drew one value, the final rand() would give the
        // second value instead of this first one.
        const int next = randAfterSeed(3, 1)[0];
        std::srand(3);
        dialogs().expect(answer);

        frame->calcHint();

        ASSERT_EQ(dialogs().shown().size(), 1u);
        const ShownDialog& box = dialogs().shown()[0];
        EXPECT_EQ(box.caption, wxT("Hint"));
        EXPECT_EQ(box.message, wxT("Are you sure you want a hint?"));
        // Only the button bits are compared, so other style flags are free to vary; Yes and No
        // must be there, OK and Cancel must not.
        EXPECT_EQ(box.style & (wxYES_NO | wxOK | wxCANCEL), wxYES_NO);
        EXPECT_EQ(box.parent, frame);
        EXPECT_TRUE(GameState(*frame) == before);
        EXPECT_EQ(std::rand(), next);
        dialogs().verifyAndReset();
    }
}

namespace {

// A hand-made solution: each row is the one above shifted by three, or by
// one after every third row.
const char handMadeSolution[] = "123456789"
                                "456789123"
                                "789123456"
                                "234567891"
                                "567891234"
                                "891234567"
                                "345678912"
                                "678912345"
                                "912345678";

// A seed after which the first rand() starts the hint's walk at start.
unsigned seedStartingAt(int start)
{
    // The search leaves the generator just past the first value of the seed it found, so the
    // caller has to seed again before the hint.
    for (unsigned seed = 1; seed < 100000; ++seed)
        if (randAfterSeed(seed, 1)[0] % 80 == start)
            return seed;
    // ADD_FAILURE() records the failure but does not leave the function, hence the return value
    // below it.
    ADD_FAILURE() << "no seed starts the walk at " << start;
    return 1;
}

} // namespace

// The walk starts at rand() % 80 and takes the first empty open cell at or
// after it, wrapping after cell 80; wrong entries wait while any cell is
// empty. The board: every third cell a given, every other cell a wrong
// entry except the empty ones.
TEST_F(Hint, FillPassTakesTheFirstEmptyCellFromTheRandomStart)
{
    // With 5, 40 and 80 empty, a walk from 6 has already passed 5 and takes 40, which is row 4,
    // column 4 of the solution, a 9. With only 5 and 40 empty, a walk from 41 finds nothing up to
    // 80, wraps and takes 5, a 6.
    const struct {
        std::vector<int> empty;
        int start, cell, digit;
    } cases[] = {
        {{5, 40, 80}, 0, 5, 6},   {{5, 40, 80}, 5, 5, 6}, {{5, 40, 80}, 6, 40, 9},
        {{5, 40, 80}, 41, 80, 8}, {{5, 40}, 41, 5, 6},    {{5, 40}, 79, 5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "walk from " << c.start);
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = handMadeSolution[cell] - '0';
            frame->solutionPuzzle[cell] = digit;
            frame->givenPuzzle[cell] = cell % 3 == 0 ? digit : 0;
            // digit % 9 + 1 is always another digit from 1 to 9: 4 becomes 5, and 9 becomes 1.
            frame->currentPuzzle[cell] = cell % 3 == 0 ? digit : digit % 9 + 1;
            // The frame serves all the cases, so marks set for the empty cells of an earlier round
            // have to go.
            frame->pencilMarks[cell][0] = 0;
        }
        for (int cell : c.empty) {
            frame->currentPuzzle[cell] = 0;
            frame->pencilMarks[cell][0] = 1;
        }
        // Cell 1 is open but holds a wrong entry, so it is never the hinted cell, and a hint that
        // moved the selection would show.
        frame->selectedCell = 1;
        const unsigned seed = seedStartingAt(c.start);
        // This is the second value after the seed, the one left over if the hint draws once. It
        // has to be read before the srand() below, which rewinds the sequence for calcHint().
        const int afterTheStart = randAfterSeed(seed, 2)[1];
        std::srand(seed);
        // One answer is enough: each case has at least two empty cells, so the board is still not
        // full after the hint and no completion notice follows.
        dialogs().expect(wxYES);

        frame->calcHint();

        EXPECT_EQ(frame->hintCell, c.cell);
        EXPECT_EQ(frame->hintCountdown, 10);
        EXPECT_EQ(frame->currentPuzzle[c.cell], c.digit);
        EXPECT_EQ(frame->pencilMarks[c.cell][0], 1) << "a hint keeps the cell's marks";
        EXPECT_EQ(frame->selectedCell, 1);
        EXPECT_EQ(std::rand(), afterTheStart) << "a fill uses one value";
        expectFrameInvariants(*frame);
        dialogs().verifyAndReset();
    }
}

// Cell 80 is never a start (starts run 0..79), yet every walk reaches it.
TEST_F(Hint, FillPassFindsCellEightyFromAnyStart)
{
    // Make cell 80 an open cell whatever the installed puzzle says.
    frame->givenPuzzle[80] = 0;
    // solveAllBut() goes by the givens, so it fills cell 80 only because that cell was opened
    // first; the next line then makes it the single empty cell.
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
        // The hint has just filled the cell; empty it again so that the next seed has something to
        // find.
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
        // Refilling the board first removes the wrong entry that an earlier round may have left,
        // so wrongCount alone decides how many there are.
        solveAllBut();
        frame->isFinished = false;
        // The wrong entries go to open[0] and, for a count of two, open[7], so the puzzle needs at
        // least eight open cells.
        for (int i = 0; i < c.wrongCount; ++i)
            frame->currentPuzzle[open[i * 7]] = wrongDigit(open[i * 7]);
        // Two values for the correction and a third that must still be waiting after it.
        const std::vector<int> values = randAfterSeed(21, 3);
        std::srand(21);
        dialogs().expect(wxYES);
        dialogs().expect(wxOK);

        frame->calcHint();

        // A correction counts down from 40, a fill from 10, so the countdown also tells which pass
        // ran.
        EXPECT_EQ(frame->hintCountdown, 40);
        // Stop here on -1: operator[] on the maps below would insert an entry for a cell that does
        // not exist.
        ASSERT_GE(frame->hintCell, 0);
        EXPECT_EQ(frame->currentPuzzle[frame->hintCell], frame->solutionPuzzle[frame->hintCell]);
        // The random values decide which of two wrong entries is corrected, so either one will do.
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
    // The wrong entry must survive the hint: while open[1] is empty the fill pass takes that cell,
    // and the board ends up full with open[0] still wrong.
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
    // Set before the snapshot, so the comparison below also proves that the hint leaves the flag
    // on.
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
    // The caption and this style are what wxMessageBox() uses when it is given only a text.
    EXPECT_EQ(notice.style & (wxYES_NO | wxOK | wxCANCEL | wxCENTRE), wxOK | wxCENTRE);
    EXPECT_TRUE(GameState(*frame) == before);
    EXPECT_EQ(std::rand(), values[2]);
}
