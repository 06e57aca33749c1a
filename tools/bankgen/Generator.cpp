/*
 * Builds banks of Sudoku puzzles by filling a random complete grid and then emptying cells while
 * the level's own techniques can still finish it. generateBank sets the fixed record 0, has worker
 * threads make the others through generateRecord, and then replaces repeats in index order. Each
 * generateRecord call seeds a Random of its own, so threads share no random state. Adding,
 * dropping or reordering a random draw changes the records that come out.
 */
#include "Generator.h"

#include "Grader.h"
#include "Solver.h"

#include <thread>

namespace {

// Weights of the target given counts, from minimumGivens upwards. Easy sits
// mostly at 33. Medium aims a little above 30 because its high targets fail
// more often (too easy) and are drawn again. Hard aims lower, where puzzles
// that need more than singles are common.
const std::vector<int> easyTargetWeights = {1, 1, 1, 2, 3, 6, 70, 8, 8};                      // 27..35
const std::vector<int> mediumTargetWeights = {1, 1, 1, 2, 3, 5, 8, 12, 16, 18, 16, 10, 5, 2}; // 22..35
const std::vector<int> hardTargetWeights = {2, 4, 8, 12, 16, 18, 16, 12, 6, 3, 1, 1, 1, 1};   // 22..35

const std::vector<int>& targetWeights(Level level)
{
    switch (level) {
    case Level::Easy: return easyTargetWeights;
    case Level::Medium: return mediumTargetWeights;
    case Level::Hard: break;
    }
    return hardTargetWeights;
}

// Entry i of a table stands for minimumGivens(level) + i, so each table needs one entry per count
// in the level's range. The Easy weights add up to 100: a draw of 50 loses 14 over the first six
// entries, goes negative at the 70 and gives 27 + 6 = 33.
int pickTarget(Level level, Random& random)
{
    const std::vector<int>& weights = targetWeights(level);
    int total = 0;
    for (int w : weights)
        total += w;
    int r = random.below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0)
            return minimumGivens(level) + int(i);
    }
    return maximumGivens(level);
}

// What must survive every removal: the level's techniques still finish the
// puzzle. A finish by logic also proves the solution unique.
bool staysSolvable(Level level, const Grid& puzzle)
{
    // Only the ceiling is tested here. With most cells still filled a puzzle is too easy for
    // Medium or Hard, so the check that it needs more has to wait for meetsLevelRule.
    switch (level) {
    case Level::Easy: return gradePuzzle(puzzle, Technique::NakedSingle).solved;
    case Level::Medium: return gradePuzzle(puzzle, Technique::HiddenSingle).solved;
    case Level::Hard: break;
    }
    return gradePuzzle(puzzle, Technique::XWing).solved;
}

std::uint64_t splitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Level, index and attempt are mixed in by separate rounds, so index 1 with attempt 2 is not
// merged with index 2 with attempt 1, as it would be in a plain sum.
std::uint64_t recordSeed(Level level, int index, int attempt)
{
    std::uint64_t x = 0x6772696D6D6F6F72ull;
    x ^= splitMix(x) + std::uint64_t(level);
    x ^= splitMix(x) + std::uint64_t(index);
    x ^= splitMix(x) + std::uint64_t(attempt);
    return splitMix(x);
}

PuzzleRecord recordFromText(const char* puzzle, const char* solution)
{
    PuzzleRecord record;
    parseRecord(std::string(puzzle) + solution, record);
    return record;
}

} // namespace

const char* levelName(Level level)
{
    switch (level) {
    case Level::Easy: return "easy";
    case Level::Medium: return "medium";
    case Level::Hard: break;
    }
    return "hard";
}

int bankRecordCount(Level level)
{
    return level == Level::Medium ? 8570 : 10000;
}

int minimumGivens(Level level)
{
    return level == Level::Easy ? 27 : 22;
}

int maximumGivens(Level)
{
    return 35;
}

PuzzleRecord firstRecord(Level level)
{
    switch (level) {
    case Level::Easy:
        return recordFromText("706500002049000870000006950005004000032008000900120000050407091018900730607015000",
                              "786549312549231876321876954875694123132758469964123587253487691418962735697315248");
    case Level::Medium:
        return recordFromText("002000950901040023000010004007000310065090070020300000000000005006000200210407089",
                              "642738951971645823538912764897524316365891472124376598789263145456189237213457689");
    case Level::Hard: break;
    }
    return recordFromText("010020870400100006005706904000957063090004080000000090930570000000040301006300059",
                          "619423875478195236325786914182957463593264187764831592931572648857649321246318759");
}

bool meetsLevelRule(Level level, const Grid& puzzle)
{
    int givens = countGivens(puzzle);
    if (givens < minimumGivens(level) || givens > maximumGivens(level) || isHalfTurnSymmetric(puzzle) ||
        countSolutions(puzzle) != 1)
        return false;
    // The upper limit is a finished solve at the level's own ceiling, the lower limit a failed
    // solve at the next easier one. Easy has no lower limit.
    switch (level) {
    case Level::Easy: return gradePuzzle(puzzle, Technique::NakedSingle).solved;
    case Level::Medium:
        return !gradePuzzle(puzzle, Technique::NakedSingle).solved &&
               gradePuzzle(puzzle, Technique::HiddenSingle).solved;
    case Level::Hard: break;
    }
    return !gradePuzzle(puzzle, Technique::HiddenSingle).solved && gradePuzzle(puzzle, Technique::XWing).solved;
}

