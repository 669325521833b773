/*
 * Tests that the naked-single press and the box, row and column hidden-single presses report one
 * mark line per qualifying cell, in their scan order, and leave placed digits and filled flags as
 * they were. Boards come from the shared fixtures: SetCandidates gives cells explicit candidate
 * sets, BoardFromDigits places digits without refreshing the masks, and HiddenSinglesBoard builds
 * hidden singles of one unit kind with cube and masks in step. Calls(view) yields the reported
 * lines, which are compared with strings built by CircleIn, SquareIn and the two bar helpers. Two
 * cases show that a press refreshes from the board before it scans rather than trusting stale
 * masks.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/Candidates.h"
#include "singles/Singles.h"
#include "tests/singles/SinglesFixtures.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ReportedCalls.h"

namespace marvik {
namespace {

using namespace marvik::testing;

// ---- Circle marks ----

TEST(NakedSingleMarks, CircleOnEveryCellWithOneCandidateInRowMajorOrder) {
    Board board;
    // (0,0) only 9 (mask 255), (0,4) two left, (2,3) only 5, (4,4) nothing
    // left (mask 511), (8,8) only 1.
    SetCandidates(board,
                  "9 . . . 12 . . . . "
                  ". . . . . . . . . "
                  ". . . 5 . . . . . "
                  ". . . . . . . . . "
                  ". . . . - . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . 1");
    // The copy lets the end of the test check that marking changed no digit and no filled flag.
    const Board before = board;
    PressReport view;
    PressMarkNakedSingles(board, view);

    // Row-major order gives (0,0), (2,3), (8,8); (0,4) with two candidates and (4,4) with none get
    // no circle.
    EXPECT_EQ(Calls(view),
              (std::vector<std::string>{CircleIn(0, 0), CircleIn(2, 3), CircleIn(8, 8)}));
    EXPECT_EQ(board.cellDigit, before.cellDigit);
    EXPECT_EQ(board.cellFilled, before.cellFilled);
}

TEST(NakedSingleMarks, PressRefreshesFromThePlacedDigits) {
    // Digits placed without a refresh (all masks 0): only the press's own
    // refresh shows that (4,4) has 9 left. Filled cells never get a circle.
    Board board = BoardFromDigits(solvedGrid);
    // In the solved grid row 4 holds 9 at column 4, so emptying it leaves 9 as the only digit
    // missing from its row, column and box.
    board.cellDigit[4][4] = 0;
    board.cellFilled[4][4] = 0;
    PressReport view;
    PressMarkNakedSingles(board, view);
    EXPECT_EQ(Calls(view), std::vector<std::string>{CircleIn(4, 4)});
}

TEST(NakedSingleMarks, SecondPressCirclesAgainAndAddsCellsThatBecameSinglesThroughATechnique) {
    Board board;
    SetCandidates(board,
                  "12 . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . 4");
    PressReport view;
    PressMarkNakedSingles(board, view);
    EXPECT_EQ(Calls(view), std::vector<std::string>{CircleIn(8, 8)});

    // (0,0) keeps 1 and 2 after the first press; ruling out 2 only in the cube makes it a single,
    // and the second press circling it shows each press picks up exclusions made since the last
    // refresh.
    ruleOut(board, 2, 0, 0);  // as a technique would, after the refresh
    view.Clear();
    PressMarkNakedSingles(board, view);
    // (8,8) is circled again: nothing marked by an earlier press is remembered or skipped.
    EXPECT_EQ(Calls(view), (std::vector<std::string>{CircleIn(0, 0), CircleIn(8, 8)}));
}

// ---- Square and bar marks ----

using MarkButton = void (*)(Board&, PressReport&);

// One unit kind's press with the formatter for its mark and the cells it should mark, in reporting
// order.
struct HiddenMarkCase {
    const char* name;
    UnitKind kind;
    MarkButton press;
    std::string (*mark)(int, int);
    // (0,5) passes for 3 and for 7, so it is marked twice in a row.
    std::vector<std::pair<int, int>> markedCells;
    friend void PrintTo(const HiddenMarkCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenSingleMarks : public ::testing::TestWithParam<HiddenMarkCase> {};

// Visiting order differs by kind: boxes meet (2,0) in box 0, (0,5) in box 1, then (3,1) in box 3;
// rows go row 0, 2, 3; columns go column 0, 1, then 5.
TEST_P(HiddenSingleMarks, MarkPerPassingDigitInVisitingOrderAndNothingElse) {
    const HiddenMarkCase& param = GetParam();
    Board board = HiddenSinglesBoard(param.kind);
    const Board before = board;
    PressReport view;
    param.press(board, view);

    std::vector<std::string> expected;
    for (const auto& [r, c] : param.markedCells) {
        expected.push_back(param.mark(r, c));
    }
    EXPECT_EQ(Calls(view), expected);
    EXPECT_EQ(board.cellDigit, before.cellDigit);
    EXPECT_EQ(board.cellFilled, before.cellFilled);
    // A mark press counts as no fill, so fillMade stays at zero.
    EXPECT_EQ(board.fillMade, 0);
}

INSTANTIATE_TEST_SUITE_P(Units, HiddenSingleMarks,
                         ::testing::Values(HiddenMarkCase{"Boxes",
                                                          UnitKind::Box,
                                                          PressMarkBoxHiddenSingles,
                                                          SquareIn,
                                                          {{2, 0}, {0, 5}, {0, 5}, {3, 1}}},
                                           HiddenMarkCase{"Rows",
                                                          UnitKind::Row,
                                                          PressMarkRowHiddenSingles,
                                                          HorizontalBarIn,
                                                          {{0, 5}, {0, 5}, {2, 0}, {3, 1}}},
                                           HiddenMarkCase{"Columns",
                                                          UnitKind::Column,
                                                          PressMarkColumnHiddenSingles,
                                                          VerticalBarIn,
                                                          {{2, 0}, {3, 1}, {0, 5}, {0, 5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No unit kind is needed here, since all three presses share one board: the solved grid with a
// single cell emptied.
struct RefreshingMarkCase {
    const char* name;
    MarkButton press;
    std::string (*mark)(int, int);
    friend void PrintTo(const RefreshingMarkCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenSingleMarksOnDigits : public ::testing::TestWithParam<RefreshingMarkCase> {};

TEST_P(HiddenSingleMarksOnDigits, PressRefreshesFirstAndMarksOnlyTheEmptyCells) {
    // Digits placed without a refresh; the one empty cell is the only place
    // for 9 in its row, column and box once the press has refreshed.
    Board board = BoardFromDigits(solvedGrid);
    board.cellDigit[4][4] = 0;
    board.cellFilled[4][4] = 0;
    PressReport view;
    GetParam().press(board, view);
    // Only the emptied cell gets a mark; each of the 80 placed cells is skipped even though its
    // stale mask is 0.
    EXPECT_EQ(Calls(view), std::vector<std::string>{GetParam().mark(4, 4)});
}

INSTANTIATE_TEST_SUITE_P(
    Units, HiddenSingleMarksOnDigits,
    ::testing::Values(RefreshingMarkCase{"Boxes", PressMarkBoxHiddenSingles, SquareIn},
                      RefreshingMarkCase{"Rows", PressMarkRowHiddenSingles, HorizontalBarIn},
                      RefreshingMarkCase{"Columns", PressMarkColumnHiddenSingles, VerticalBarIn}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvik
