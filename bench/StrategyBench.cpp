// The helper's explained way (buttons, then strategies) over whole sets of
// puzzles: 1,000 of `qqwing --generate 1000 --difficulty expert --one-line`
// (bench/fixtures/qqwing-expert-1000.txt, qqwing 1.3.4) and 1,000 of the
// generator's level 6 (seed 1, a half turn). One iteration walks every puzzle
// of the set; the counters give the share finished without a guess, the CPU
// time of one puzzle (median, 90th and 99th percentile, slowest; with the
// exact solver's check of the givens that allows the uniqueness
// strategies), the share the buttons finish alone and the share of puzzles
// that needed each family. Run it on
// one core: `taskset -c 0 build/bin/strategy_bench`.
//
// And the finders one by one, on the states the strategies are met on: each
// finder on every state before a strategy step of the first 100 qqwing
// puzzles, as the time of one call.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchBoards.h"
#include "puzzle_generator/Generator.h"
#include "solution_path/ExplainedPath.h"
#include "strategies/Strategy.h"

namespace marvik::bench {
namespace {

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::vector<std::string> QqwingPuzzles() {
    std::ifstream in(NP_QQWING_EXPERT);
    std::vector<std::string> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= 81) {
            puzzles.push_back(line.substr(0, 81));
        }
    }
    if (puzzles.size() != 1000) {
        throw std::runtime_error("bench/fixtures/qqwing-expert-1000.txt: 1000 puzzles expected");
    }
    return puzzles;
}

std::vector<std::string> LevelSixPuzzles() {
    puzzle_generator::PuzzleRequest request;
    request.level = 6;
    std::vector<std::string> puzzles;
    for (const auto& made : puzzle_generator::GeneratePuzzles(request, 1, 1000, 2)) {
        std::string givens;
        for (const auto& row : made.givens) {
            for (const std::uint8_t d : row) {
                givens += d == 0 ? '.' : static_cast<char>('0' + d);
            }
        }
        puzzles.push_back(givens);
    }
    return puzzles;
}

const std::vector<std::string>& PuzzleSet(int which) {
    static const std::vector<std::string> qqwing = QqwingPuzzles();
    static const std::vector<std::string> levelSix = LevelSixPuzzles();
    return which == 0 ? qqwing : levelSix;
}

void ExplainPuzzleSet(benchmark::State& state) {
    const std::vector<std::string>& puzzles = PuzzleSet(static_cast<int>(state.range(0)));
    std::vector<double> times;
    int solved = 0;
    int buttonsOnly = 0;
    std::map<std::string_view, int> byFamily;
    for (auto _ : state) {
        times.clear();
        solved = 0;
        buttonsOnly = 0;
        byFamily.clear();
        for (const std::string& givens : puzzles) {
            const double begin = ThreadSeconds();
            const Board board = BoardFromGivens(givens);
            std::set<std::string_view> families;
            const ExplainedEnd end =
                WalkExplainedPath(board, {GivensHaveOneSolution(board)}, [&](ExplainedStep&& step) {
                    if (const auto* s = std::get_if<StrategyPathStep>(&step)) {
                        families.insert(
                            strategies::FamilyId(strategies::StrategyById(s->step.id)->family));
                    }
                    return true;
                });
            times.push_back(ThreadSeconds() - begin);
            solved += end.solved ? 1 : 0;
            buttonsOnly += end.solved && end.strategySteps == 0 ? 1 : 0;
            for (const std::string_view family : families) {
                ++byFamily[family];
            }
        }
    }
    std::sort(times.begin(), times.end());
    const auto at = [&times](double q) {
        return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))] * 1e3;
    };
    const double count = static_cast<double>(puzzles.size());
    state.counters["puzzles"] = count;
    state.counters["solved_%"] = 100.0 * solved / count;
    state.counters["buttons_only_%"] = 100.0 * buttonsOnly / count;
    state.counters["median_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back() * 1e3;
    for (const auto& [family, n] : byFamily) {
        state.counters[std::string(family) + "_%"] = 100.0 * n / count;
    }
}
BENCHMARK(ExplainPuzzleSet)
    ->ArgName("set")
    ->Arg(0)  // qqwing expert
    ->Arg(1)  // generator level 6
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The states strategy steps are taken from on the first 100 qqwing puzzles.
const std::vector<strategies::StrategyGrid>& StepStates() {
    static const std::vector<strategies::StrategyGrid> states = [] {
        std::vector<strategies::StrategyGrid> grids;
        const std::vector<std::string>& puzzles = PuzzleSet(0);
        for (std::size_t i = 0; i < 100; ++i) {
            const Board start = BoardFromGivens(puzzles[i]);
            Board before = start;
            WalkExplainedPath(start, {true}, [&](ExplainedStep&& step) {
                if (const auto* s = std::get_if<StrategyPathStep>(&step)) {
                    grids.push_back(strategies::GridFromBoard(before));
                    before = s->after;
                } else {
                    before = std::get<PathStep>(step).after;
                }
                return true;
            });
        }
        return grids;
    }();
    return states;
}

void FindOneStrategy(benchmark::State& state) {
    const strategies::Strategy& strategy =
        strategies::Strategies()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(strategy.id));
    const auto& states = StepStates();
    std::size_t k = 0;
    int found = 0;
    for (auto _ : state) {
        const auto step = strategy.find(states[k]);
        found += step ? 1 : 0;
        benchmark::DoNotOptimize(step);
        k = (k + 1) % states.size();
    }
    state.counters["found_%"] = 100.0 * found / static_cast<double>(state.iterations());
}
BENCHMARK(FindOneStrategy)
    ->ArgName("strategy")
    ->DenseRange(0, static_cast<int>(strategies::Strategies().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvik::bench
