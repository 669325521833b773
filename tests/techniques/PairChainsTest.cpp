#include "techniques/PairChains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BoardFixture.h"

namespace marvik {
namespace {

using testing::SetCandidates;
using testing::SetCellCandidates;

struct CellCandidates {
    int row;
    int col;
    const char* digits;
};

// Every (digit, cell) entry set in `after` but not in `before`, as "d@rc".
std::vector<std::string> Eliminations(const Board& before, const Board& after) {
    std::vector<std::string> out;
    for (int d = 1; d <= 9; ++d) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (before.excluded[d - 1][r][c] != after.excluded[d - 1][r][c]) {
                    out.push_back(std::to_string(d) + "@" + std::to_string(r) + std::to_string(c));
                }
            }
        }
    }
    return out;
}

struct ChainCase {
    const char* name;
    std::vector<CellCandidates> cells;      // all other cells hold every digit
    std::vector<CellCandidates> cubeOnly;   // changed after the refresh, masks stay
    std::vector<std::string> eliminations;  // "d@rc"
};

const ChainCase chainCases[] = {
    {"Y1InRowOfX1AndY2InColumnOfX2",
     {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "12"}, {7, 1, "12"}},
     {},
     {"1@75", "2@75"}},
    {"Y1InColumnOfX1AndY2InRowOfX2",
     {{0, 0, "12"}, {1, 1, "12"}, {7, 0, "12"}, {1, 5, "12"}},
     {},
     {"1@75", "2@75"}},
    {"ChainThroughTheLastBox",
     {{6, 6, "47"}, {8, 8, "47"}, {6, 0, "47"}, {3, 8, "47"}},
     {},
     {"4@30", "7@30"}},
    {"ThirdCandidateInY1", {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "123"}, {7, 1, "12"}}, {}, {}},
    {"ThirdCandidateInX2", {{0, 0, "12"}, {1, 1, "129"}, {0, 5, "12"}, {7, 1, "12"}}, {}, {}},
    {"SingleCandidateInY2", {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "12"}, {7, 1, "1"}}, {}, {}},
    {"X1AndX2ShareAColumnOfTheBox",
     {{0, 0, "12"}, {1, 0, "12"}, {0, 5, "12"}, {7, 0, "12"}},
     {},
     {}},
    // Y1 and Y2 both on lines of X1, or both in the rows of X1 and X2: no chain.
    {"Y1AndY2BothOnTheLinesOfX1", {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "12"}, {7, 0, "12"}}, {}, {}},
    {"Y1AndY2BothInTheRowsOfX1AndX2",
     {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "12"}, {1, 7, "12"}},
     {},
     {}},
    {"FourCellsHoldDifferentPairs",
     {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "13"}, {7, 1, "13"}},
     {},
     {}},
    // The search sees the masks of the last refresh, not the live cube.
    {"Y2NarrowedToThePairAfterTheRefreshIsNotSeen",
     {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "12"}, {7, 1, "123"}},
     {{7, 1, "12"}},
     {}},
    {"Y2NarrowedFurtherAfterTheRefreshStillCounts",
     {{0, 0, "12"}, {1, 1, "12"}, {0, 5, "12"}, {7, 1, "12"}},
     {{7, 1, "2"}},
     {"1@75", "2@75"}},
};

TEST(FindPairChains, RulesThePairOutOfTheCellSeenByBothEnds) {
    for (const ChainCase& test : chainCases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> tokens(81, ".");
        for (const CellCandidates& cell : test.cells) {
            tokens[cell.row * 9 + cell.col] = cell.digits;
        }
        std::string grid;
        for (const std::string& token : tokens) {
            grid += token + " ";
        }
        Board board;
        SetCandidates(board, grid);
        for (const CellCandidates& cell : test.cubeOnly) {
            SetCellCandidates(board, cell.row, cell.col, cell.digits);
        }
        const Board before = board;
        FindPairChains(board);
        EXPECT_EQ(Eliminations(before, board), test.eliminations);
    }
}

}  // namespace
}  // namespace marvik
