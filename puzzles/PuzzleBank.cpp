/*
 * Unpacks one record of a puzzle bank into two maps keyed by cell number, taking either a given
 * index or one drawn with rand().
 */
#include "PuzzleBank.h"

#include <cstdlib>

void readPuzzleRecord(const unsigned char* bank, int index, std::map<int, int>& puzzle, std::map<int, int>& solution)
{
    const unsigned char* record = bank + long(index) * puzzleRecordSize;
    // Clearing first drops keys outside 0 to 80, which the loop would not overwrite.
    puzzle.clear();
    solution.clear();
    for (int cell = 0; cell < 81; ++cell) {
        puzzle[cell] = record[cell];
        solution[cell] = record[81 + cell];
    }
}

void readRandomPuzzleRecord(const unsigned char* bank, int recordCount, std::map<int, int>& puzzle,
                            std::map<int, int>& solution)
{
    readPuzzleRecord(bank, std::rand() % recordCount, puzzle, solution);
}
