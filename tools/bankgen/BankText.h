#ifndef GRIDMOOR_BANKTEXT_H
#define GRIDMOOR_BANKTEXT_H

#include "SudokuGrid.h"

#include <string>

// A bank record as one line of text: the 81 puzzle bytes, then the 81
// solution bytes, each written as one decimal digit, no separators.
constexpr int recordSize = 162;

struct PuzzleRecord {
    Grid puzzle{};
    Grid solution{};
};

std::string formatRecord(const PuzzleRecord& record);

// False unless `line` is exactly 162 digits.
bool parseRecord(const std::string& line, PuzzleRecord& record);

#endif
