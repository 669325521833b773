// The search for the levels that emptied grids seldom have (levels 4 and 5,
// and level 3 under a quarter turn or a mirror): puzzles of one solution are
// emptied one after another, each from the one before with a few of its
// emptied orbits given back, and each is taken when it has the level asked
// for, or when one of its emptied orbits given back alone gives it. Whether a
// puzzle is worth rating by the buttons is first found by the quick logic
// (LevelLogic.h); every puzzle handed out is rated by the buttons. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/Emptying.h"
#include "puzzle_generator/Generator.h"
#include "puzzle_generator/Random.h"

namespace puzzle_generator {

// Whether GeneratePuzzle looks for the request's puzzles with AimedSearch
// rather than emptying a new grid at each attempt.
bool AimsAtLevel(const PuzzleRequest& request);

class AimedSearch {
  public:
    // level 3 to 5.
    AimedSearch(int level, Symmetry symmetry);

    // One puzzle emptied, the first from a new solution and every 64th
    // after it; the puzzle when it or one of its emptied orbits given back
    // has the level.
    std::optional<GeneratedPuzzle> Attempt(SplitMix64& random);

  private:
    std::optional<exact_solver::Grid> PuzzleOfTheLevel(EmptiedPuzzle& emptied,
                                                       SplitMix64& random) const;
    bool HasTheLevel(const exact_solver::Grid& givens) const;

    int level_;
    Symmetry symmetry_;
    std::optional<OneSolutionTest> test_;
    // The puzzle last emptied from the test's solution.
    EmptiedPuzzle last_;
    int emptiedFromSolution_ = 0;
};

}  // namespace puzzle_generator
