/*
 * Maps sheet pixels and places to the six 9 by 9 grids, laid out three down and two across with
 * one gap row or column between them, and writes a puzzle into one grid. The tests check pixel
 * hit-testing at grid edges and gaps, each place's grid origin, and that writing one grid leaves
 * every other place as it was.
 */
#include "print_sheet/SheetGrids.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/print_sheet/SamplePuzzles.h"

namespace pressik::sheet_test {
namespace {

using puzzle_files::DigitGrid;

// The cases fit places 28 pixels apart from a margin of 10: inside a grid the index is (pixel -
// 10) / 28, so 94 gives 3 and 261 gives 8, while 10 and 262 are the grid's outer lines and count
// as outside.
TEST(SheetGrids, APointIsInAGridCellOnlyStrictlyInsideAGrid) {
    struct Case {
        int x, y;
        int row, col;  // -1: no grid cell
    };
    const Case cases[] = {
        // The first grid's outline, its inner lines and its far edge.
        {10, 20, -1, -1},
        {11, 20, 0, 0},
        {37, 20, 0, 0},
        {38, 20, 0, 1},
        {261, 20, 0, 8},
        {262, 20, -1, -1},
        {20, 10, -1, -1},
        {20, 11, 0, 0},
        {20, 94, 3, 0},
        {20, 261, 8, 0},
        {20, 262, -1, -1},
        // The gaps between grids and the margin around them.
        {276, 100, -1, -1},
        {290, 100, -1, -1},
        {100, 276, -1, -1},
        {100, 570, -1, -1},
        {5, 5, -1, -1},
        {545, 825, -1, -1},
        {-3, 20, -1, -1},
        {20, 900, -1, -1},
        // The first and last cell of each of the other five grids.
        {291, 11, 0, 10},
        {541, 261, 8, 18},
        {11, 291, 10, 0},
        {261, 541, 18, 8},
        {291, 291, 10, 10},
        {541, 541, 18, 18},
        {11, 571, 20, 0},
        {261, 821, 28, 8},
        {291, 571, 20, 10},
        {541, 821, 28, 18},
        {541, 822, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y);
        const std::optional<SheetPlace> place = GridCellAt(c.x, c.y);
        if (c.row < 0) {
            EXPECT_FALSE(place.has_value());
        } else {
            ASSERT_TRUE(place.has_value());
            EXPECT_EQ(*place, (SheetPlace{c.row, c.col}));
        }
    }
}

TEST(SheetGrids, EveryCellOfAGridLeadsToItsTopLeftPlace) {
    for (int row = 0; row < 29; ++row) {
        for (int col = 0; col < 19; ++col) {
            if (row % 10 == 9 || col % 10 == 9) {
                continue;  // gaps belong to no grid
            }
            EXPECT_EQ(GridOrigin({row, col}), (SheetPlace{row < 10   ? 0
                                                          : row < 20 ? 10
                                                                     : 20,
                                                          col < 10 ? 0 : 10}))
                << row << "," << col;
        }
    }
}

TEST(SheetGrids, PutGridReplacesTheGridsEightyOnePlacesOnly) {
    SheetDigits digits{};
    // With every place at 7, a stray write outside the target grid shows as any value other than
    // 7.
    for (auto& row : digits) {
        row.fill(7);
    }
    const DigitGrid givens = Grid(firstPuzzle);
    // Origin (20, 10) is the bottom-right grid, covering rows 20 to 28 and columns 10 to 18.
    PutGrid(digits, {20, 10}, givens);
    for (int r = 0; r < 29; ++r) {
        for (int c = 0; c < 19; ++c) {
            const bool inGrid = r >= 20 && c >= 10;
            EXPECT_EQ(digits[r][c], inGrid ? givens[r - 20][c - 10] : 7) << r << "," << c;
        }
    }
}

}  // namespace
}  // namespace pressik::sheet_test
