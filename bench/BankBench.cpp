// How fast the exact solver proves the banks, and what one draw costs.
#include "BankText.h"
#include "PuzzleBank.h"
#include "Solver.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

// Record k starts at k * puzzleRecordSize; its first 81 bytes are the puzzle's cells in order, and
// only those are copied.
std::vector<Grid> puzzlesOf(const unsigned char* bank, int count)
{
    std::vector<Grid> puzzles(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        for (int cell = 0; cell < 81; ++cell)
            puzzles[std::size_t(k)][cell] = bank[k * puzzleRecordSize + cell];
    }
    return puzzles;
}

// One iteration proves every record of the bank unique; items are puzzles.
void solveBank(benchmark::State& state, const unsigned char* bank, int count)
{
    // Unpacked ahead of the loop, so the timing covers the solver and not the copying.
    std::vector<Grid> puzzles = puzzlesOf(bank, count);
    for (auto _ : state) {
        // The comparison adds 1 for a puzzle with exactly one solution, so a record with none or
        // with several leaves the sum below count and is reported as an error.
        int unique = 0;
        for (const Grid& puzzle : puzzles)
            unique += countSolutions(puzzle) == 1;
        benchmark::DoNotOptimize(unique);
        if (unique != count)
            state.SkipWithError("a record is not unique");
    }
    // Iterations times puzzles, so the reported rate is puzzles per second whatever the bank's
    // size.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_SolveEasyBank(benchmark::State& state)
{
    solveBank(state, easyPuzzleBank, easyPuzzleCount);
}

void BM_SolveMediumBank(benchmark::State& state)
{
    solveBank(state, mediumPuzzleBank, mediumPuzzleCount);
}

void BM_SolveHardBank(benchmark::State& state)
{
    solveBank(state, hardPuzzleBank, hardPuzzleCount);
}

void BM_DrawPuzzle(benchmark::State& state)
{
    // Kept across iterations: each draw is handed the same two maps, so constructing them is not
    // timed.
    std::map<int, int> puzzle, solution;
    for (auto _ : state) {
        readRandomPuzzleRecord(hardPuzzleBank, hardPuzzleCount, puzzle, solution);
        benchmark::DoNotOptimize(puzzle);
        benchmark::DoNotOptimize(solution);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_SolveEasyBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveMediumBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveHardBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPuzzle);

BENCHMARK_MAIN();
