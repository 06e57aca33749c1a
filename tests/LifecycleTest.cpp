// New games of each level and the reset, with their questions.

#include <wx/msgdlg.h>

#include "GameFixture.h"
#include "PuzzleBank.h"

namespace {

// Ties a loader to the bank it must draw from, the number of records there and the value it must
// leave in currentLevel. The lambdas capture nothing, which is what lets them convert to plain
// function pointers.
struct Level {
    const char* name;
    void (*load)(SudokuFrame&);
    const unsigned char* bank;
    int count;
    int number;
};
const Level levels[] = {
    {"easy", [](SudokuFrame& f) { f.loadNewEasyPuzzle(); }, easyPuzzleBank, easyPuzzleCount, 1},
    {"medium", [](SudokuFrame& f) { f.loadNewMediumPuzzle(); }, mediumPuzzleBank, mediumPuzzleCount, 2},
    {"hard", [](SudokuFrame& f) { f.loadNewHardPuzzle(); }, hardPuzzleBank, hardPuzzleCount, 3},
};

// Reads a record straight from the bank, giving the tests an expected puzzle that does not pass
// through the frame. A caller that passes no solution map has the solution read into a local one
// and dropped.
std::map<int, int> recordPuzzle(const Level& level, int index, std::map<int, int>* solution = nullptr)
{
    std::map<int, int> puzzle, dummy;
    readPuzzleRecord(level.bank, index, puzzle, solution ? *solution : dummy);
    return puzzle;
}

// Leaves a game in progress with some of everything a new game must clear.
void playABit(SudokuFrame& f, int cell)
{
    // The cell is selected first because setSelectedCell is given only a digit, here the right one
    // from the solution.
    f.selectedCell = cell;
    f.setSelectedCell(f.solutionPuzzle.at(cell));
    // The mark goes in the next cell, or in 79 when the cell is 80, so that the index stays on the
    // board.
    f.pencilMarks[cell == 80 ? 79 : cell + 1][4] = 1;
    f.hintCell = cell;
    f.hintCountdown = 7;
    f.cellRollover = cell;
    f.paperRollover = 3;
    f.puzzleTime = 42.5;
}

} // namespace

class Lifecycle : public GameTest
{};

// The constructor's load is the process's first draw, and C's rand starts as
// if seeded with 1, so every launch opens with the same Easy record.
TEST(LifecycleStart, FirstGameIsTheEasyRecordOfTheFirstRandomValueWithoutAQuestion)
{
    // The expected value is taken before the seeding below, which then comes right before the
    // frame is built, so the constructor's load starts from the first value of that sequence.
    const int first = randAfterSeed(1, 1)[0];
    std::srand(1);
    SudokuFrame* frame = makeGameFrame();
    EXPECT_TRUE(DialogScript::instance().shown().empty());
    EXPECT_EQ(frame->currentLevel, 1);
    EXPECT_EQ(frame->puzzleTime, 0.0);
    EXPECT_FALSE(frame->isFirstPuzzle);
    std::map<int, int> solution;
    const std::map<int, int> puzzle = recordPuzzle(levels[0], first % easyPuzzleCount, &solution);
    EXPECT_EQ(frame->currentPuzzle, puzzle);
    EXPECT_EQ(frame->givenPuzzle, puzzle);
    EXPECT_EQ(frame->solutionPuzzle, solution);
    expectFrameInvariants(*frame);
    ASSERT_NE(frame->blinkTimer, nullptr);
    EXPECT_TRUE(frame->blinkTimer->IsRunning());
    // The interval is in milliseconds, so the timer ticks twice a second, and it must repeat
    // rather than stop after one tick.
    EXPECT_EQ(frame->blinkTimer->GetInterval(), 500);
    EXPECT_FALSE(frame->blinkTimer->IsOneShot());
    destroyFrame(frame);
}

// One frame serves all three levels, so every round dirties the game again before loading.
TEST_F(Lifecycle, NewGameAfterYesInstallsTheDrawnRecordAndClearsTheGame)
{
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        playABit(*frame, openCells()[3]);
        // Both flags are set to the opposite of what the end of the round or a new frame would
        // suggest, so a load that reset them would show.
        frame->isHelpShown = true;
        frame->selectedBlinkOn = false;
        // The first value picks the record; the second must still be next in line after the load,
        // which shows that only one was drawn.
        const std::vector<int> values = randAfterSeed(99, 2);
        std::srand(99);
        dialogs().expect(wxYES);

        level.load(*frame);

        ASSERT_EQ(dialogs().shown().size(), 1u);
        const ShownDialog& box = dialogs().shown()[0];
        EXPECT_EQ(box.caption, wxT("Leave game"));
        EXPECT_EQ(box.message, wxT("Are you sure you want to leave your current game?"));
        // The mask compares the buttons alone, so an icon or default-button flag in the style does
        // not matter.
        EXPECT_EQ(box.style & (wxYES_NO | wxOK | wxCANCEL), wxYES_NO);
        // Passed no parent; wx then parents the box to the top window anyway,
        // so the parent it ends up with says nothing here.

        std::map<int, int> solution;
        // The random value is wrapped to the size of the bank: with 100 records, a value of 250
        // would pick record 50.
        const std::map<int, int> puzzle = recordPuzzle(level, values[0] % level.count, &solution);
        EXPECT_EQ(frame->currentPuzzle, puzzle);
        EXPECT_EQ(frame->givenPuzzle, puzzle);
        EXPECT_EQ(frame->solutionPuzzle, solution);
        for (const auto& [cell, marks] : frame->pencilMarks)
            for (const auto& [k, mark] : marks)
                EXPECT_EQ(mark, 0) << "cell " << cell << " mark " << k;
        EXPECT_EQ(frame->currentLevel, level.number);
        EXPECT_EQ(frame->puzzleTime, 0.0);
        const int cleared[] = {frame->selectedCell, frame->hintCell, frame->hintCountdown, frame->cellRollover,
                               frame->paperRollover};
        for (int index : cleared)
            EXPECT_EQ(index, -1);
        // Left alone: the screen and the blink phase.
        EXPECT_TRUE(frame->isHelpShown);
        EXPECT_FALSE(frame->selectedBlinkOn);
        EXPECT_EQ(std::rand(), values[1]) << "a load draws exactly one value";
        expectFrameInvariants(*frame);
        frame->isHelpShown = false;
        dialogs().verifyAndReset();
    }
}

