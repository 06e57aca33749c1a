#ifndef GRIDMOOR_PUZZLEBANK_H
#define GRIDMOOR_PUZZLEBANK_H

#include <map>

// A bank is its records back to back, record 0 first, nothing else. A record
// is 162 bytes: the puzzle (byte i is cell i, 0 for an empty cell), then the
// solution (byte 81 + i is cell i's digit). Cells run row-major; a byte holds
// its digit as the number itself.
constexpr int puzzleRecordSize = 162;

constexpr int easyPuzzleCount = 10000;
constexpr int mediumPuzzleCount = 8570;
constexpr int hardPuzzleCount = 10000;

constexpr int easyPuzzleBankSize = easyPuzzleCount * puzzleRecordSize;
constexpr int mediumPuzzleBankSize = mediumPuzzleCount * puzzleRecordSize;
constexpr int hardPuzzleBankSize = hardPuzzleCount * puzzleRecordSize;

// Generated at build time from easy.bank, medium.bank and hard.bank. Each
// array has one byte more than its bank: the string literal's terminator.
extern const unsigned char easyPuzzleBank[];
extern const unsigned char mediumPuzzleBank[];
extern const unsigned char hardPuzzleBank[];

// Fills both maps with exactly the 81 cells of record `index` (0 to the
// bank's record count - 1), empty cells included as 0.
void readPuzzleRecord(const unsigned char* bank, int index, std::map<int, int>& puzzle, std::map<int, int>& solution);

// The draw of a new game: record rand() % recordCount. rand() is never
// seeded, so every launch deals the same sequence of puzzles.
void readRandomPuzzleRecord(const unsigned char* bank, int recordCount, std::map<int, int>& puzzle,
                            std::map<int, int>& solution);

#endif
