/*
 * Gives tests each level's bank in two forms, the text lines read from disk and the array built
 * into the program, so that one can be checked against the other.
 */
#include "BankFiles.h"

#include "PuzzleBank.h"

#include <fstream>
#include <map>

const std::vector<std::string>& bankLines(Level level)
{
    static std::map<Level, std::vector<std::string>> cache;
    auto found = cache.find(level);
    if (found != cache.end())
        return found->second;
    // The entry exists before the file is read, so a file that cannot be opened leaves an empty
    // vector, which later calls return without another try.
    std::vector<std::string>& lines = cache[level];
    std::ifstream in(std::string(GRIDMOOR_PUZZLES_DIR) + "/" + levelName(level) + ".bank", std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const unsigned char* embeddedBank(Level level)
{
    switch (level) {
    case Level::Easy: return easyPuzzleBank;
    case Level::Medium: return mediumPuzzleBank;
    case Level::Hard: break;
    }
    return hardPuzzleBank;
}

int embeddedRecordCount(Level level)
{
    switch (level) {
    case Level::Easy: return easyPuzzleCount;
    case Level::Medium: return mediumPuzzleCount;
    case Level::Hard: break;
    }
    return hardPuzzleCount;
}
