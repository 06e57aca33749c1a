/*
 * Checks how records are read out of the embedded banks into cell-to-digit maps, with the text
 * banks as the reference. It covers the last record, maps that already hold entries, and the
 * random draw. The draw test reseeds the C library's global rand(), so its result depends on
 * nothing else calling rand() in between.
 */
#include "BankFiles.h"
#include "PuzzleBank.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const Level levels[] = {Level::Easy, Level::Medium, Level::Hard};

} // namespace

TEST(Draw, lastRecordReadsTheLastBytesOfTheBank)
{
    for (Level level : levels) {
        SCOPED_TRACE(levelName(level));
        int count = embeddedRecordCount(level);
        const std::string& last = bankLines(level).back();
        std::map<int, int> puzzle, solution;
        // For Medium this is record 8569, whose 162 bytes start at 1388178 and end exactly at the
        // bank's size, 1388340.
        readPuzzleRecord(embeddedBank(level), count - 1, puzzle, solution);
        // The sizes are checked first because operator[] below would quietly add a zero for a
        // missing cell.
        ASSERT_EQ(puzzle.size(), 81u);
        ASSERT_EQ(solution.size(), 81u);
        for (int cell = 0; cell < 81; ++cell) {
            EXPECT_EQ(puzzle[cell], last[cell] - '0') << cell;
            EXPECT_EQ(solution[cell], last[81 + cell] - '0') << cell;
        }
    }
}

TEST(Draw, emptyCellsAreEntriesOfZeroAndOldEntriesGo)
{
    // Easy record 0 starts "7065...": cell 1 is empty.
    std::map<int, int> puzzle = {{1, 4}, {99, 1}};
    std::map<int, int> solution = {{-1, 3}};
    readPuzzleRecord(easyPuzzleBank, 0, puzzle, solution);
    EXPECT_EQ(puzzle.size(), 81u);
    EXPECT_EQ(solution.size(), 81u);
    ASSERT_EQ(puzzle.count(1), 1u);
    EXPECT_EQ(puzzle.at(1), 0);
    EXPECT_EQ(puzzle.at(0), 7);
    EXPECT_EQ(solution.at(1), 8);
    EXPECT_EQ(puzzle.count(99), 0u);
    EXPECT_EQ(solution.count(-1), 0u);
}

TEST(Draw, takesRecordOfTheNextRandValueModuloTheCount)
{
    // The program never seeds; the test does, only to know what rand()
    // will say next.
    for (Level level : levels) {
        SCOPED_TRACE(levelName(level));
        int count = embeddedRecordCount(level);
        std::srand(20261215u + unsigned(count));
        int expectedIndex[5];
        for (int& index : expectedIndex)
            index = std::rand() % count;
        // The same seed replays the sequence just recorded. Each draw must use exactly one rand()
        // value, or the later indices would no longer match.
        std::srand(20261215u + unsigned(count));
        for (int index : expectedIndex) {
            std::map<int, int> puzzle, solution;
            readRandomPuzzleRecord(embeddedBank(level), count, puzzle, solution);
            const std::string& line = bankLines(level)[std::size_t(index)];
            std::string drawn;
            for (int cell = 0; cell < 81; ++cell)
                drawn.push_back(char('0' + puzzle[cell]));
            for (int cell = 0; cell < 81; ++cell)
                drawn.push_back(char('0' + solution[cell]));
            EXPECT_EQ(drawn, line) << "record " << index;
        }
    }
}
