// The solutions of the sheet's six grids: each grid's digits solved by the
// exact solver, from the sheet as it stands. Plain C++.
#pragma once

#include <array>

#include "print_sheet/SheetFile.h"
#include "print_sheet/SheetGrids.h"
#include "puzzle_files/DigitGrid.h"

namespace pressik {

struct GridSolutions {
    // How many solutions the grid has: 0, 1, or 2 for two or more (an empty
    // grid has many; clashing digits none).
    int count = 0;
    // The one solution, when there is exactly one.
    puzzle_files::DigitGrid solution{};
    bool HasOne() const { return count == 1; }
};

// Grids 1 to 6 at indexes 0 to 5.
std::array<GridSolutions, sheetGrids> SolveSheetGrids(const SheetDigits& digits);

}  // namespace pressik
