// Candidate states given as a few cell entries over a board on which every
// digit is a candidate everywhere, and the eliminations one run makes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"

namespace marvik::testing {

// Stands for every row or every column of a CellTokens entry.
inline constexpr int everyLine = -1;

// The candidates of one cell, or with row or col = everyLine of a whole column
// or row ("48", "." for all nine, "-" for none). Later entries override
// earlier ones.
struct CellTokens {
    int row;
    int col;
    std::string_view digits;
};

// Every cell holds all nine digits except as listed; cube and masks are set
// as a refresh would leave them. cubeOnly then changes the cube alone, so the
// masks lag behind it as during a press.
Board BoardWithCells(const std::vector<CellTokens>& cells,
                     const std::vector<CellTokens>& cubeOnly = {});

// The same entries with rows and columns exchanged.
std::vector<CellTokens> Transposed(std::vector<CellTokens> cells);

// The digits ruled out between two states of a board, one "r,c -digits"
// entry per changed cell, row-major.
std::vector<std::string> Eliminations(const Board& before, const Board& after);

// One run of one search on a board built by BoardWithCells(cells, cubeOnly),
// with the eliminations it must make in Eliminations' form.
struct SearchCase {
    const char* name;
    void (*search)(Board&);
    std::vector<CellTokens> cells;
    std::vector<CellTokens> cubeOnly;
    std::vector<std::string> eliminations;
};

}  // namespace marvik::testing
