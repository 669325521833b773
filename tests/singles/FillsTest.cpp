#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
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

Board WithEmptyCells(std::initializer_list<std::pair<int, int>> cells) {
    Board board = BoardFromDigits(solvedGrid);
    for (const auto& [r, c] : cells) {
        board.cellDigit[r][c] = 0;
        board.cellFilled[r][c] = 0;
    }
    return board;
}

// ---- Naked-single fill ----

TEST(FillNakedSingles, OneRowMajorScanPerDigitFromTheMasksWithoutRefreshing) {
    Board board;
    // (0,5) only 3, (1,1) only 1, (4,2) only 3, (8,8) only 9 (mask 255),
    // (2,2) nothing left, (3,3) two left.
    SetCandidates(board,
                  ". . . . . 3 . . . "
                  ". 1 . . . . . . . "
                  ". . - . . . . . . "
                  ". . . 45 . . . . . "
                  ". . 3 . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . 9");
    const Board before = board;
    PressReport view;
    FillNakedSingles(board, view);

    EXPECT_EQ(Calls(view),
              (std::vector<std::string>{BlackDigitIn(1, 1, 1), BlackDigitIn(3, 0, 5),
                                        BlackDigitIn(3, 4, 2), BlackDigitIn(9, 8, 8)}));
    EXPECT_EQ(board.cellDigit[0][5], 3);
    EXPECT_EQ(board.cellDigit[8][8], 9);
    EXPECT_EQ(board.cellFilled[4][2], 1);
    EXPECT_EQ(board.cellDigit[2][2], 0);
    EXPECT_EQ(board.fillMade, 1);
    // The fills leave the cube and the masks as they were.
    EXPECT_EQ(board.excluded, before.excluded);
    EXPECT_EQ(board.excludedMask, before.excludedMask);
}

// ---- Hidden-single fills ----

