#ifndef GRIDMOOR_BENCHBOARDS_H
#define GRIDMOOR_BENCHBOARDS_H

class SudokuFrame;

// Boards for the paint benchmarks, made from the frame's first puzzle.
// Mid-game: 40 digits (one of them a hint), 30 empty cells with three marks
// each, a hover box, the selection bar and a running clock.
void setMidGame(SudokuFrame& frame);
// Worst case: every cell that is not a given nor the hint carries all nine
// marks, with the hover box, the selection bar, a picker hover box, marked
// picker digits, an underline and a clock with hours.
void setWorstCase(SudokuFrame& frame);

#endif
