/*
 * Turns puzzle records into lines of 162 digits and back, with both directions using the same
 * layout.
 */
#include "BankText.h"

std::string formatRecord(const PuzzleRecord& record)
{
    std::string line(recordSize, '0');
    for (int i = 0; i < 81; ++i) {
        line[i] = char('0' + record.puzzle[i]);
        line[81 + i] = char('0' + record.solution[i]);
    }
    return line;
}

bool parseRecord(const std::string& line, PuzzleRecord& record)
{
    if (line.size() != recordSize)
        return false;
    // Digits are stored as they are checked, so a bad character at index 100 leaves the whole
    // puzzle already overwritten.
    for (int i = 0; i < recordSize; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return false;
        const auto digit = std::uint8_t(line[i] - '0');
        if (i < 81)
            record.puzzle[i] = digit;
        else
            record.solution[i - 81] = digit;
    }
    return true;
}
