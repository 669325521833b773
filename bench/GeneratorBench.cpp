// New puzzles and their levels: puzzles a second for each level (0 for any)
// and symmetry, with the attempts a puzzle took; and the rating of generated
// puzzles, carrying on from level to level as RatePuzzle does against each
// level's buttons pressed from the start.
#include <benchmark/benchmark.h>

#include <vector>

#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/Generator.h"
#include "solving/Rating.h"

namespace puzzle_generator::bench {
namespace {

void Generate(benchmark::State& state) {
    const PuzzleRequest request{static_cast<int>(state.range(0)),
                                static_cast<Symmetry>(state.range(1))};
    std::uint64_t index = 0;
    std::uint64_t attempts = 0;
    for (auto _ : state) {
        const std::optional<GeneratedPuzzle> made = GeneratePuzzle(request, PuzzleSeed(1, index++));
        attempts += made ? made->attempts : 0;
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["attempts"] =
        static_cast<double>(attempts) / static_cast<double>(state.iterations());
    state.SetLabel(std::string(SymmetryName(request.symmetry)));
}
BENCHMARK(Generate)
    ->ArgNames({"level", "symmetry"})
    ->ArgsProduct({{anyLevel, 1, 2, 3, 4, 5, 6},
                   {static_cast<int>(Symmetry::HalfTurn), static_cast<int>(Symmetry::None),
                    static_cast<int>(Symmetry::QuarterTurn), static_cast<int>(Symmetry::Mirror)}})
    ->Unit(benchmark::kMillisecond);

// The puzzles as the generator makes them for any level, with a half turn.
const std::vector<puzzle_files::DigitGrid>& AnyLevelPuzzles() {
    static const std::vector<puzzle_files::DigitGrid> puzzles = [] {
        std::vector<puzzle_files::DigitGrid> grids;
        for (const GeneratedPuzzle& made : GeneratePuzzles({}, 2, 1000, 1)) {
            grids.push_back(made.givens);
        }
        return grids;
    }();
    return puzzles;
}

void RateGenerated(benchmark::State& state) {
    for (auto _ : state) {
        for (const puzzle_files::DigitGrid& givens : AnyLevelPuzzles()) {
            benchmark::DoNotOptimize(marvik::RatePuzzle(givens));
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(AnyLevelPuzzles().size()));
}
BENCHMARK(RateGenerated)->Unit(benchmark::kMillisecond);

// The same levels with each level's buttons pressed from the start.
void RateGeneratedFromTheStart(benchmark::State& state) {
    for (auto _ : state) {
        for (const puzzle_files::DigitGrid& givens : AnyLevelPuzzles()) {
            benchmark::DoNotOptimize(exact_solver::CountSolutions(givens, 2));
            int level = marvik::lowestLevel;
            while (level <= marvik::highestButtonLevel && !marvik::LevelFinishes(givens, level)) {
                ++level;
            }
            benchmark::DoNotOptimize(level);
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(AnyLevelPuzzles().size()));
}
BENCHMARK(RateGeneratedFromTheStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace puzzle_generator::bench
