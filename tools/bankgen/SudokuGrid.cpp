/*
 * Builds the lookup tables that the solver reads through rowOf, columnOf, boxOf and countDigits,
 * and offers three whole-grid checks. The tables are filled once during static initialisation, in
 * order of definition, and stay constant afterwards. The peer table is derived from the row,
 * column and box tables, so it has to be defined after them.
 */
#include "SudokuGrid.h"

namespace {

template <typename F>
std::array<std::uint8_t, 81> cellTable(F of)
{
    std::array<std::uint8_t, 81> table{};
    for (int cell = 0; cell < 81; ++cell)
        table[cell] = std::uint8_t(of(cell));
    return table;
}

std::array<std::uint8_t, 1024> makeBitCounts()
{
    std::array<std::uint8_t, 1024> table{};
    // Halving gives a smaller index that is already filled, so each count adds just the lowest
    // bit: 6 takes table[3] = 2 plus 0.
    for (int bits = 1; bits < 1024; ++bits)
        table[bits] = std::uint8_t(table[bits >> 1] + (bits & 1));
    return table;
}

std::array<std::array<int, 9>, 27> makeUnits()
{
    std::array<std::array<int, 9>, 27> units{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            units[i][j] = i * 9 + j;
            units[9 + i][j] = j * 9 + i;
            // Here i picks the box and j the place inside it: i = 4, j = 5 gives (3 + 1) * 9 + 3 +
            // 2 = 41, row 4, column 5.
            units[18 + i][j] = (i / 3 * 3 + j / 3) * 9 + i % 3 * 3 + j % 3;
        }
    }
    return units;
}

std::array<std::array<int, 20>, 81> makePeers()
{
    std::array<std::array<int, 20>, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        int n = 0;
        for (int other = 0; other < 81; ++other) {
            // Eight cells in the row, eight in the column and four more in the box make exactly
            // 20, so n never overruns the array.
            if (other != cell &&
                (rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell) || boxOf(other) == boxOf(cell))) {
                peers[cell][n++] = other;
            }
        }
    }
    return peers;
}

} // namespace

const std::array<std::uint8_t, 81> rowTable = cellTable([](int cell) { return cell / 9; });
const std::array<std::uint8_t, 81> columnTable = cellTable([](int cell) { return cell % 9; });
const std::array<std::uint8_t, 81> boxTable = cellTable([](int cell) { return cell / 27 * 3 + cell % 9 / 3; });
const std::array<std::uint8_t, 1024> bitCountTable = makeBitCounts();

const std::array<std::array<int, 9>, 27> unitCells = makeUnits();
const std::array<std::array<int, 20>, 81> peerCells = makePeers();

int countGivens(const Grid& puzzle)
{
    int n = 0;
    for (std::uint8_t v : puzzle)
        n += v != 0;
    return n;
}

bool isCompleteGrid(const Grid& grid)
{
    for (const auto& unit : unitCells) {
        DigitMask seen = 0;
        for (int cell : unit) {
            if (grid[cell] < 1 || grid[cell] > 9)
                return false;
            seen |= DigitMask(1u << grid[cell]);
        }
        // Nine cells can cover nine digits only without a repeat, so a full mask also rules out
        // duplicates.
        if (seen != allDigits)
            return false;
    }
    return true;
}

bool isHalfTurnSymmetric(const Grid& puzzle)
{
    for (int cell = 0; cell < 81; ++cell) {
        // Index 80 - cell is the half turn, and the centre, 40, meets itself. Only filled against
        // empty counts, not the digits.
        if ((puzzle[cell] != 0) != (puzzle[80 - cell] != 0))
            return false;
    }
    return true;
}
