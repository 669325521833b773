#include "techniques/HiddenPairs.h"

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
using testing::Transposed;

struct HiddenPairCase {
    const char* name;
    void (*search)(Board&);
    std::vector<CellTokens> cells;
    std::vector<CellTokens> cubeOnly;
    std::vector<std::string> firstRun;
    std::vector<std::string> secondRun;  // a second run right after, on the same masks
};

// The top-left box with the digits 1 to 4 left only where listed.
std::vector<CellTokens> TopLeftBox(std::vector<CellTokens> cells) {
    std::vector<CellTokens> all;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            all.push_back({r, c, "56789"});
        }
    }
    all.insert(all.end(), cells.begin(), cells.end());
    return all;
}

// Row 4: 2 and 6 only at (4,1) and (4,7), which also hold 3 and 9.
const std::vector<CellTokens> rowFourPair = {
    {4, everyLine, "1345789"}, {4, 1, "2369"}, {4, 7, "2369"}};

// Row 0: 1 and 2 only at (0,0) and (0,1); 3 at (0,0), (0,5), (0,6); 4 at (0,1),
// (0,5), (0,6). Ruling 3 and 4 out for {1,2} leaves {3,4} as a later pair.
const std::vector<CellTokens> rowZeroChain = {
    {0, everyLine, "56789"}, {0, 0, "1235"}, {0, 1, "1246"}, {0, 5, "347"}, {0, 6, "348"}};
// The roles reversed: {3,4} is found first and leaves {1,2}, an earlier pair.
const std::vector<CellTokens> rowZeroReversedChain = {
    {0, everyLine, "56789"}, {0, 0, "134"}, {0, 1, "234"}, {0, 5, "127"}, {0, 6, "128"}};

TEST(HiddenPairs, EliminationsOfOneSearchAndOfASecondRun) {
    const std::vector<HiddenPairCase> cases = {
        {"box pair",
         FindBoxHiddenPairs,
         TopLeftBox({{0, 0, "125"}, {1, 1, "1279"}}),
         {},
         {"0,0 -5", "1,1 -79"},
         {}},
        {"box digits in different cells",
         FindBoxHiddenPairs,
         TopLeftBox({{0, 0, "125"}, {1, 1, "13"}, {2, 2, "24"}}),
         {},
         {},
         {}},
        {"box pair already alone",
         FindBoxHiddenPairs,
         TopLeftBox({{0, 0, "12"}, {1, 1, "12"}}),
         {},
         {},
         {}},
        {"box pair made for a later pair",
         FindBoxHiddenPairs,
         TopLeftBox({{0, 0, "1235"}, {1, 1, "1246"}, {2, 0, "347"}, {2, 2, "348"}}),
         {},
         {"0,0 -35", "1,1 -46", "2,0 -7", "2,2 -8"},
         {}},
        {"box pair made for an earlier pair",
         FindBoxHiddenPairs,
         TopLeftBox({{0, 0, "134"}, {1, 1, "234"}, {2, 0, "127"}, {2, 2, "128"}}),
         {},
         {"0,0 -1", "1,1 -2"},
         {"2,0 -7", "2,2 -8"}},
        {"last box",
         FindBoxHiddenPairs,
         {{6, everyLine, "3456789"},
          {7, everyLine, "3456789"},
          {8, everyLine, "3456789"},
          {6, 6, "123"},
          {8, 8, "129"}},
         {},
         {"6,6 -3", "8,8 -9"},
         {}},
        {"row pair, rows", FindRowHiddenPairs, rowFourPair, {}, {"4,1 -39", "4,7 -39"}, {}},
        {"row pair, columns", FindColumnHiddenPairs, rowFourPair, {}, {}, {}},
        {"column pair, columns",
         FindColumnHiddenPairs,
         Transposed(rowFourPair),
         {},
         {"1,4 -39", "7,4 -39"},
         {}},
        {"column pair, rows", FindRowHiddenPairs, Transposed(rowFourPair), {}, {}, {}},
        {"row digits in different cells",
         FindRowHiddenPairs,
         {{4, everyLine, "1345789"}, {4, 1, "2369"}, {4, 7, "239"}, {4, 5, "67"}},
         {},
         {},
         {}},
        // The counts read the live cube: 2 left (4,3) after the last refresh.
        {"row pair made in the cube only",
         FindRowHiddenPairs,
         {{4, everyLine, "1345789"}, {4, 1, "2369"}, {4, 3, "12"}, {4, 7, "2369"}},
         {{4, 3, "1"}},
         {"4,1 -39", "4,7 -39"},
         {}},
        {"row pair made for a later pair",
         FindRowHiddenPairs,
         rowZeroChain,
         {},
         {"0,0 -35", "0,1 -46", "0,5 -7", "0,6 -8"},
         {}},
        {"row pair made for an earlier pair",
         FindRowHiddenPairs,
         rowZeroReversedChain,
         {},
         {"0,0 -1", "0,1 -2"},
         {"0,5 -7", "0,6 -8"}},
        {"column pair made for a later pair",
         FindColumnHiddenPairs,
         Transposed(rowZeroChain),
         {},
         {"0,0 -35", "1,0 -46", "5,0 -7", "6,0 -8"},
         {}},
        {"column pair made for an earlier pair",
         FindColumnHiddenPairs,
         Transposed(rowZeroReversedChain),
         {},
         {"0,0 -1", "1,0 -2"},
         {"5,0 -7", "6,0 -8"}},
    };
    for (const HiddenPairCase& test : cases) {
        const Board before = BoardWithCells(test.cells, test.cubeOnly);
        Board board = before;
        test.search(board);
        EXPECT_EQ(Eliminations(before, board), test.firstRun) << test.name;
        const Board afterFirst = board;
        test.search(board);
        EXPECT_EQ(Eliminations(afterFirst, board), test.secondRun) << test.name;
    }
}

}  // namespace
}  // namespace marvik
