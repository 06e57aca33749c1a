#ifndef GRIDMOOR_BANKFILES_H
#define GRIDMOOR_BANKFILES_H

#include "Generator.h"

#include <string>
#include <vector>

// The committed text bank of a level, one string per line, read once.
const std::vector<std::string>& bankLines(Level level);

// The embedded bank of a level and its record count.
const unsigned char* embeddedBank(Level level);
int embeddedRecordCount(Level level);

#endif
