#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "singles/Singles.h"
#include "tests/singles/SinglesFixtures.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ReportedCalls.h"

namespace marvik {
namespace {

using namespace marvik::testing;

struct GridCase {
    const char* name;
    const char* digits;
    bool message;
    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class VerifyGridCases : public ::testing::TestWithParam<GridCase> {};

TEST_P(VerifyGridCases, ReportsAtMostOnceAndOnlyWhatTheBoardShows) {
    const Board board = BoardFromDigits(GetParam().digits);
    PressReport view;
    VerifyGrid(board, view);
    EXPECT_EQ(Calls(view), GetParam().message ? std::vector<std::string>{duplicateMessage}
                                              : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Boards, VerifyGridCases,
    ::testing::Values(
        GridCase{
            "Empty",
            ".................................................................................",
            false},
        GridCase{"FullAndSolved", solvedGrid, false},
        // Two 5s in box 0, far from full.
        GridCase{"BoxDuplicateOnNearlyEmptyBoard",
                 "........."
                 ".5......."
                 "..5......"
                 "........."
                 "........."
                 "........."
                 "........."
                 "........."
                 ".........",
                 true},
        // Row 0 holds 1 at columns 0 and 3 (boxes 0 and 1); (2,3) is empty, so
        // no box and no column holds a digit twice, and the board is not full.
        GridCase{"RowDuplicateWithEmptyCellsLeft",
                 "123156789"
                 "456789123"
                 "789.23456"
                 "234567891"
                 "567891234"
                 "891234567"
                 "345678912"
                 "678912345"
                 "912345678",
                 false},
        // Every row and column holds 1 to 9 once; box 0 holds 2 twice.
        GridCase{"FullWithBoxDuplicateOnly",
                 "123456789"
                 "234567891"
                 "345678912"
                 "456789123"
                 "567891234"
                 "678912345"
                 "789123456"
                 "891234567"
                 "912345678",
                 true},
        // Rows 0 and 1 swapped in column 0: boxes hold 1 to 9, rows 0 and 1
        // do not.
        GridCase{"FullWithRowDuplicatesOnly",
                 "423456789"
                 "156789123"
                 "789123456"
                 "234567891"
                 "567891234"
                 "891234567"
                 "345678912"
                 "678912345"
                 "912345678",
                 true},
        // Columns 0 and 1 swapped in row 0: boxes and rows hold 1 to 9,
        // columns 0 and 1 do not.
        GridCase{"FullWithColumnDuplicatesOnly",
                 "213456789"
                 "456789123"
                 "789123456"
                 "234567891"
                 "567891234"
                 "891234567"
                 "345678912"
                 "678912345"
                 "912345678",
                 true},
        GridCase{
            "EveryCellTheSameDigit",
            "111111111111111111111111111111111111111111111111111111111111111111111111111111111",
            true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvik
