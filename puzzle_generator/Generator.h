// New puzzles with exactly one solution, of a chosen level by marvik's
// buttons (solving/Rating.h), their given cells keeping a symmetry. The same
// request and seed give the same puzzle on every platform and with any
// number of threads. No Qt.
//
// An attempt fills a whole grid at random, then empties the symmetry's orbits
// in a random order, each only when one solution is left. The puzzle left is
// rated; for one too hard for the level asked for, the puzzles with one of
// the emptied orbits given back are rated in turn. Without a puzzle of the
// level the next attempt starts. Puzzles emptied this far are mostly of level
// 1 or 6, seldom of level 4 (one in some hundreds with a half turn, one in
// some thousands with a quarter turn) and not often of level 5, nor of level 3
// with a quarter turn or a mirror: for those an attempt instead empties the
// puzzle before it again with a few of its orbits given back, on the same
// grid for 64 attempts (AimedSearch.h), and a quick logic of the buttons'
// families decides which puzzles the buttons rate (LevelLogic.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "puzzle_files/DigitGrid.h"
#include "puzzle_generator/Symmetry.h"

namespace puzzle_generator {

// A request for any level: the first attempt's puzzle is taken.
inline constexpr int anyLevel = 0;

struct PuzzleRequest {
    int level = anyLevel;  // 1 to 6, or anyLevel
    Symmetry symmetry = Symmetry::HalfTurn;
    // Attempts before giving up; 0 for no limit.
    std::uint64_t maxAttempts = 0;
};

struct GeneratedPuzzle {
    puzzle_files::DigitGrid givens{};    // 0 for an empty cell
    puzzle_files::DigitGrid solution{};  // the one solution
    int level = 0;                       // 1 to 6, as RatePuzzle rates the givens
    std::uint64_t attempts = 0;          // this puzzle's attempt among them, from 1
};

// One puzzle. Nothing when the stop was requested (it is looked at before
// every attempt) or the attempts ran out. Throws std::invalid_argument for a
// level other than anyLevel or 1 to 6.
std::optional<GeneratedPuzzle> GeneratePuzzle(const PuzzleRequest& request, std::uint64_t seed,
                                              std::stop_token stop = {});

// The seed of puzzle index of a batch made from seed.
std::uint64_t PuzzleSeed(std::uint64_t seed, std::uint64_t index);

// Called with the number of puzzles done, from the thread that finished the
// last one, one call at a time.
using BatchProgress = std::function<void(std::size_t done)>;

// count puzzles on threads threads (1 at least): puzzle i is
// GeneratePuzzle(request, PuzzleSeed(seed, i)). On a stop, or when a puzzle
// runs out of attempts, the puzzles before the first one not made.
std::vector<GeneratedPuzzle> GeneratePuzzles(const PuzzleRequest& request, std::uint64_t seed,
                                             std::size_t count, int threads,
                                             std::stop_token stop = {},
                                             const BatchProgress& onProgress = {});

}  // namespace puzzle_generator
