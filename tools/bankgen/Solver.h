#ifndef GRIDMOOR_SOLVER_H
#define GRIDMOOR_SOLVER_H

#include "SudokuGrid.h"

// Exact backtracking solver. Counts the solutions of a puzzle, stopping once
// `limit` are found (2 is enough to tell unique from ambiguous). The first
// solution found goes to `solution` when given. Givens that clash count as
// no solution.
int countSolutions(const Grid& puzzle, int limit = 2, Grid* solution = nullptr);

#endif
