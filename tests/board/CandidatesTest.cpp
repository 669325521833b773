/*
 * Checks counts read off the exclusion cube: how many cells of a row, column or box have a digit
 * ruled out, and a per-cell table of ruled-out digits that is returned as a snapshot.
 */
#include "board/Candidates.h"

#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"

namespace marvik {
namespace {

using testing::SetCandidates;

// Row 0 has 1 open in two cells, 9 − 2 = 7. Column 0 has 2 open in three rows, 9 − 3 = 6. Digit 9
// is open nowhere in row 4, and 3 is open everywhere in row 8.
TEST(RuledOutCounts, CountCandidateCellsPerUnit) {
    Board board;
    // 1 is a candidate in two cells of row 0 and of the top-left box; 2 in
    // three cells of column 0.
    SetCandidates(board,
                  "12 1 3 3 3 3 3 3 3 "
                  "2 3 3 3 3 3 3 3 3 "
                  "2 3 3 3 3 3 3 3 3 "
                  "3 3 3 3 3 3 3 3 3 "
                  "3 3 3 3 3 3 3 3 3 "
                  "3 3 3 3 3 3 3 3 3 "
                  "3 3 3 3 3 3 3 3 3 "
                  "3 3 3 3 3 3 3 3 3 "
                  "3 3 3 3 3 3 3 3 3");
    EXPECT_EQ(rowRuledOutCount(board, 1, 0), 7);
    EXPECT_EQ(boxRuledOutCount(board, 1, Box{0, 0}), 7);
    EXPECT_EQ(columnRuledOutCount(board, 2, 0), 6);
    EXPECT_EQ(rowRuledOutCount(board, 2, 0), 8);
    EXPECT_EQ(rowRuledOutCount(board, 9, 4), 9);
    EXPECT_EQ(rowRuledOutCount(board, 3, 8), 0);
}

// The placed cell rules out all nine, and its eight peers in each unit rule out 6, so each count
// is 9.
TEST(RuledOutCounts, PlacedDigitCountsNineInItsRow) {
    Board board;
    board.cellDigit[2][5] = 6;
    board.cellFilled[2][5] = 1;
    board.RefreshCandidates();
    EXPECT_EQ(rowRuledOutCount(board, 6, 2), 9);
    EXPECT_EQ(columnRuledOutCount(board, 6, 5), 9);
    EXPECT_EQ(boxRuledOutCount(board, 6, Box{0, 3}), 9);
}

TEST(CandidateCount, IsTakenOnceAndCountsRuledOutDigits) {
    Board board;
    board.cellDigit[0][0] = 1;
    board.cellFilled[0][0] = 1;
    board.RefreshCandidates();
    // The table is a copy: the later ruleOut leaves it unchanged, and only a new take shows 1 at
    // (4,4).
    const CandidateCount count = TakeCandidateCount(board);
    EXPECT_EQ(count[0][0], 9);
    EXPECT_EQ(count[0][1], 1);
    EXPECT_EQ(count[4][4], 0);
    ruleOut(board, 5, 4, 4);
    EXPECT_EQ(count[4][4], 0);
    EXPECT_EQ(TakeCandidateCount(board)[4][4], 1);
}

}  // namespace
}  // namespace marvik