struct HiddenFillCase {
    const char* name;
    UnitKind kind;
    void (*fill)(Board&, PressReport&);
    std::uint8_t fillMadeAfter;
    std::vector<std::tuple<int, int, int>> fills;  // digit, row, col
    friend void PrintTo(const HiddenFillCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenSingleFills : public ::testing::TestWithParam<HiddenFillCase> {};

TEST_P(HiddenSingleFills, FillInVisitingOrderAndTheLaterDigitOfACellStays) {
    const HiddenFillCase& param = GetParam();
    Board board = HiddenSinglesBoard(param.kind);
    const Board before = board;
    PressReport view;
    param.fill(board, view);

    std::vector<std::string> expected;
    for (const auto& [d, r, c] : param.fills) {
        expected.push_back(BlackDigitIn(d, r, c));
    }
    EXPECT_EQ(Calls(view), expected);
    EXPECT_EQ(board.cellDigit[0][5], 7);
    EXPECT_EQ(board.cellDigit[2][0], 2);
    EXPECT_EQ(board.cellDigit[3][1], 4);
    EXPECT_EQ(board.cellFilled[0][5], 1);
    EXPECT_EQ(board.fillMade, param.fillMadeAfter);
    EXPECT_EQ(board.excluded, before.excluded);
    EXPECT_EQ(board.excludedMask, before.excludedMask);
}

void BoxFillExpectingAFill(Board& board, PressReport& view) {
    EXPECT_TRUE(FillBoxHiddenSingles(board, view));
}

INSTANTIATE_TEST_SUITE_P(
    Units, HiddenSingleFills,
    ::testing::Values(HiddenFillCase{"Rows",
                                     UnitKind::Row,
                                     FillRowHiddenSingles,
                                     1,
                                     {{3, 0, 5}, {7, 0, 5}, {2, 2, 0}, {4, 3, 1}}},
                      HiddenFillCase{"Columns",
                                     UnitKind::Column,
                                     FillColumnHiddenSingles,
                                     1,
                                     {{2, 2, 0}, {4, 3, 1}, {3, 0, 5}, {7, 0, 5}}},
                      // The box fill reports through its result and leaves fillMade alone.
                      HiddenFillCase{"Boxes",
                                     UnitKind::Box,
                                     BoxFillExpectingAFill,
                                     0,
                                     {{2, 2, 0}, {3, 0, 5}, {7, 0, 5}, {4, 3, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The test reads the live cube for the cell itself and the masks of the last
// refresh for the other eight cells. Digit 6 at (4,4); the other cell used is
// (4,0), (0,4) or (3,3) by unit kind.
enum class ViewCase { OnlyPlaceInMasks, CellRuledOutSinceRefresh, OtherCellRuledOutSinceRefresh };
const char* const viewCaseNames[] = {"OnlyPlaceInMasks", "CellRuledOutSinceRefresh",
                                     "OtherCellRuledOutSinceRefresh"};
void PrintTo(ViewCase viewCase, std::ostream* os) {
    *os << viewCaseNames[static_cast<int>(viewCase)];
}

struct FillByKind {
    const char* name;
    UnitKind kind;
    void (*fill)(Board&, PressReport&);
    int otherRow;
    int otherCol;
    friend void PrintTo(const FillByKind& f, std::ostream* os) { *os << f.name; }
};

void BoxFill(Board& board, PressReport& view) {
    FillBoxHiddenSingles(board, view);
}

class HiddenSingleTestViews : public ::testing::TestWithParam<std::tuple<FillByKind, ViewCase>> {};

TEST_P(HiddenSingleTestViews, CubeForTheCellMasksForTheOthers) {
    const auto& [fill, viewCase] = GetParam();
    Board board;
    RuleOutOfRestOfUnit(board, fill.kind, 4, 4, 6);
    if (viewCase == ViewCase::OtherCellRuledOutSinceRefresh) {
        board.excluded[6 - 1][fill.otherRow][fill.otherCol] = 0;  // still open at the refresh
    }
    board.RebuildMasks();
    // Exclusions made after the refresh, as a technique makes them: the cube
    // sees them, the masks do not.
    if (viewCase == ViewCase::CellRuledOutSinceRefresh) {
        ruleOut(board, 6, 4, 4);
    } else if (viewCase == ViewCase::OtherCellRuledOutSinceRefresh) {
        ruleOut(board, 6, fill.otherRow, fill.otherCol);
    }
    PressReport view;
    fill.fill(board, view);

    if (viewCase == ViewCase::OnlyPlaceInMasks) {
        // (4,4) keeps every digit in its mask; only the other cells matter.
        EXPECT_EQ(Calls(view), std::vector<std::string>{BlackDigitIn(6, 4, 4)});
    } else {
        EXPECT_EQ(Calls(view), std::vector<std::string>{});
        EXPECT_EQ(board.cellDigit[4][4], 0);
    }
}

std::string ViewCaseName(const ::testing::TestParamInfo<std::tuple<FillByKind, ViewCase>>& info) {
    return std::string(std::get<0>(info.param).name) +
           viewCaseNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Units, HiddenSingleTestViews,
    ::testing::Combine(
        ::testing::Values(FillByKind{"Row", UnitKind::Row, FillRowHiddenSingles, 4, 0},
                          FillByKind{"Column", UnitKind::Column, FillColumnHiddenSingles, 0, 4},
                          FillByKind{"Box", UnitKind::Box, BoxFill, 3, 3}),
        ::testing::Values(ViewCase::OnlyPlaceInMasks, ViewCase::CellRuledOutSinceRefresh,
                          ViewCase::OtherCellRuledOutSinceRefresh)),
    ViewCaseName);

// ---- The "*" fill button ----

TEST(SingleFillButton, NakedThenColumnThenRowFillsAllFromOneRefresh) {
    // Three empty cells in different rows, columns and boxes, each a naked
    // single and the only place for its digit in its row and column. With no
    // refresh between the steps, every step fills all three again.
    Board board = WithEmptyCells({{0, 7}, {4, 1}, {8, 3}});  // 8, 6, 3
    PressReport view;
    PressFillSingles(board, view);

    const std::vector<std::string> expected = {
        // naked: digit by digit
        BlackDigitIn(3, 8, 3), BlackDigitIn(6, 4, 1), BlackDigitIn(8, 0, 7),
        // columns 0 to 8
        BlackDigitIn(6, 4, 1), BlackDigitIn(3, 8, 3), BlackDigitIn(8, 0, 7),
        // rows 0 to 8
        BlackDigitIn(8, 0, 7), BlackDigitIn(6, 4, 1), BlackDigitIn(3, 8, 3),
        // full and correct: no message
        "enable 9", "enable 10", "counts"};
    EXPECT_EQ(Calls(view), expected);
    EXPECT_EQ(board.cellDigit, BoardFromDigits(solvedGrid).cellDigit);
    EXPECT_EQ(board.cellFilled, BoardFromDigits(solvedGrid).cellFilled);
    EXPECT_EQ(board.fillMade, 1);
}

TEST(SingleFillButton, EachPressFillsWhatItsRefreshAllowsUntilAPressFillsNothing) {
    // At the refresh (5,6) has only 5, (6,6) and (7,3) only 9; (6,0), (8,0)
    // and (8,3) hold 3 and 9. Column 3 leaves 3 only at (8,3) and row 6 leaves
    // 3 only at (6,0). (8,0) is settled only once those are placed, so it
    // waits for the second press.
    Board board = WithEmptyCells({{5, 6}, {6, 6}, {7, 3}, {6, 0}, {8, 0}, {8, 3}});
    PressReport view;
    PressFillSingles(board, view);
    EXPECT_EQ(Calls(view), (std::vector<std::string>{
                               // naked
                               BlackDigitIn(5, 5, 6), BlackDigitIn(9, 6, 6), BlackDigitIn(9, 7, 3),
                               // columns
                               BlackDigitIn(3, 8, 3), BlackDigitIn(5, 5, 6), BlackDigitIn(9, 6, 6),
                               // rows
                               BlackDigitIn(5, 5, 6), BlackDigitIn(3, 6, 0), BlackDigitIn(9, 7, 3),
                               "enable 9", "enable 10", "counts"}));
    EXPECT_EQ(board.cellDigit[8][0], 0);

    view.Clear();
    PressFillSingles(board, view);
    EXPECT_EQ(Calls(view),
              (std::vector<std::string>{BlackDigitIn(9, 8, 0), BlackDigitIn(9, 8, 0),
                                        BlackDigitIn(9, 8, 0), "enable 9", "enable 10", "counts"}));
    EXPECT_EQ(board.cellDigit, BoardFromDigits(solvedGrid).cellDigit);

    view.Clear();
    PressFillSingles(board, view);
    EXPECT_EQ(Calls(view), (std::vector<std::string>{"disable 10", "counts"}));
    EXPECT_EQ(board.fillMade, 0);
}

TEST(SingleFillButton, PressOnAnEmptyBoardResetsFillMadeAndDisablesOnlyItself) {
    Board board;
    board.fillMade = 1;
    PressReport view;
    PressFillSingles(board, view);
    EXPECT_EQ(Calls(view), (std::vector<std::string>{"disable 10", "counts"}));
    EXPECT_EQ(board.fillMade, 0);
}

TEST(SingleFillButton, ContradictoryBoardGetsADigitTwiceInABoxAndOneMessage) {
    // After techniques, (0,0) and (1,1) both have only 1 left and (4,4) and
    // (5,5) both only 5: the fill places both, and the check reports once.
    Board board;
    SetCandidates(board,
                  "1 . . . . . . . . "
                  ". 1 . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . 5 . . . . "
                  ". . . . . 5 . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . . "
                  ". . . . . . . . .");
    PressReport view;
    PressFillSingles(board, view);

    const std::vector<std::string> expected = {BlackDigitIn(1, 0, 0),
                                               BlackDigitIn(1, 1, 1),
                                               BlackDigitIn(5, 4, 4),
                                               BlackDigitIn(5, 5, 5),
                                               "enable 9",
                                               "enable 10",
                                               duplicateMessage,
                                               "counts"};
    EXPECT_EQ(Calls(view), expected);
    EXPECT_EQ(board.cellDigit[0][0], 1);
    EXPECT_EQ(board.cellDigit[1][1], 1);
}

// ---- The box fill button ----

TEST(BoxFillButton, PassesRepeatUntilOneFillsNothing) {
    // Box 3 and box 7 have one empty cell each; box 6 and box 8 two, in one
    // column. Pass 1 fills (3,1), (7,4) and (7,7), since (8,7) already rules
    // out 4 through its row. Pass 2: (7,4) now rules 1 out of (7,1), so
    // (8,1) takes 1; (8,7) is alone in box 8. Pass 3: (7,1). The later passes
    // show as a restart from an earlier box.
    Board board = WithEmptyCells({{3, 1}, {7, 4}, {7, 7}, {8, 1}, {8, 7}, {7, 1}});
    board.fillMade = 1;
    PressReport view;
    PressFillBoxHiddenSingles(board, view);

    const std::vector<std::string> sprites = {
        BlackDigitIn(3, 3, 1), BlackDigitIn(1, 7, 4), BlackDigitIn(4, 7, 7),  // pass 1
        BlackDigitIn(1, 8, 1), BlackDigitIn(7, 8, 7),                         // pass 2
        BlackDigitIn(7, 7, 1)};                                               // pass 3
    EXPECT_EQ(Calls(view), Concat(Concat(sprites, {"counts"}), BoxFillEnabling()));
    EXPECT_EQ(board.cellDigit, BoardFromDigits(solvedGrid).cellDigit);
    EXPECT_EQ(board.fillMade, 1);
}

TEST(BoxFillButton, CheckThenCountsThenEnablingEvenWhenNothingIsFilled) {
    struct Case {
        const char* name;
        const char* digits;
        bool message;
    };
    const Case cases[] = {
        {"empty board",
         ".................................................................................",
         false},
        // Two 5s in box 0 (as from a file): nothing to fill, but reported.
        {"box duplicate",
         "5.........5......................................................................", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = BoardFromDigits(c.digits);
        board.fillMade = 0;
        PressReport view;
        PressFillBoxHiddenSingles(board, view);
        std::vector<std::string> expected;
        if (c.message) {
            expected.push_back(duplicateMessage);
        }
        expected.push_back("counts");
        EXPECT_EQ(Calls(view), Concat(expected, BoxFillEnabling()));
        EXPECT_EQ(board.fillMade, 0);
    }
}

}  // namespace
}  // namespace marvik
