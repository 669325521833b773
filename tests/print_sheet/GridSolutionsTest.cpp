// The solutions of the sheet's grids by the exact solver: one, none or
// several for each grid as it stands, and nothing read from the gaps.
#include "print_sheet/GridSolutions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_files/PuzzleText.h"
#include "tests/support/Puzzles.h"

namespace pressik::sheet_test {
namespace {

// The 81 cells as they are, '1' to '9' a digit, anything else empty (the
// puzzle text reader would refuse clashing digits).
puzzle_files::DigitGrid Digits(const std::string& cells) {
    puzzle_files::DigitGrid grid{};
    for (std::size_t i = 0; i < 81; ++i) {
        const char ch = cells.at(i);
        grid[i / 9][i % 9] = ch >= '1' && ch <= '9' ? static_cast<std::uint8_t>(ch - '0') : 0;
    }
    return grid;
}

TEST(GridSolutions, EachGridIsSolvedAsItStands) {
    const std::vector<marvik::testing::Puzzle> fixtures = marvik::testing::ReadPuzzles();
    const marvik::testing::Puzzle& first = fixtures.at(0);
    const marvik::testing::Puzzle& sixth = fixtures.at(2);
    const struct {
        std::string cells;
        int count;
    } grids[] = {
        {first.givens, 1},
        {std::string(81, '.'), 2},                         // many solutions
        {"55" + std::string(79, '.'), 0},                  // clashing givens: none
        {"." + first.givens.substr(1), 2},                 // two solutions
        {"12345678.........9" + std::string(63, '.'), 0},  // no digit for (0,8): none
        {sixth.givens, 1},
    };
    SheetDigits digits{};
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        PutGrid(digits, GridOriginOf(grid), Digits(grids[grid - 1].cells));
    }
    // A digit in a gap place is no grid's: it clashes with nothing.
    digits[9][4] = 6;
    digits[0][9] = 5;
    const std::array<GridSolutions, sheetGrids> solved = SolveSheetGrids(digits);
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        SCOPED_TRACE(grid);
        EXPECT_EQ(solved[grid - 1].count, grids[grid - 1].count);
        EXPECT_EQ(solved[grid - 1].HasOne(), grids[grid - 1].count == 1);
        if (!solved[grid - 1].HasOne()) {
            EXPECT_EQ(solved[grid - 1].solution, puzzle_files::DigitGrid{});
        }
    }
    EXPECT_EQ(puzzle_files::WritePuzzleLine(solved[0].solution), first.solution);
    EXPECT_EQ(puzzle_files::WritePuzzleLine(solved[5].solution), sixth.solution);
}

}  // namespace
}  // namespace pressik::sheet_test
