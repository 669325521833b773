/*
 * Solves each sheet grid with the exact solver, keeping its solution count and, only for a count
 * of one, the solution.
 */
#include "print_sheet/GridSolutions.h"

#include "exact_solver/ExactSolver.h"

namespace pressik {

std::array<GridSolutions, sheetGrids> SolveSheetGrids(const SheetDigits& digits) {
    std::array<GridSolutions, sheetGrids> grids{};
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        const exact_solver::Solutions found =
            exact_solver::CountSolutions(GridDigits(digits, grid));
        // Grid numbers start at 1, so grid g goes to index g - 1.
        GridSolutions& solved = grids[static_cast<std::size_t>(grid - 1)];
        solved.count = found.count;
        if (found.count == 1) {
            solved.solution = exact_solver::ToDigitGrid(found.first);
        }
    }
    return grids;
}

}  // namespace pressik
