// Grids that keep their number of solutions: a grid with its digits renamed,
// its bands, stacks, rows within a band and columns within a stack reordered,
// and perhaps mirrored on the main diagonal has as many solutions as the
// grid, and its solutions are the grid's solutions moved the same way.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "exact_solver/ExactSolver.h"
#include "tests/exact_solver/PlainSolver.h"

namespace exact_solver::testing {

struct Relabelling {
    std::array<std::uint8_t, 10> digit{};  // digit[d] for d 1 to 9; digit[0] = 0
    std::array<int, 9> row{};              // row r of the result is row row[r] of the grid
    std::array<int, 9> column{};
    bool transpose = false;
};

// Three groups of three, the groups and the members of each shuffled.
inline std::array<int, 9> ShuffledLines(std::mt19937_64& random) {
    std::array<int, 3> groups{0, 1, 2};
    std::shuffle(groups.begin(), groups.end(), random);
    std::array<int, 9> lines{};
    for (int g = 0; g < 3; ++g) {
        std::array<int, 3> members{0, 1, 2};
        std::shuffle(members.begin(), members.end(), random);
        for (int m = 0; m < 3; ++m) {
            lines[3 * g + m] = 3 * groups[g] + members[m];
        }
    }
    return lines;
}

inline Relabelling RandomRelabelling(std::mt19937_64& random) {
    Relabelling relabelling;
    std::iota(relabelling.digit.begin() + 1, relabelling.digit.end(), 1);
    std::shuffle(relabelling.digit.begin() + 1, relabelling.digit.end(), random);
    relabelling.row = ShuffledLines(random);
    relabelling.column = ShuffledLines(random);
    relabelling.transpose = (random() & 1) != 0;
    return relabelling;
}

inline Grid Relabel(const Relabelling& relabelling, const Grid& grid) {
    Grid out{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int from = 9 * relabelling.row[r] + relabelling.column[c];
            const int to = relabelling.transpose ? 9 * c + r : 9 * r + c;
            out[to] = grid[from] <= 9 ? relabelling.digit[grid[from]] : grid[from];
        }
    }
    return out;
}

// A full grid: the three boxes of the main diagonal, which share no row or
// column, filled at random, the rest as the plain solver first completes it,
// then relabelled at random.
inline Grid RandomSolutionGrid(std::mt19937_64& random) {
    Grid grid{};
    for (int box = 0; box < 3; ++box) {
        std::array<std::uint8_t, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(digits.begin(), digits.end(), random);
        for (int k = 0; k < 9; ++k) {
            grid[9 * (3 * box + k / 3) + 3 * box + k % 3] = digits[k];
        }
    }
    return Relabel(RandomRelabelling(random), PlainCountSolutions(grid, {}, 1).first);
}

}  // namespace exact_solver::testing
