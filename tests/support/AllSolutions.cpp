/*
 * Counts the solutions of a grid by depth-first search and records which digits each cell takes
 * across the solutions found and which cells keep one digit in all of them. FindAllSolutions seeds
 * a Search with the filled cells and stops at the first clash. Run then fills the empty cell with
 * the fewest free digits, tries each digit and undoes it afterwards, so the shared row, column and
 * box masks always match the cells.
 */
#include "tests/support/AllSolutions.h"

#include <bit>

namespace marvik::testing {

namespace {

struct Search {
    std::array<std::uint8_t, 81> cells{};
    std::array<std::uint16_t, 81> ruledOut{};
    std::array<std::uint16_t, 9> rowUsed{};
    std::array<std::uint16_t, 9> colUsed{};
    std::array<std::uint16_t, 9> boxUsed{};
    AllSolutions result;
    int limit = 0;

    // Boxes are numbered row-major: cell 40 (row 4, column 4) gives 1 * 3 + 1 = 4.
    static int BoxOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

    unsigned Free(int cell) const {
        return 0x1FFu & ~static_cast<unsigned>(rowUsed[cell / 9] | colUsed[cell % 9] |
                                               boxUsed[BoxOf(cell)] | ruledOut[cell]);
    }

    void Set(int cell, int d, bool on) {
        const auto bit = static_cast<std::uint16_t>(1u << (d - 1));
        for (auto* used : {&rowUsed[cell / 9], &colUsed[cell % 9], &boxUsed[BoxOf(cell)]}) {
            *used = static_cast<std::uint16_t>(on ? *used | bit : *used & ~bit);
        }
        cells[cell] = static_cast<std::uint8_t>(on ? d : 0);
    }

    // Fills the empty cell with the fewest digits left, each in turn.
    void Run() {
        if (result.count >= limit) {
            return;
        }
        int best = -1;
        // An empty cell with no free digit scores 0 and wins, so that branch ends with no digit
        // tried.
        int bestCount = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (cells[cell] == 0) {
                const int n = std::popcount(Free(cell));
                if (n < bestCount) {
                    best = cell;
                    bestCount = n;
                }
            }
        }
        // All cells are filled. The first solution sets forced, and each later one clears the
        // cells whose digit differs; a cleared cell stays 0.
        if (best < 0) {
            for (int cell = 0; cell < 81; ++cell) {
                const auto bit = static_cast<std::uint16_t>(1u << (cells[cell] - 1));
                if (result.count == 0) {
                    result.forced[cell] = cells[cell];
                } else if (result.forced[cell] != cells[cell]) {
                    result.forced[cell] = 0;
                }
                result.possible[cell] = static_cast<std::uint16_t>(result.possible[cell] | bit);
            }
            ++result.count;
            return;
        }
        // rest &= rest - 1 drops the lowest bit, so digits are tried in ascending order; the count
        // check stops once limit solutions are in.
        for (unsigned rest = Free(best); rest != 0 && result.count < limit; rest &= rest - 1) {
            const int d = std::countr_zero(rest) + 1;
            Set(best, d, true);
            Run();
            Set(best, d, false);
        }
    }
};

}  // namespace

AllSolutions FindAllSolutions(const ByteGrid& digits, int limit,
                              const std::array<std::uint16_t, 81>& ruledOut) {
    Search search;
    search.limit = limit;
    search.ruledOut = ruledOut;
    for (int cell = 0; cell < 81; ++cell) {
        const int d = digits[cell / 9][cell % 9];
        if (d < 1 || d > 9) {
            continue;
        }
        // A clash among the digits leaves no solution.
        const auto bit = static_cast<unsigned>(1u << (d - 1));
        if (((search.rowUsed[cell / 9] | search.colUsed[cell % 9] |
              search.boxUsed[Search::BoxOf(cell)]) &
             bit) != 0) {
            // A clash returns count 0 with complete set: there is no solution.
            search.result.complete = true;
            return search.result;
        }
        search.Set(cell, d, true);
    }
    search.Run();
    // Reaching limit means more may exist. With a limit of 0 or less, Run returns at once and
    // complete stays false.
    search.result.complete = search.result.count < limit;
    return search.result;
}

}  // namespace marvik::testing