// Each splitMix call advances the local seed, so the four words come from different steps.
// splitMix maps different inputs to different outputs, so at most one word can be zero; an
// all-zero state, which this engine could never leave, cannot arise.
Random::Random(std::uint64_t seed)
{
    for (std::uint64_t& word : state)
        word = splitMix(seed);
}

// xoshiro256**
std::uint64_t Random::next()
{
    auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    std::uint64_t result = rotl(state[1] * 5, 7) * 9;
    std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

int Random::below(int bound)
{
    // Reject the 2^64 mod n lowest values so every residue is equally likely.
    const auto n = std::uint64_t(bound);
    // Unsigned 0 - n is 2^64 - n, which has the same remainder as 2^64. For n = 10 the threshold
    // is 6: values 0 to 5 are redrawn, and the count of those left is a multiple of ten. The bound
    // must be above zero.
    std::uint64_t threshold = (0 - n) % n;
    std::uint64_t x;
    do
        x = next();
    while (x < threshold);
    return int(x % n);
}

Grid randomCompleteGrid(Random& random)
{
    // Randomised depth-first fill: most constrained cell first, its digits
    // in random order. Almost never backtracks.
    struct Fill {
        Grid cells{};
        DigitMask rowUsed[9] = {}, columnUsed[9] = {}, boxUsed[9] = {};
        Random& random;

        bool run()
        {
            int best = -1;
            // Ten is more than the nine candidates a cell can have, so the first empty cell is
            // taken. A cell with none left gives an empty digit list, and run fails at once.
            int bestCount = 10;
            DigitMask bestMask = 0;
            for (int cell = 0; cell < 81; ++cell) {
                if (cells[cell] != 0)
                    continue;
                DigitMask mask =
                    allDigits & ~(rowUsed[rowOf(cell)] | columnUsed[columnOf(cell)] | boxUsed[boxOf(cell)]);
                int n = countDigits(mask);
                if (n < bestCount) {
                    best = cell;
                    bestCount = n;
                    bestMask = mask;
                }
            }
            if (best < 0)
                return true;
            std::array<int, 9> digits{};
            int n = 0;
            for (int digit = 1; digit <= 9; ++digit) {
                if (bestMask & (1u << digit))
                    digits[n++] = digit;
            }
            random.shuffle(digits, n);
            for (int i = 0; i < n; ++i) {
                const auto bit = DigitMask(1u << digits[i]);
                // The digit came from bestMask, so its bit is clear in all three masks. The XOR
                // sets it, and the same XOR after a failed branch clears it again.
                rowUsed[rowOf(best)] ^= bit;
                columnUsed[columnOf(best)] ^= bit;
                boxUsed[boxOf(best)] ^= bit;
                cells[best] = std::uint8_t(digits[i]);
                if (run())
                    return true;
                rowUsed[rowOf(best)] ^= bit;
                columnUsed[columnOf(best)] ^= bit;
                boxUsed[boxOf(best)] ^= bit;
            }
            cells[best] = 0;
            return false;
        }
    };
    Fill fill{{}, {}, {}, {}, random};
    // A complete grid can be reached from an empty one and the search backtracks through every
    // branch if it must, so this call succeeds.
    fill.run();
    return fill.cells;
}

PuzzleRecord generateRecord(Level level, int index, int attempt)
{
    Random random(recordSeed(level, index, attempt));
    for (;;) {
        PuzzleRecord record;
        record.solution = randomCompleteGrid(random);
        record.puzzle = record.solution;
        int target = pickTarget(level, random);
        std::array<int, 81> order;
        for (int cell = 0; cell < 81; ++cell)
            order[cell] = cell;
        random.shuffle(order);
        int givens = 81;
        for (int cell : order) {
            if (givens == target)
                break;
            std::uint8_t digit = record.puzzle[cell];
            record.puzzle[cell] = 0;
            if (staysSolvable(level, record.puzzle))
                --givens;
            else
                record.puzzle[cell] = digit;
        }
        // A grid that cannot be thinned to the target, or that ends up too
        // easy for its level, is dropped whole rather than bent to fit, so
        // the given counts follow the weights.
        if (givens == target && meetsLevelRule(level, record.puzzle))
            return record;
    }
}

std::vector<PuzzleRecord> generateBank(Level level, std::set<std::string>& seen, int threads)
{
    int count = bankRecordCount(level);
    std::vector<PuzzleRecord> bank(count);
    bank[0] = firstRecord(level);
    if (threads < 1)
        threads = 1;
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t) {
        // The vector already has its final size and the strides do not overlap, so the workers
        // write separate elements without a lock. With 4 threads, t = 1 makes records 2, 6, 10 and
        // so on; t is captured by value because the loop changes it.
        workers.emplace_back([&bank, level, count, threads, t] {
            for (int index = 1 + t; index < count; index += threads)
                bank[index] = generateRecord(level, index, 0);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // Repeats are settled in record order after the parallel part, so the
    // result does not depend on the number of threads.
    for (int index = 1; index < count; ++index) {
        int attempt = 0;
        // Only the puzzle's 81 digits form the key. The insert both tests and claims it, so the
        // lower index keeps its record and the later one moves to attempt 1, 2 and on until its
        // puzzle is new.
        while (!seen.insert(formatRecord(bank[index]).substr(0, 81)).second)
            bank[index] = generateRecord(level, index, ++attempt);
    }
    return bank;
}
