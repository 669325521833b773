// The exact solver's tests: grids written as text, the check of a solution,
// and a plain backtracking solver written from the rules alone, to compare
// the exact solver with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exact_solver/ExactSolver.h"

namespace exact_solver::testing {

// 81 cells row-major: a digit 1 to 9, '.' or '0' for an empty cell.
inline Grid GridFromText(std::string_view text) {
    Grid grid{};
    for (int cell = 0; cell < 81; ++cell) {
        const char ch = text.at(cell);
        grid[cell] = ch == '.' ? 0 : static_cast<std::uint8_t>(ch - '0');
    }
    return grid;
}

inline std::string TextFromGrid(const Grid& grid) {
    std::string text;
    for (const std::uint8_t digit : grid) {
        text += digit == 0 ? '.' : static_cast<char>('0' + digit);
    }
    return text;
}

inline bool ArePeers(int a, int b) {
    const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
    return a != b && (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3));
}

// Every cell holds 1 to 9, no two peers hold the same digit, every digit of
// givens stands in its cell and every empty cell of givens holds a digit that
// ruledOut leaves it.
inline bool SolvesGrid(const Grid& solution, const Grid& givens, const RuledOut& ruledOut = {}) {
    for (int a = 0; a < 81; ++a) {
        const int digit = solution[a];
        if (digit < 1 || digit > 9) {
            return false;
        }
        if (givens[a] != 0 ? givens[a] != digit : (ruledOut[a] >> (digit - 1) & 1) != 0) {
            return false;
        }
        for (int b = 0; b < 81; ++b) {
            if (ArePeers(a, b) && solution[b] == digit) {
                return false;
            }
        }
    }
    return true;
}

// Counts solutions by trying, in the empty cell with the fewest digits left
// (the first such in reading order), every digit that its row, column and box
// do not hold yet and that is not ruled out, one after another, until the
// limit is reached. A row, column or box that lacks a digit and has no empty
// cell left for it ends the branch, so that grids with no solution and few
// digits end in time.
class PlainSolver {
  public:
    PlainSolver(const Grid& grid, const RuledOut& ruledOut, int limit)
        : grid_(grid), ruledOut_(ruledOut), limit_(limit) {}

    Solutions Count() {
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = grid_[cell];
            if (digit > 9 || (digit != 0 && !Fits(cell, digit, false))) {
                return {};
            }
            if (digit != 0) {
                Mark(cell, digit);
            }
        }
        Search();
        return result_;
    }

  private:
    static int Box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

    bool Fits(int cell, int digit, bool keepToCandidates) const {
        const unsigned bit = 1u << digit;
        if ((rows_[cell / 9] | columns_[cell % 9] | boxes_[Box(cell)]) & bit) {
            return false;
        }
        return !keepToCandidates || (ruledOut_[cell] >> (digit - 1) & 1) == 0;
    }

    void Mark(int cell, int digit) {
        rows_[cell / 9] ^= 1u << digit;
        columns_[cell % 9] ^= 1u << digit;
        boxes_[Box(cell)] ^= 1u << digit;
    }

    // Some row, column or box lacks a digit that none of its empty cells can take.
    bool DigitWithoutCell() const {
        for (int unit = 0; unit < 27; ++unit) {
            for (int digit = 1; digit <= 9; ++digit) {
                bool placed = false;
                bool fits = false;
                for (int k = 0; k < 9; ++k) {
                    const int cell = unit < 9    ? 9 * unit + k
                                     : unit < 18 ? 9 * k + unit - 9
                                                 : 27 * ((unit - 18) / 3) + 3 * ((unit - 18) % 3) +
                                                       9 * (k / 3) + k % 3;
                    placed = placed || grid_[cell] == digit;
                    fits = fits || (grid_[cell] == 0 && Fits(cell, digit, true));
                }
                if (!placed && !fits) {
                    return true;
                }
            }
        }
        return false;
    }

    void Search() {
        if (DigitWithoutCell()) {
            return;
        }
        int best = -1;
        int fewest = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid_[cell] != 0) {
                continue;
            }
            int fitting = 0;
            for (int digit = 1; digit <= 9; ++digit) {
                fitting += Fits(cell, digit, true) ? 1 : 0;
            }
            if (fitting < fewest) {
                fewest = fitting;
                best = cell;
            }
        }
        if (best < 0) {
            if (++result_.count == 1) {
                result_.first = grid_;
            }
            return;
        }
        for (int digit = 1; digit <= 9 && result_.count < limit_; ++digit) {
            if (Fits(best, digit, true)) {
                grid_[best] = static_cast<std::uint8_t>(digit);
                Mark(best, digit);
                Search();
                Mark(best, digit);
                grid_[best] = 0;
            }
        }
    }

    Grid grid_;
    RuledOut ruledOut_;
    int limit_;
    // The digits each row, column and box holds: bit d for digit d.
    unsigned rows_[9] = {};
    unsigned columns_[9] = {};
    unsigned boxes_[9] = {};
    Solutions result_;
};

inline Solutions PlainCountSolutions(const Grid& grid, const RuledOut& ruledOut = {},
                                     int limit = defaultLimit) {
    return PlainSolver(grid, ruledOut, limit).Count();
}

}  // namespace exact_solver::testing