// Closing the box or pressing Escape answers Cancel: it keeps the game, like No.
TEST_F(Lifecycle, NewGameDeclinedOrDismissedKeepsEverythingButUsesItsRandomValue)
{
    const int answers[] = {wxNO, wxCANCEL};
    for (const Level& level : levels) {
        for (int answer : answers) {
            SCOPED_TRACE(testing::Message() << level.name << (answer == wxNO ? " No" : " dismissed"));
            playABit(*frame, openCells()[5]);
            // Starts from a level other than the one asked for, 2 for Easy and 1 for the others,
            // so that a level changed in spite of the answer would be noticed.
            frame->currentLevel = level.number == 1 ? 2 : 1;
            // The snapshot is taken after the game has been dirtied and before the load, so the
            // comparison covers the player's entries too.
            const GameState before(*frame);
            const std::vector<int> values = randAfterSeed(7, 2);
            std::srand(7);
            dialogs().expect(answer);

            level.load(*frame);

            EXPECT_EQ(dialogs().shown().size(), 1u);
            EXPECT_TRUE(GameState(*frame) == before);
            // The draw happens even when the game is kept, so the next value is again the second
            // one.
            EXPECT_EQ(std::rand(), values[1]);
            dialogs().verifyAndReset();
        }
    }
}

// With isFinished set, the load must go ahead with no answer scripted. It also clears the flag,
// which is why each round solves the puzzle and sets it anew.
TEST_F(Lifecycle, NewGameAfterTheCongratulationAsksNothing)
{
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        solveAllBut();
        frame->isFinished = true;
        level.load(*frame);
        EXPECT_TRUE(dialogs().shown().empty());
        EXPECT_FALSE(frame->isFinished);
        EXPECT_EQ(frame->currentLevel, level.number);
    }
}

// The expected state is a snapshot of the dirtied game with only the current puzzle replaced by
// the givens, so a reset that touched anything else held in GameState fails the final comparison.
TEST_F(Lifecycle, ResetAfterYesRestoresTheGivensAndKeepsClockSelectionMarksAndHint)
{
    const std::vector<int> open = openCells();
    playABit(*frame, open[0]);
    // A wrong entry joins the right one made by playABit, so the reset has to remove both kinds.
    frame->currentPuzzle[open[1]] = wrongDigit(open[1]);
    frame->pencilMarks[open[2]][8] = 1;
    GameState expected(*frame);
    expected.current = frame->givenPuzzle;
    dialogs().expect(wxYES);

    frame->resetCurrentPuzzle();

    ASSERT_EQ(dialogs().shown().size(), 1u);
    const ShownDialog& box = dialogs().shown()[0];
    EXPECT_EQ(box.caption, wxT("Reset Puzzle?"));
    EXPECT_EQ(box.message, wxT("Are you sure you want to reset your game?"));
    EXPECT_EQ(box.style & (wxYES_NO | wxOK | wxCANCEL), wxYES_NO);
    EXPECT_EQ(box.parent, frame);
    EXPECT_TRUE(GameState(*frame) == expected);
}

// The first two cases answer the question without a yes; the third sets isFinished and expects no
// box at all.
TEST_F(Lifecycle, ResetDeclinedDismissedOrOnASolvedPuzzleChangesNothing)
{
    const struct {
        const char* name;
        bool finished;
        int answer; // 0: no question expected
    } cases[] = {
        {"No", false, wxNO},
        {"dismissed", false, wxCANCEL},
        {"solved puzzle", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playABit(*frame, openCells()[1]);
        frame->isFinished = c.finished;
        const GameState before(*frame);
        // An answer is scripted only where a question is due; 0 leaves the script empty, and the
        // count of shown boxes must then be 0.
        if (c.answer)
            dialogs().expect(c.answer);

        frame->resetCurrentPuzzle();

        EXPECT_EQ(dialogs().shown().size(), c.answer ? 1u : 0u);
        EXPECT_TRUE(GameState(*frame) == before);
        dialogs().verifyAndReset();
    }
    frame->isFinished = false;
}
