#include "techniques/NakedPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/techniques/UnitFixture.h"

namespace marvik {
namespace {

using testing::BoardWithCells;
using testing::CellTokens;
using testing::Eliminations;
using testing::everyLine;

using testing::SearchCase;

const std::vector<CellTokens> rowZeroPair = {{0, 2, "48"}, {0, 6, "48"}};
const std::vector<CellTokens> columnThreePair = {{2, 3, "48"}, {6, 3, "48"}};
const std::vector<std::string> rowZeroCleared = {"0,0 -48", "0,1 -48", "0,3 -48", "0,4 -48",
                                                 "0,5 -48", "0,7 -48", "0,8 -48"};
const std::vector<std::string> columnThreeCleared = {"0,3 -48", "1,3 -48", "3,3 -48", "4,3 -48",
                                                     "5,3 -48", "7,3 -48", "8,3 -48"};
const std::vector<std::string> topLeftBoxClearedExcept00And21 = {
    "0,1 -37", "0,2 -37", "1,0 -37", "1,1 -37", "1,2 -37", "2,0 -37", "2,2 -37"};

TEST(NakedPairs, EliminationsOfOneSearch) {
    const std::vector<SearchCase> cases = {
        {"row pair, rows", FindRowPairs, rowZeroPair, {}, rowZeroCleared},
        {"row pair, columns", FindColumnPairs, rowZeroPair, {}, {}},
        {"row pair across boxes, boxes", FindBoxPairs, rowZeroPair, {}, {}},
        {"column pair, columns", FindColumnPairs, columnThreePair, {}, columnThreeCleared},
        {"column pair, rows", FindRowPairs, columnThreePair, {}, {}},
        {"third candidate", FindRowPairs, {{0, 2, "48"}, {0, 6, "489"}}, {}, {}},
        {"single candidate", FindRowPairs, {{0, 2, "4"}, {0, 6, "48"}}, {}, {}},
        {"different pairs", FindRowPairs, {{0, 2, "48"}, {0, 6, "47"}}, {}, {}},
        // Only the masks count: a cell that lost 9 in the cube alone is no pair yet,
        // and a cell whose mask holds the pair still counts after losing 8.
        {"mask lags cube, pair not yet seen",
         FindRowPairs,
         {{0, 2, "48"}, {0, 6, "489"}},
         {{0, 6, "48"}},
         {}},
        {"mask lags cube, pair still seen",
         FindRowPairs,
         rowZeroPair,
         {{0, 6, "4"}},
         rowZeroCleared},
        {"three cells of a row hold the pair",
         FindRowPairs,
         {{0, 1, "48"}, {0, 4, "48"}, {0, 7, "48"}},
         {},
         {"0,0 -48", "0,1 -48", "0,2 -48", "0,3 -48", "0,4 -48", "0,5 -48", "0,6 -48", "0,7 -48",
          "0,8 -48"}},
        {"box pair on a diagonal",
         FindBoxPairs,
         {{0, 0, "37"}, {2, 1, "37"}},
         {},
         topLeftBoxClearedExcept00And21},
        {"box pair in one row leaves the rest of the row",
         FindBoxPairs,
         {{1, 0, "37"}, {1, 2, "37"}},
         {},
         {"0,0 -37", "0,1 -37", "0,2 -37", "1,1 -37", "2,0 -37", "2,1 -37", "2,2 -37"}},
        {"box pair, third candidate", FindBoxPairs, {{0, 0, "37"}, {2, 1, "379"}}, {}, {}},
        {"box pair, mask lags cube",
         FindBoxPairs,
         {{0, 0, "37"}, {2, 1, "379"}},
         {{2, 1, "37"}},
         {}},
        {"last box",
         FindBoxPairs,
         {{6, 6, "12"}, {8, 8, "12"}},
         {},
         {"6,7 -12", "6,8 -12", "7,6 -12", "7,7 -12", "7,8 -12", "8,6 -12", "8,7 -12"}},
        {"three cells of a box hold the pair",
         FindBoxPairs,
         {{0, 0, "37"}, {1, 1, "37"}, {2, 2, "37"}},
         {},
         {"0,0 -37", "0,1 -37", "0,2 -37", "1,0 -37", "1,1 -37", "1,2 -37", "2,0 -37", "2,1 -37",
          "2,2 -37"}},
        {"pair over filled cells and a line without the digits",
         FindRowPairs,
         {{0, everyLine, "123569"}, {0, 0, "-"}, {0, 2, "48"}, {0, 6, "48"}},
         {},
         {}},
    };
    for (const SearchCase& test : cases) {
        const Board before = BoardWithCells(test.cells, test.cubeOnly);
        Board board = before;
        test.search(board);
        EXPECT_EQ(Eliminations(before, board), test.eliminations) << test.name;
        EXPECT_EQ(board.excludedMask, before.excludedMask) << test.name;
    }
}

}  // namespace
}  // namespace marvik
