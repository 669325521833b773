#include "puzzle_generator/Emptying.h"

#include <array>

namespace puzzle_generator {
namespace {

using exact_solver::Grid;

// Enough for the unavoidable sets of one grid's attempts; the test answers
// the same without them, only slower.
constexpr std::size_t keptOtherSolutions = 512;

CellSet GivenCells(const Grid& givens) {
    CellSet cells;
    for (int cell = 0; cell < 81; ++cell) {
        if (givens[cell] != 0) {
            cells.Add(cell);
        }
    }
    return cells;
}

// Three groups of three lines, the groups and the lines in each in a random
// order: moving a solution's bands and rows within bands (or stacks and
// columns) this way leaves a solution.
std::array<int, 9> ShuffledLines(SplitMix64& random) {
    std::array<int, 3> groups{0, 1, 2};
    random.Shuffle(groups);
    std::array<int, 9> lines{};
    for (int g = 0; g < 3; ++g) {
        std::array<int, 3> members{0, 1, 2};
        random.Shuffle(members);
        for (int m = 0; m < 3; ++m) {
            lines[3 * g + m] = 3 * groups[g] + members[m];
        }
    }
    return lines;
}

}  // namespace

// A whole grid: the three boxes on the diagonal, which share no row or
// column, filled at random and completed by the exact solver, then its rows
// and columns moved at random and perhaps mirrored on the diagonal, so that
// the solver's own order does not show.
Grid RandomSolution(SplitMix64& random) {
    Grid start{};
    for (const int box : {0, 4, 8}) {
        std::array<std::uint8_t, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        random.Shuffle(digits);
        for (int k = 0; k < 9; ++k) {
            start[9 * (box / 3 * 3 + k / 3) + box % 3 * 3 + k % 3] = digits[k];
        }
    }
    const Grid filled = exact_solver::CountSolutions(start, 1).first;
    const std::array<int, 9> rows = ShuffledLines(random);
    const std::array<int, 9> columns = ShuffledLines(random);
    const bool transpose = (random.Next() & 1) != 0;
    Grid solution{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            solution[transpose ? 9 * c + r : 9 * r + c] = filled[9 * rows[r] + columns[c]];
        }
    }
    return solution;
}

OneSolutionTest::OneSolutionTest(const Grid& solution, bool rememberOtherSolutions)
    : solution_(solution), remember_(rememberOtherSolutions) {}

bool OneSolutionTest::HasOneSolution(const Grid& givens, const Orbit& justEmptied) {
    if (!otherSolutions_.empty()) {
        const CellSet given = GivenCells(givens);
        for (const CellSet& differing : otherSolutions_) {
            if (!given.Meets(differing)) {
                return false;
            }
        }
    }
    const exact_solver::Solutions solutions = exact_solver::CountSolutions(givens, 2);
    if (solutions.count == 1) {
        return true;
    }
    if (remember_ && otherSolutions_.size() < keptOtherSolutions) {
        // The givens had one solution before justEmptied was emptied, so
        // every other solution differs from ours in one of its cells.
        Grid other = solutions.first;
        for (int k = 0; k < justEmptied.size && other == solution_; ++k) {
            const int cell = justEmptied.cells[k];
            exact_solver::RuledOut ruledOut{};
            ruledOut[cell] = static_cast<std::uint16_t>(1u << (solution_[cell] - 1));
            const exact_solver::Solutions found = exact_solver::CountSolutions(givens, ruledOut, 1);
            if (found.count != 0) {
                other = found.first;
            }
        }
        if (other != solution_) {
            CellSet differing;
            for (int cell = 0; cell < 81; ++cell) {
                if (other[cell] != solution_[cell]) {
                    differing.Add(cell);
                }
            }
            otherSolutions_.push_back(differing);
        }
    }
    return false;
}

void SetOrbit(Grid& puzzle, const Orbit& orbit, const Grid& from) {
    for (int k = 0; k < orbit.size; ++k) {
        puzzle[orbit.cells[k]] = from[orbit.cells[k]];
    }
}

EmptiedPuzzle EmptyOrbits(const Grid& start, const std::vector<Orbit>& order,
                          OneSolutionTest& test) {
    const Grid empty{};
    EmptiedPuzzle made;
    made.givens = start;
    for (const Orbit& orbit : order) {
        SetOrbit(made.givens, orbit, empty);
        if (test.HasOneSolution(made.givens, orbit)) {
            made.emptied.push_back(orbit);
        } else {
            SetOrbit(made.givens, orbit, test.Solution());
        }
    }
    return made;
}

}  // namespace puzzle_generator
