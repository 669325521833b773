// Emptying a whole grid orbit by orbit while it keeps one solution, and the
// test that decides it. No Qt.
#pragma once

#include <cstdint>
#include <vector>

#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/Random.h"
#include "puzzle_generator/Symmetry.h"

namespace puzzle_generator {

// A whole grid: the three boxes on the diagonal, which share no row or
// column, filled at random and completed by the exact solver, then its rows
// and columns moved at random and perhaps mirrored on the diagonal, so that
// the solver's own order does not show.
exact_solver::Grid RandomSolution(SplitMix64& random);

// A set of cells, bit k for cell k (row-major from 0 to 80).
class CellSet {
  public:
    void Add(int cell) { bits_[cell / 64] |= std::uint64_t{1} << (cell % 64); }
    bool Meets(const CellSet& other) const {
        return (bits_[0] & other.bits_[0]) != 0 || (bits_[1] & other.bits_[1]) != 0;
    }

  private:
    std::uint64_t bits_[2] = {0, 0};
};

// Whether givens taken from one solution have no other: the exact solver's
// answer, with the cells on which each other solution met differs from the
// solution kept (an unavoidable set: givens that leave all of its cells
// empty always have that other solution too), so that such givens are
// answered without a search. The answers are those of
// exact_solver::CountSolutions(givens, 2).count == 1.
class OneSolutionTest {
  public:
    // Remembering pays only over many puzzles of one solution: finding
    // another solution to remember takes a search of its own.
    OneSolutionTest(const exact_solver::Grid& solution, bool rememberOtherSolutions);

    // givens holds the solution's digits or 0 in every cell, and had one
    // solution before the cells of justEmptied were emptied.
    bool HasOneSolution(const exact_solver::Grid& givens, const Orbit& justEmptied);

    const exact_solver::Grid& Solution() const { return solution_; }

  private:
    exact_solver::Grid solution_;
    bool remember_;
    std::vector<CellSet> otherSolutions_;
};

void SetOrbit(exact_solver::Grid& puzzle, const Orbit& orbit, const exact_solver::Grid& from);

struct EmptiedPuzzle {
    exact_solver::Grid givens{};
    // The orbits emptied, in the order they were.
    std::vector<Orbit> emptied;
};

// start (the test's solution's digits or 0 in every cell, with one
// solution) with the orbits of order emptied in turn, each only when one
// solution is left: no orbit of order still given can be emptied alone.
EmptiedPuzzle EmptyOrbits(const exact_solver::Grid& start, const std::vector<Orbit>& order,
                          OneSolutionTest& test);

}  // namespace puzzle_generator
