#include "puzzle_generator/Generator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/AimedSearch.h"
#include "puzzle_generator/Emptying.h"
#include "puzzle_generator/LevelLogic.h"
#include "puzzle_generator/Random.h"
#include "solving/Rating.h"

namespace puzzle_generator {
namespace {

using exact_solver::Grid;

// One attempt: a random solution emptied orbit by orbit, in a random order,
// as long as one solution is left. The puzzle then has the fewest givens its
// order allows, and mostly the lowest or the highest level: such puzzles are
// taken as they are for any level and for their own. For one that is too
// hard, each orbit emptied is given back alone, in a random order, until one
// makes a puzzle of the level asked for. (Giving orbits back one after
// another until the level's buttons finish the puzzle mostly overshoots to
// level 1: a quarter fewer puzzles of levels 3 and 5 a second.)
std::optional<GeneratedPuzzle> Attempt(const PuzzleRequest& request, SplitMix64& random) {
    OneSolutionTest test(RandomSolution(random), false);
    std::vector<Orbit> orbits = Orbits(request.symmetry);
    random.Shuffle(orbits);
    const Grid empty{};
    EmptiedPuzzle emptied = EmptyOrbits(test.Solution(), orbits, test);
    Grid& puzzle = emptied.givens;
    const Grid& solution = test.Solution();
    // Above the level asked for, how far above does not matter.
    const int highest = request.level == anyLevel ? marvik::highestButtonLevel : request.level;
    // The buttons' level up to highest. Above level 1 the quick logic, which
    // finds the same level for less, answers first, and the buttons rate the
    // puzzles it finds of the level asked for.
    const auto levelOf = [&](const Grid& givens) {
        if (request.level > marvik::lowestLevel) {
            const int level = LogicLevel(givens, highest);
            if (level != request.level) {
                return level;
            }
        }
        return marvik::ButtonLevel(exact_solver::ToDigitGrid(givens), highest);
    };
    GeneratedPuzzle made;
    made.solution = exact_solver::ToDigitGrid(solution);
    made.givens = exact_solver::ToDigitGrid(puzzle);
    made.level = levelOf(puzzle);
    if (request.level == anyLevel || made.level == request.level) {
        return made;
    }
    if (made.level < request.level) {
        return std::nullopt;
    }
    random.Shuffle(emptied.emptied);
    for (const Orbit& orbit : emptied.emptied) {
        SetOrbit(puzzle, orbit, solution);
        if (levelOf(puzzle) == request.level) {
            made.givens = exact_solver::ToDigitGrid(puzzle);
            made.level = request.level;
            return made;
        }
        SetOrbit(puzzle, orbit, empty);
    }
    return std::nullopt;
}

}  // namespace

std::optional<GeneratedPuzzle> GeneratePuzzle(const PuzzleRequest& request, std::uint64_t seed,
                                              std::stop_token stop) {
    if (request.level != anyLevel &&
        (request.level < marvik::lowestLevel || request.level > marvik::highestLevel)) {
        throw std::invalid_argument("puzzle level out of range");
    }
    SplitMix64 random(seed);
    std::optional<AimedSearch> aimed;
    if (AimsAtLevel(request)) {
        aimed.emplace(request.level, request.symmetry);
    }
    for (std::uint64_t attempt = 1; request.maxAttempts == 0 || attempt <= request.maxAttempts;
         ++attempt) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        if (std::optional<GeneratedPuzzle> made =
                aimed ? aimed->Attempt(random) : Attempt(request, random)) {
            made->attempts = attempt;
            return made;
        }
    }
    return std::nullopt;
}

std::uint64_t PuzzleSeed(std::uint64_t seed, std::uint64_t index) {
    return Mix64(Mix64(seed) + index);
}

std::vector<GeneratedPuzzle> GeneratePuzzles(const PuzzleRequest& request, std::uint64_t seed,
                                             std::size_t count, int threads, std::stop_token stop,
                                             const BatchProgress& onProgress) {
    std::vector<std::optional<GeneratedPuzzle>> made(count);
    std::atomic<std::size_t> next{0};
    std::mutex progressMutex;
    std::size_t done = 0;
    // A puzzle that could not be made ends the batch there for every thread.
    std::stop_source failed;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            if (stop.stop_requested() || failed.stop_requested()) {
                return;
            }
            made[i] = GeneratePuzzle(request, PuzzleSeed(seed, i), stop);
            if (!made[i]) {
                failed.request_stop();
                return;
            }
            if (onProgress) {
                const std::lock_guard lock(progressMutex);
                onProgress(++done);
            }
        }
    };
    // This thread is one of the workers.
    const std::size_t workers = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(threads, 1)), 1, std::max<std::size_t>(count, 1));
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < workers; ++t) {
            helpers.emplace_back(work);
        }
        work();
    }
    std::vector<GeneratedPuzzle> puzzles;
    for (std::optional<GeneratedPuzzle>& puzzle : made) {
        if (!puzzle) {
            break;
        }
        puzzles.push_back(*puzzle);
    }
    return puzzles;
}

}  // namespace puzzle_generator
