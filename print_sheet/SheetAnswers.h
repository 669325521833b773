// The answers of the sheet: each grid's digits solved by the exact solver,
// from the sheet as it stands. Plain C++.
#pragma once

#include <array>

#include "print_sheet/SheetFile.h"
#include "print_sheet/SheetGrids.h"
#include "puzzle_files/DigitGrid.h"

namespace pressik {

struct GridAnswer {
    // The grid's solutions: 0, 1, or 2 for two or more (an empty grid has
    // many; clashing digits none).
    int solutions = 0;
    // The one solution, when there is exactly one.
    puzzle_files::DigitGrid solution{};
    bool Solved() const { return solutions == 1; }
};

// Grids 1 to 6 at indexes 0 to 5.
std::array<GridAnswer, sheetGrids> SheetAnswers(const SheetDigits& digits);

}  // namespace pressik
