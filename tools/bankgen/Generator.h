#ifndef GRIDMOOR_GENERATOR_H
#define GRIDMOOR_GENERATOR_H

#include "BankText.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

enum class Level {
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

const char* levelName(Level level);
int bankRecordCount(Level level);
int minimumGivens(Level level);
int maximumGivens(Level level);

// Record 0 of each bank is fixed, whatever its grade; the generator makes
// records 1 onwards.
PuzzleRecord firstRecord(Level level);

// The level's rule, which every generated record meets:
//   Easy:   solved by naked singles alone.
//   Medium: not by naked singles alone, but by naked and hidden singles.
//   Hard:   not by singles alone, but by the grader's full set.
// Also: givens within the level's range, exactly one solution, and a given
// pattern that is not symmetric under a half turn.
bool meetsLevelRule(Level level, const Grid& puzzle);

// Fixed engine, own range mapping and shuffles: the distributions of the
// standard library may differ between implementations, and the banks must
// come out the same everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed);
    std::uint64_t next();
    // Uniform in 0 .. bound - 1.
    int below(int bound);
    template <typename T, std::size_t N>
    void shuffle(std::array<T, N>& items, int count = int(N))
    {
        for (int i = count - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    std::uint64_t state[4];
};

Grid randomCompleteGrid(Random& random);

// Record `index` of a level's bank depends on nothing but (level, index,
// attempt), so any record can be rebuilt alone. `attempt` moves past a
// record that repeats an earlier one.
PuzzleRecord generateRecord(Level level, int index, int attempt = 0);

// The whole bank, record 0 first. `seen` holds the puzzles (as text) that no
// new record may repeat: every bank's record 0 and the banks made so far. It
// gains this bank's records.
std::vector<PuzzleRecord> generateBank(Level level, std::set<std::string>& seen, int threads);

#endif
