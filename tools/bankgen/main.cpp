// Writes the three puzzle banks as text: bankgen OUTDIR
#include "Generator.h"
#include "Grader.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

// Grades every record again, so the figures come from the finished bank rather than from counts
// kept during generation.
void printStatistics(Level level, const std::vector<PuzzleRecord>& bank)
{
    // Starting at the opposite extremes lets the first record set both bounds.
    int least = 81, most = 0;
    long total = 0;
    int hardest[techniqueCount] = {};
    int unsolved = 0;
    for (const PuzzleRecord& record : bank) {
        int givens = countGivens(record.puzzle);
        least = std::min(least, givens);
        most = std::max(most, givens);
        total += givens;
        Grade grade = gradePuzzle(record.puzzle);
        if (grade.solved)
            ++hardest[int(grade.hardest)];
        else
            ++unsolved;
    }
    std::printf("%s: %zu records, givens %d..%d, mean %.2f\n", levelName(level), bank.size(), least, most,
                double(total) / double(bank.size()));
    for (int t = 0; t < techniqueCount; ++t) {
        if (hardest[t] > 0)
            std::printf("  hardest %-30s %6d\n", techniqueName(Technique(t)), hardest[t]);
    }
    if (unsolved > 0)
        std::printf("  beyond the grader               %6d\n", unsolved);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: bankgen OUTDIR\n";
        return 2;
    }
    std::string outDir = argv[1];
    int threads = int(std::thread::hardware_concurrency());
    // One set is shared by all three levels and passed to each generateBank call. It is seeded
    // with every level's first record before any bank is generated, keyed by the first 81
    // characters of the formatted text.
    std::set<std::string> seen;
    for (Level level : {Level::Easy, Level::Medium, Level::Hard})
        seen.insert(formatRecord(firstRecord(level)).substr(0, 81));
    auto start = std::chrono::steady_clock::now();
    for (Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        std::vector<PuzzleRecord> bank = generateBank(level, seen, threads);
        std::string path = outDir + "/" + levelName(level) + ".bank";
        // Binary mode keeps each line end a single byte on Windows too.
        std::ofstream out(path, std::ios::binary);
        for (const PuzzleRecord& record : bank)
            out << formatRecord(record) << '\n';
        // Closing flushes the buffer, so the check below also catches a write that fails only at
        // this point, such as on a full disk.
        out.close();
        if (!out) {
            std::cerr << "bankgen: cannot write " << path << "\n";
            // Stops at the first failure; banks already written for earlier levels stay on disk.
            return 1;
        }
        printStatistics(level, bank);
    }
    // The time covers generation, writing and the grading done for the statistics.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.1f s\n", seconds);
    return 0;
}
