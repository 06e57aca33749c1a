#ifndef GRIDMOOR_FRAMEINVARIANTS_H
#define GRIDMOOR_FRAMEINVARIANTS_H

// The rules the frame's state keeps after every operation, checked in one
// place so every test (and the event storm) holds the game to the same ones.

#include <string>

#include "SudokuFrame.h"

// Every broken rule, one per line; empty when all hold. Reads without
// inserting into the maps.
std::string frameInvariantViolations(const SudokuFrame& frame);

// Fails the running test with the list above.
void expectFrameInvariants(const SudokuFrame& frame);

#endif
