// The packed states and the step list of the undo history, without a window.
#include "solver_session/UndoHistory.h"

#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

// A board with everything a state keeps set to values a refresh would not
// give: a technique exclusion in the cube only, masks of an older refresh, a
// digit without its flag, a flag without its digit and an exclusion of the
// person's.
Board RichBoard() {
    Board board = BoardFromDigits(
        "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. ...419..5 "
        "....8..79",
        /*given=*/true);
    board.inputMode = answerEntry;
    board.cellDigit[0][2] = 4;
    board.cellFilled[0][2] = 1;
    board.cellDigit[2][0] = 9;   // no flag
    board.cellFilled[2][2] = 1;  // no digit
    board.RefreshCandidates();
    board.excluded[6][8][0] = 1;
    board.excludedMask[3][3] = 0;
    board.excludedMask[4][4] = 0x155;
    board.excluded[3][0][3] = 1;
    board.excludedByPerson[0][3] = digitBit[3];
    return board;
}

TEST(UndoState, PackedBoardComesBackWhole) {
    const Board board = RichBoard();
    Board back;
    back.selectedDigit = 6;
    back.currentRow = 7;
    back.snapshotDigit[1][1] = 3;
    back.cellDigit[8][8] = 2;  // overwritten
    back.excluded[0][0][0] = 1;
    UnpackBoard(PackBoard(board), back);
    EXPECT_EQ(back.inputMode, board.inputMode);
    EXPECT_EQ(back.cellDigit, board.cellDigit);
    EXPECT_EQ(back.cellFilled, board.cellFilled);
    EXPECT_EQ(back.cellGiven, board.cellGiven);
    EXPECT_EQ(back.excluded, board.excluded);
    EXPECT_EQ(back.excludedMask, board.excludedMask);
    EXPECT_EQ(back.excludedByPerson, board.excludedByPerson);
    // The palette choice, the current cell and the snapshot are not part of it.
    EXPECT_EQ(back.selectedDigit, 6);
    EXPECT_EQ(back.currentRow, 7);
    EXPECT_EQ(back.snapshotDigit[1][1], 3);
}

TEST(UndoState, EveryPartOfTheBoardTellsStatesApart) {
    const Board board = RichBoard();
    const UndoState packed = PackBoard(board);
    const struct {
        const char* part;
        void (*change)(Board&);
    } cases[] = {
        {"mode", [](Board& b) { b.inputMode = problemEntry; }},
        {"digit", [](Board& b) { b.cellDigit[8][1] = 2; }},
        {"filled flag", [](Board& b) { b.cellFilled[8][1] = 1; }},
        {"given flag", [](Board& b) { b.cellGiven[0][2] = 1; }},
        {"cube", [](Board& b) { b.excluded[0][8][1] = 1; }},
        {"mask", [](Board& b) { b.excludedMask[8][8] ^= 256; }},
        {"the person's exclusion", [](Board& b) { b.excludedByPerson[0][3] = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Board changed = board;
        c.change(changed);
        EXPECT_NE(PackBoard(changed), packed);
    }
    EXPECT_EQ(PackBoard(board), packed);
}

// States told apart by their enabling bits alone.
UndoState Numbered(std::uint32_t n) {
    UndoState state;
    state.enabledButtons = n;
    return state;
}

TEST(UndoHistory, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedoSteps) {
    UndoHistory history;
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo(), nullptr);
    history.Record(Numbered(0), Numbered(1));
    history.Record(Numbered(2), Numbered(3));  // something changed between steps
    history.Record(Numbered(3), Numbered(4));
    EXPECT_EQ(history.Undo()->enabledButtons, 3u);
    EXPECT_EQ(history.Undo()->enabledButtons, 2u);
    EXPECT_EQ(history.Redo()->enabledButtons, 3u);
    EXPECT_EQ(history.Undo()->enabledButtons, 2u);
    EXPECT_EQ(history.Undo()->enabledButtons, 0u);
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.RedoCount(), 3u);

    EXPECT_EQ(history.Redo()->enabledButtons, 1u);
    history.Record(Numbered(1), Numbered(5));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(), nullptr);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(history.Undo()->enabledButtons, 1u);
    EXPECT_EQ(history.Undo()->enabledButtons, 0u);
}

TEST(UndoHistory, AFullHistoryDropsItsOldestStep) {
    UndoHistory history(3);
    for (std::uint32_t n = 0; n < 5; ++n) {
        history.Record(Numbered(n), Numbered(n + 1));
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    for (const std::uint32_t before : {4u, 3u, 2u}) {
        EXPECT_EQ(history.Undo()->enabledButtons, before);
    }
    EXPECT_EQ(history.Undo(), nullptr);
}

}  // namespace
}  // namespace marvik::testing
