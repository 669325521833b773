/*
 * Runs the exact solver on each sheet grid, recording how many solutions it found and, only for
 * exactly one, the solved digits.
 */
#include "print_sheet/SheetAnswers.h"

#include "exact_solver/ExactSolver.h"

namespace pressik {

std::array<GridAnswer, sheetGrids> SheetAnswers(const SheetDigits& digits) {
    std::array<GridAnswer, sheetGrids> answers{};
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        const exact_solver::Solutions found =
            exact_solver::CountSolutions(GridDigits(digits, grid));
        // Grid g's answer sits at index g - 1.
        GridAnswer& answer = answers[static_cast<std::size_t>(grid - 1)];
        answer.solutions = found.count;
        if (found.count == 1) {
            answer.solution = exact_solver::ToDigitGrid(found.first);
        }
    }
    return answers;
}

}  // namespace pressik
