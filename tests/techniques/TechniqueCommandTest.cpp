/*
 * Checks TechniqueCommand against a RecordingView, using small procedures whose effect on the
 * board is known. The recorded calls fix the order a press keeps: wait on and wait off when the
 * button asks for the wait cursor, then, on a change, the message and an enable for every fill and
 * technique button, and last the pressed button disabling itself. Further tests check that the
 * masks are rebuilt once, before the first procedure, and pin the table of technique buttons and
 * which of them keep the pointer.
 */
#include "techniques/TechniqueCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Candidates.h"
#include "tests/support/RecordingView.h"
#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::Button;
using testing::ExpectCases;
using testing::RecordingView;
using testing::TechniqueCase;

// Each helper rules one digit out of the cube at (0,0); excluded is indexed by digit minus one, so
// nine lands in excluded[8][0][0].
void RuleOutNineAtTopLeft(Board& board) {
    ruleOut(board, 9, 0, 0);
}
void RuleOutEightAtTopLeft(Board& board) {
    ruleOut(board, 8, 0, 0);
}
// Sees the mask of the last refresh only: rules 7 out of (8,8) when the mask
// of (0,0) still holds 8.
void DependsOnMaskOfTopLeft(Board& board) {
    if (!maskRulesOut(board.excludedMask[0][0], 8)) {
        ruleOut(board, 7, 8, 8);
    }
}
// Changes nothing, so any message after a press with it could only come from the frame itself.
void Nothing(Board&) {}

TEST(TechniqueCommand, PressThatChangesSomethingShowsMessageThenEnablesThenDisablesItself) {
    Board board;
    RecordingView view;
    const TechniqueButton button{14, true, {RuleOutNineAtTopLeft}};
    TechniqueCommand(board, view, button);

    std::vector<std::string> expected = {"wait on", "wait off", "message 変化あり / 複合技"};
    for (const int command : fillAndTechniqueButtons) {
        expected.push_back("enable " + std::to_string(command));
    }
    expected.push_back("disable 14");
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(board.excluded[8][0][0], 1);
}

TEST(TechniqueCommand, PressThatChangesNothingOnlyDisablesThePressedButton) {
    Board board;
    RecordingView view;
    TechniqueCommand(board, view, TechniqueButton{19, true, {Nothing}});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"wait on", "wait off", "disable 19"}));
}

TEST(TechniqueCommand, PlacementExclusionsOfTheRefreshDoNotCountAsChange) {
    Board board;
    board.cellDigit[4][4] = 5;
    board.cellFilled[4][4] = 1;
    RecordingView view;
    TechniqueCommand(board, view, TechniqueButton{16, true, {Nothing}});
    // The refresh writes exclusions for the 5 placed at (4,4), yet no message follows: only
    // rule-outs made by the procedures count as a change.
    EXPECT_TRUE(view.Calls("message").empty());
    EXPECT_EQ(board.CountExclusions(), 29);
    // (3,3) shares the box with (4,4) but neither its row nor its column, so its mask entry can
    // come only from the box part of the refresh.
    EXPECT_EQ(board.excludedMask[3][3], 16);
}

TEST(TechniqueCommand, CompoundButtonsKeepThePointer) {
    for (const int command : {11, 12}) {
        const TechniqueButton* button = FindTechniqueButton(command);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->waitCursor);
        Board board;
        RecordingView view;
        // The entry is built with waitCursor false, as in the table, so no wait call may be
        // recorded while the change is still reported once.
        TechniqueCommand(board, view, TechniqueButton{command, false, {RuleOutNineAtTopLeft}});
        EXPECT_TRUE(view.Calls("wait").empty());
        EXPECT_EQ(view.Calls("message").size(), 1u);
    }
}

TEST(TechniqueCommand, LaterProcedureSeesCubeButNotMaskOfEarlierOne) {
    Board board;
    RecordingView view;
    // RuleOutEightAtTopLeft changes only the cube, so the second procedure still reads 8 in the
    // old mask of (0,0) and rules 7 out of (8,8), index 6.
    TechniqueCommand(board, view,
                     TechniqueButton{26, true, {RuleOutEightAtTopLeft, DependsOnMaskOfTopLeft}});
    // The mask of (0,0) was rebuilt before the first procedure only.
    EXPECT_EQ(board.excluded[6][8][8], 1);
    EXPECT_EQ(board.excludedMask[0][0], 0);
}

// The technique buttons are the fill and technique buttons without the two
// fill buttons, each found once; only the two compound buttons keep the
// pointer, and every button runs a search.
TEST(TechniqueButtons, EighteenButtonsWithTheirPointerRule) {
    std::vector<int> commands;
    for (const TechniqueButton& button : techniqueButtons) {
        commands.push_back(button.command);
        // The lookup must return this very table entry, which also means no earlier entry shares
        // its command.
        EXPECT_EQ(button.waitCursor, button.command != 11 && button.command != 12);
        EXPECT_EQ(FindTechniqueButton(button.command), &button);
        EXPECT_NE(button.procedures[0], nullptr) << button.command;
    }
    // After sorting, the check passes only if fillAndTechniqueButtons, minus 9 and 10, lists the
    // same commands in ascending order.
    std::sort(commands.begin(), commands.end());
    std::vector<int> expected;
    for (const int command : fillAndTechniqueButtons) {
        if (command != 9 && command != 10) {
            expected.push_back(command);
        }
    }
    EXPECT_EQ(commands, expected);
    // Commands outside the technique table must not be found.
    for (const int command : {1, 5, 9, 10, 27}) {
        EXPECT_EQ(FindTechniqueButton(command), nullptr) << command;
    }
}

TEST(TechniqueCommand, EmptyBoardPressChangesNothing) {
    std::vector<TechniqueCase> cases;
    for (const TechniqueButton& button : techniqueButtons) {
        // Empty before and after: each button pressed on a fresh board must rule out nothing.
        cases.push_back(
            {"Command" + std::to_string(button.command), Button{button.command}, "", ""});
    }
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
