// Every committed record, all of them: the banks are data, and one bad
// record is a broken game for whoever draws it.
#include "BankFiles.h"
#include "Grader.h"
#include "PuzzleBank.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The order matters: the fixed-record test pairs entry i here with row i of its own table.
const Level levels[] = {Level::Easy, Level::Medium, Level::Hard};

// A line that fails to parse is reported but still pushed, so an index into the result stays the
// line's index in the bank. The check is EXPECT because gtest's fatal ASSERT cannot be used in a
// function that returns a value.
std::vector<PuzzleRecord> parsedBank(Level level)
{
    std::vector<PuzzleRecord> records;
    for (const std::string& line : bankLines(level)) {
        PuzzleRecord record;
        EXPECT_TRUE(parseRecord(line, record)) << levelName(level) << " record " << records.size();
        records.push_back(record);
    }
    return records;
}

} // namespace

TEST(BankContent, filesHaveTheRecordCountsAndTheBuildEmbedsThemByteForByte)
{
    struct Case {
        Level level;
        int records;
        int constantCount;
        int constantSize;
    };
    const Case cases[] = {
        {Level::Easy, 10000, easyPuzzleCount, easyPuzzleBankSize},
        {Level::Medium, 8570, mediumPuzzleCount, mediumPuzzleBankSize},
        {Level::Hard, 10000, hardPuzzleCount, hardPuzzleBankSize},
    };
    // Each size is the record count times 162, 81 puzzle digits plus 81 solution digits: 8570 *
    // 162 = 1388340. Written out here, the sizes do not depend on puzzleRecordSize, which the loop
    // checks against them.
    const int expectedSizes[] = {1620000, 1388340, 1620000};
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(levelName(c.level));
        const std::vector<std::string>& lines = bankLines(c.level);
        ASSERT_EQ(int(lines.size()), c.records);
        EXPECT_EQ(c.constantCount, c.records);
        EXPECT_EQ(c.constantSize, expectedSizes[i]);
        EXPECT_EQ(c.constantSize, c.records * puzzleRecordSize);

        // The text holds characters and the embedded bank holds plain values, so '7' becomes the
        // byte 7 and '0' a zero byte before the two are compared.
        std::string fromText;
        fromText.reserve(std::size_t(c.constantSize));
        for (const std::string& line : lines) {
            ASSERT_EQ(int(line.size()), puzzleRecordSize);
            for (char digit : line)
                fromText.push_back(char(digit - '0'));
        }
        const unsigned char* bank = embeddedBank(c.level);
        // The length must be given: empty cells are zero bytes, and a string built from the
        // pointer alone would stop at the first one.
        std::string embedded(reinterpret_cast<const char*>(bank), std::size_t(c.constantSize));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both strings, each over a
        // million bytes long.
        EXPECT_TRUE(embedded == fromText);
        // The string literal's terminator, just past the last record.
        EXPECT_EQ(bank[c.constantSize], 0);
    }
}

TEST(BankContent, recordZeroOfEachBankIsTheFixedOne)
{
    // Each row is a puzzle and its solution; joined, they make one 162-character line of the bank.
    const char* expected[][2] = {
        {"706500002049000870000006950005004000032008000900120000050407091018900730607015000",
         "786549312549231876321876954875694123132758469964123587253487691418962735697315248"},
        {"002000950901040023000010004007000310065090070020300000000000005006000200210407089",
         "642738951971645823538912764897524316365891472124376598789263145456189237213457689"},
        {"010020870400100006005706904000957063090004080000000090930570000000040301006300059",
         "619423875478195236325786914182957463593264187764831592931572648857649321246318759"},
    };
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string>& lines = bankLines(levels[i]);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], std::string(expected[i][0]) + expected[i][1]) << levelName(levels[i]);
    }
}

TEST(BankContent, everyRecordHasOneSolutionTheStoredOne)
{
    for (Level level : levels) {
        std::vector<PuzzleRecord> records = parsedBank(level);
        for (std::size_t k = 0; k < records.size(); ++k) {
            const PuzzleRecord& r = records[k];
            SCOPED_TRACE(std::string(levelName(level)) + " record " + std::to_string(k));
            ASSERT_TRUE(isCompleteGrid(r.solution));
            for (int cell = 0; cell < 81; ++cell) {
                // Zero marks an empty cell, which has nothing to compare; a given must already
                // agree with the stored solution.
                if (r.puzzle[cell] != 0) {
                    ASSERT_EQ(r.puzzle[cell], r.solution[cell]) << "cell " << cell;
                }
            }
            Grid found{};
            // The limit is 2 because a search that stopped at the first solution could not tell a
            // unique one from one of several.
            ASSERT_EQ(countSolutions(r.puzzle, 2, &found), 1);
            ASSERT_EQ(found, r.solution);
        }
    }
}

TEST(BankContent, everyRecordAfterTheFirstMeetsItsLevelRule)
{
    for (Level level : levels) {
        std::vector<PuzzleRecord> records = parsedBank(level);
        // Record 0 is skipped because it is fixed, not generated, and need not meet the rule:
        // Hard's can be solved with singles alone, so it would fail the Hard case below.
        for (std::size_t k = 1; k < records.size(); ++k) {
            const Grid& puzzle = records[k].puzzle;
            SCOPED_TRACE(std::string(levelName(level)) + " record " + std::to_string(k));
            int givens = countGivens(puzzle);
            ASSERT_GE(givens, level == Level::Easy ? 27 : 22);
            ASSERT_LE(givens, 35);
            // These two results separate the levels: naked singles suffice for Easy, Medium also
            // needs hidden singles, and Hard is solved by neither.
            bool byNakedSingles = gradePuzzle(puzzle, Technique::NakedSingle).solved;
            bool bySingles = gradePuzzle(puzzle, Technique::HiddenSingle).solved;
            switch (level) {
            case Level::Easy: ASSERT_TRUE(byNakedSingles); break;
            case Level::Medium:
                ASSERT_FALSE(byNakedSingles);
                ASSERT_TRUE(bySingles);
                break;
            case Level::Hard: {
                ASSERT_FALSE(bySingles);
                // Graded without a technique argument, a Hard puzzle must still be solved, and the
                // grid reached must be the stored solution.
                Grade grade = gradePuzzle(puzzle);
                ASSERT_TRUE(grade.solved);
                ASSERT_EQ(grade.grid, records[k].solution);
                break;
            }
            }
        }
    }
}

TEST(BankContent, noGivenPatternIsSymmetricUnderAHalfTurn)
{
    for (Level level : levels) {
        std::vector<PuzzleRecord> records = parsedBank(level);
        for (std::size_t k = 0; k < records.size(); ++k)
            ASSERT_FALSE(isHalfTurnSymmetric(records[k].puzzle)) << levelName(level) << " record " << k;
    }
}

TEST(BankContent, noPuzzleOccursTwiceInOrAcrossBanks)
{
    // One set serves all three levels, so a puzzle repeated in another bank fails too. The key is
    // only the first 81 characters, so two puzzles may share a solution.
    std::set<std::string> seen;
    for (Level level : levels) {
        const std::vector<std::string>& lines = bankLines(level);
        for (std::size_t k = 0; k < lines.size(); ++k)
            ASSERT_TRUE(seen.insert(lines[k].substr(0, 81)).second) << levelName(level) << " record " << k;
    }
    EXPECT_EQ(seen.size(), 28570u);
}
