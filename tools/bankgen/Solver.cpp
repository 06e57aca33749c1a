#include "Solver.h"

namespace {

struct Search {
    Grid cells;
    DigitMask rowUsed[9];
    DigitMask columnUsed[9];
    DigitMask boxUsed[9];
    int empty[81];
    int emptyCount;
    int limit;
    int found;
    Grid* solution;

    DigitMask freeDigits(int cell) const
    {
        return allDigits & ~(rowUsed[rowOf(cell)] | columnUsed[columnOf(cell)] | boxUsed[boxOf(cell)]);
    }

    void place(int cell, DigitMask bit)
    {
        rowUsed[rowOf(cell)] ^= bit;
        columnUsed[columnOf(cell)] ^= bit;
        boxUsed[boxOf(cell)] ^= bit;
    }

    // Without a forced cell, a digit with one place left in a unit is just
    // as forced and cuts the tree far more than branching would. Narrows
    // the choice to that cell and digit; false if a unit has lost every
    // place for a digit it still needs.
    bool findHiddenSingle(int& best, DigitMask& bestMask) const
    {
        DigitMask free[81];
        int position[81];
        for (int i = 0; i < emptyCount; ++i) {
            free[empty[i]] = freeDigits(empty[i]);
            position[empty[i]] = i;
        }
        for (const auto& unit : unitCells) {
            DigitMask once = 0, twice = 0, placed = 0;
            for (int cell : unit) {
                if (cells[cell] != 0) {
                    placed |= DigitMask(1u << cells[cell]);
                    continue;
                }
                twice |= once & free[cell];
                once |= free[cell];
            }
            if ((once | placed) != allDigits)
                return false;
            DigitMask single = once & ~twice;
            if (single == 0)
                continue;
            DigitMask bit = single & -single;
            for (int cell : unit) {
                if (cells[cell] == 0 && (free[cell] & bit)) {
                    best = position[cell];
                    bestMask = bit;
                    return true;
                }
            }
        }
        return true;
    }

    void run()
    {
        if (emptyCount == 0) {
            if (found == 0 && solution)
                *solution = cells;
            ++found;
            return;
        }
        // Most constrained cell first: forced cells cost no branching and a
        // dead end shows up as a cell with no digit left.
        int best = 0;
        int bestCount = 10;
        DigitMask bestMask = 0;
        for (int i = 0; i < emptyCount; ++i) {
            DigitMask mask = freeDigits(empty[i]);
            int n = countDigits(mask);
            if (n < bestCount) {
                best = i;
                bestCount = n;
                bestMask = mask;
                if (n <= 1)
                    break;
            }
        }
        if (bestCount == 0)
            return;
        if (bestCount > 1 && !findHiddenSingle(best, bestMask))
            return;
        int cell = empty[best];
        empty[best] = empty[--emptyCount];
        empty[emptyCount] = cell;
        for (DigitMask mask = bestMask; mask != 0 && found < limit; mask &= mask - 1) {
            DigitMask bit = mask & -mask;
            place(cell, bit);
            cells[cell] = std::uint8_t(countDigits(bit - 1));
            run();
            place(cell, bit);
        }
        cells[cell] = 0;
        ++emptyCount;
    }
};

} // namespace

int countSolutions(const Grid& puzzle, int limit, Grid* solution)
{
    Search s{};
    s.cells = puzzle;
    s.limit = limit;
    s.solution = solution;
    for (int cell = 0; cell < 81; ++cell) {
        int digit = puzzle[cell];
        if (digit == 0) {
            s.empty[s.emptyCount++] = cell;
            continue;
        }
        if (digit > 9)
            return 0;
        const auto bit = DigitMask(1u << digit);
        if ((s.rowUsed[rowOf(cell)] | s.columnUsed[columnOf(cell)] | s.boxUsed[boxOf(cell)]) & bit)
            return 0;
        s.place(cell, bit);
    }
    s.run();
    return s.found;
}
