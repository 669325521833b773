// Full solves: every fixture and benchmark puzzle, entered as givens, with the
// buttons pressed in rounds until a round changes nothing. Reports puzzles a
// second on one core and the median time of one press over all presses of all
// rounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchBoards.h"
#include "board/Board.h"
#include "solving/ButtonRounds.h"

namespace marvik::bench {
namespace {

// The fixture puzzles (givens, a space, the solution) and the benchmark puzzles.
std::vector<Board> SolvePuzzles() {
    std::vector<Board> boards;
    std::ifstream in(NP_FIXTURE_PUZZLES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= 81 && line[0] != '#') {
            boards.push_back(EnteredGivens(line.substr(0, 81)));
        }
    }
    for (const NamedPuzzle& puzzle : benchPuzzles) {
        boards.push_back(EnteredGivens(puzzle.givens));
    }
    return boards;
}

// searches: the technique buttons' fast searches, or the written loop nests
// that define them.
void FullSolve(benchmark::State& state, Searches searches) {
    const std::vector<Board> puzzles = SolvePuzzles();
    if (puzzles.size() <= benchPuzzles.size()) {
        state.SkipWithError("no fixture puzzles at " NP_FIXTURE_PUZZLES);
        return;
    }
    for (auto _ : state) {
        for (const Board& start : puzzles) {
            Board board = start;
            benchmark::DoNotOptimize(PressButtonsToTheEnd(board, {}, searches));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));

    // Untimed by the framework: every press of a few more full runs, each
    // timed from the end of the one before.
    using Clock = std::chrono::steady_clock;
    std::vector<double> pressNanoseconds;
    int solved = 0;
    for (int pass = 0; pass < 5; ++pass) {
        solved = 0;
        for (const Board& start : puzzles) {
            Board board = start;
            auto last = Clock::now();
            const auto timePress = [&](const PressRecord&, const Board&) {
                const auto now = Clock::now();
                pressNanoseconds.push_back(
                    std::chrono::duration<double, std::nano>(now - last).count());
                last = Clock::now();
                return true;
            };
            const SolveReport report = PressButtonsToTheEnd(board, timePress, searches);
            solved += report.solved ? 1 : 0;
        }
    }
    const auto middle =
        pressNanoseconds.begin() + static_cast<std::ptrdiff_t>(pressNanoseconds.size() / 2);
    std::nth_element(pressNanoseconds.begin(), middle, pressNanoseconds.end());
    state.counters["medianPress_us"] = *middle / 1000.0;
    const auto tenth =
        pressNanoseconds.begin() + static_cast<std::ptrdiff_t>(pressNanoseconds.size() * 9 / 10);
    std::nth_element(pressNanoseconds.begin(), tenth, pressNanoseconds.end());
    state.counters["p90Press_us"] = *tenth / 1000.0;
    state.counters["pressesPerPuzzle"] =
        static_cast<double>(pressNanoseconds.size()) / 5.0 / static_cast<double>(puzzles.size());
    state.counters["solved"] = solved;
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

BENCHMARK_CAPTURE(FullSolve, fast, Searches::Fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullSolve, plainSearches, Searches::Plain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvik::bench
