#ifndef GRIDMOOR_SUDOKUGRID_H
#define GRIDMOOR_SUDOKUGRID_H

#include <array>
#include <cstdint>

// 81 cells, row-major (index = row * 9 + column); 0 is an empty cell, 1 to 9
// a digit. The same byte values as a bank record.
using Grid = std::array<std::uint8_t, 81>;

// A set of digits: bit d stands for the digit d (bits 1 to 9).
using DigitMask = std::uint16_t;
constexpr DigitMask allDigits = 0x3FE;

// Tables rather than division: the solver asks these in its inner loop.
extern const std::array<std::uint8_t, 81> rowTable, columnTable, boxTable;
extern const std::array<std::uint8_t, 1024> bitCountTable;

inline int rowOf(int cell)
{
    return rowTable[cell];
}
inline int columnOf(int cell)
{
    return columnTable[cell];
}
inline int boxOf(int cell)
{
    return boxTable[cell];
}

// Number of bits set among the low ten (digits 1 to 9 and bit 0).
inline int countDigits(DigitMask mask)
{
    return bitCountTable[mask & 0x3FF];
}

// The 27 units: rows 0-8, columns 9-17, boxes 18-26, nine cells each.
extern const std::array<std::array<int, 9>, 27> unitCells;

// The 20 other cells that share a row, column or box with a cell.
extern const std::array<std::array<int, 20>, 81> peerCells;

int countGivens(const Grid& puzzle);

// Every row, column and box holds each digit 1 to 9 exactly once.
bool isCompleteGrid(const Grid& grid);

// The given pattern maps onto itself when the board turns by 180 degrees.
bool isHalfTurnSymmetric(const Grid& puzzle);

#endif
