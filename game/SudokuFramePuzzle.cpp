// The puzzle lifecycle: a new game of each level, and the reset.

#include "SudokuFrame.h"

#include <wx/msgdlg.h>

#include "PuzzleBank.h"

namespace {

// The draw comes first, before any question: a declined load still uses up
// its random value, so the next load deals the record after it.
void loadNewPuzzle(SudokuFrame& frame, const unsigned char* bank, int recordCount, int level)
{
    std::map<int, int> puzzle;
    std::map<int, int> solution;
    readRandomPuzzleRecord(bank, recordCount, puzzle, solution);
    if (frame.setCurrentPuzzle(puzzle, solution)) {
        frame.currentLevel = level;
        frame.refreshChanges();
    }
}

} // namespace

void SudokuFrame::loadNewEasyPuzzle()
{
    loadNewPuzzle(*this, easyPuzzleBank, easyPuzzleCount, 1);
}

void SudokuFrame::loadNewMediumPuzzle()
{
    loadNewPuzzle(*this, mediumPuzzleBank, mediumPuzzleCount, 2);
}

void SudokuFrame::loadNewHardPuzzle()
{
    loadNewPuzzle(*this, hardPuzzleBank, hardPuzzleCount, 3);
}

bool SudokuFrame::setCurrentPuzzle(std::map<int, int>& puzzle, std::map<int, int>& solution)
{
    // Only a plain Yes abandons a game in progress: closing the box or
    // pressing Escape answers Cancel, and must not throw the game away.
    if (!isFirstPuzzle && !isFinished &&
        showMessage(wxT("Are you sure you want to leave your current game?"), wxT("Leave game"), wxYES_NO, nullptr) !=
            wxYES)
        return false;

    isFinished = false;
    isFirstPuzzle = false;
    currentPuzzle.clear();
    pencilMarks.clear();
    solutionPuzzle.clear();
    for (int i = 0; i < 81; ++i) {
        currentPuzzle[i] = puzzle[i];
        givenPuzzle[i] = puzzle[i];
        solutionPuzzle[i] = solution[i];
        for (int m = 0; m < 9; ++m)
            pencilMarks[i][m] = 0;
    }
    hintCountdown = -1;
    selectedCell = -1;
    hintCell = -1;
    puzzleTime = 0.0;
    cellRollover = -1;
    paperRollover = -1;
    refreshChanges();
    return true;
}

void SudokuFrame::resetCurrentPuzzle()
{
    // A solved puzzle stays solved until the next game replaces it.
    if (isFinished)
        return;
    if (showMessage(wxT("Are you sure you want to reset your game?"), wxT("Reset Puzzle?"), wxYES_NO, this) != wxYES)
        return;
    // Marks, selection, hint highlight and clock all stay; the next tick shows the board.
    currentPuzzle.clear();
    for (const auto& [cell, digit] : givenPuzzle)
        currentPuzzle[cell] = digit;
}
