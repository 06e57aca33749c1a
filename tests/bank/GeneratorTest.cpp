#include "Generator.h"
#include "BankFiles.h"
#include "Grader.h"

#include <gtest/gtest.h>

// The committed banks must be what the tool makes today: rebuild the first
// generated records of each bank and compare the text.
TEST(Generator, rebuildsTheFirstRecordsOfEachCommittedBank)
{
    for (Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        const std::vector<std::string>& lines = bankLines(level);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(formatRecord(firstRecord(level)), lines[0]) << levelName(level);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(formatRecord(generateRecord(level, k)), lines[k]) << levelName(level) << " record " << k;
    }
}

TEST(Generator, levelRuleRejectsPuzzlesOfTheWrongGrade)
{
    // Each record 0 checked against every level: Easy's is naked singles
    // only, Medium's needs a hidden single, Hard's is also singles only.
    const bool expected[3][3] = {
        // as Easy, as Medium, as Hard
        {true, false, false},
        {false, true, false},
        {false, true, false},
    };
    const Level levels[] = {Level::Easy, Level::Medium, Level::Hard};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(meetsLevelRule(levels[j], firstRecord(levels[i]).puzzle), expected[i][j])
                << levelName(levels[i]) << " record 0 as " << levelName(levels[j]);
        }
    }
}

TEST(Generator, levelRuleRejectsAHalfTurnSymmetricPattern)
{
    // Thin a full grid in mirrored pairs, keeping it an Easy puzzle in all
    // but its symmetry; one extra given then breaks the symmetry.
    Grid solution = firstRecord(Level::Easy).solution;
    Grid puzzle = solution;
    int lastRemoved = -1;
    for (int cell = 0; cell <= 40 && countGivens(puzzle) > 33; ++cell) {
        puzzle[cell] = puzzle[80 - cell] = 0;
        if (gradePuzzle(puzzle, Technique::NakedSingle).solved)
            lastRemoved = cell;
        else
            puzzle[cell] = solution[cell], puzzle[80 - cell] = solution[80 - cell];
    }
    ASSERT_TRUE(isHalfTurnSymmetric(puzzle));
    ASSERT_LE(countGivens(puzzle), 33);
    ASSERT_GE(countGivens(puzzle), 27);
    ASSERT_TRUE(gradePuzzle(puzzle, Technique::NakedSingle).solved);
    EXPECT_FALSE(meetsLevelRule(Level::Easy, puzzle));

    ASSERT_GE(lastRemoved, 0);
    ASSERT_NE(lastRemoved, 40);
    puzzle[lastRemoved] = solution[lastRemoved];
    ASSERT_FALSE(isHalfTurnSymmetric(puzzle));
    EXPECT_TRUE(meetsLevelRule(Level::Easy, puzzle));
}

TEST(Generator, randomBelowStaysInRangeAndReachesEveryValue)
{
    Random random(1);
    int hits[7] = {};
    for (int i = 0; i < 7000; ++i) {
        int value = random.below(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        ++hits[value];
    }
    for (int h : hits)
        EXPECT_GT(h, 800);
}
