// A hint (duplicate and contradiction check, then the fills and the technique
// buttons tried on copies until one changes something) and the remaining
// candidates, on the bench puzzles as entered and, for the hint, once the
// hints have been followed as far as they go. The counters: "button", the
// number of the button the hint names (0 for none), and "kind", the HintKind.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchBoards.h"
#include "board/PressReport.h"
#include "hints/Hint.h"
#include "solving/PressEffect.h"

namespace marvik::bench {
namespace {

void Hint(benchmark::State& state, const Board& board) {
    marvik::Hint hint;
    for (auto _ : state) {
        hint = FindHint(board);
        benchmark::DoNotOptimize(hint);
    }
    state.counters["button"] = hint.button ? NumberOf(*hint.button) : 0;
    state.counters["kind"] = static_cast<int>(hint.kind);
}

// The board after following the hints until none is left: a hint there tries
// every button.
Board FollowHints(Board board) {
    for (marvik::Hint hint = FindHint(board); hint.button; hint = FindHint(board)) {
        PressReport report;
        PressButton(board, *hint.button, report);
    }
    return board;
}

void Remaining(benchmark::State& state, const Board& board) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RemainingCandidates(board));
    }
}

const int registered = [] {
    for (const NamedPuzzle& puzzle : benchPuzzles) {
        const Board board = BoardFromGivens(puzzle.givens);
        const std::string name = puzzle.name;
        benchmark::RegisterBenchmark(("FindHint/" + name).c_str(), Hint, board);
        benchmark::RegisterBenchmark(("FindHint/" + name + "_followed").c_str(), Hint,
                                     FollowHints(board));
        benchmark::RegisterBenchmark(("RemainingCandidates/" + name).c_str(), Remaining, board);
    }
    return 0;
}();

}  // namespace
}  // namespace marvik::bench
