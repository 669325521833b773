// Every solution of a grid, counted up to a limit, with the digits each cell
// takes in any of them: the measure of what a strategy may rule out or place.
// A plain search from the rules alone, apart from the exact solver.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"

namespace marvik::testing {

struct AllSolutions {
    // Solutions found; the limit when there may be more (then the digits
    // below are those of the solutions found, not of all).
    int count = 0;
    bool complete = false;  // every solution was found
    // Per cell (row-major), the digits (bit d - 1) it takes in some solution.
    std::array<std::uint16_t, 81> possible{};
    // Per cell, the digit every solution gives it, or 0 when they differ.
    std::array<std::uint8_t, 81> forced{};
};

// The solutions of the digits of a grid (0 for an empty cell), every empty
// cell taking a digit that ruledOut (bit d - 1 per cell, row-major) leaves
// it, up to limit of them.
AllSolutions FindAllSolutions(const ByteGrid& digits, int limit,
                              const std::array<std::uint16_t, 81>& ruledOut = {});

}  // namespace marvik::testing
