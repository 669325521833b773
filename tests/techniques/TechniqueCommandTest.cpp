#include "techniques/TechniqueCommand.h"

#include <gtest/gtest.h>

#include <set>

#include "board/Candidates.h"
#include "tests/support/RecordingView.h"

namespace marvik {
namespace {

using testing::RecordingView;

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
    EXPECT_TRUE(view.Calls("message").empty());
    EXPECT_EQ(board.CountExclusions(), 29);
    EXPECT_EQ(board.excludedMask[3][3], 16);
}

TEST(TechniqueCommand, CompoundButtonsKeepThePointer) {
    for (const int command : {11, 12}) {
        const TechniqueButton* button = FindTechniqueButton(command);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->waitCursor);
        Board board;
        RecordingView view;
        TechniqueCommand(board, view, TechniqueButton{command, false, {RuleOutNineAtTopLeft}});
        EXPECT_TRUE(view.Calls("wait").empty());
        EXPECT_EQ(view.Calls("message").size(), 1u);
    }
}

TEST(TechniqueCommand, LaterProcedureSeesCubeButNotMaskOfEarlierOne) {
    Board board;
    RecordingView view;
    TechniqueCommand(board, view,
                     TechniqueButton{26, true, {RuleOutEightAtTopLeft, DependsOnMaskOfTopLeft}});
    // The mask of (0,0) was rebuilt before the first procedure only.
    EXPECT_EQ(board.excluded[6][8][8], 1);
    EXPECT_EQ(board.excludedMask[0][0], 0);
}

TEST(TechniqueButtons, EighteenButtonsWithTheirPointerRule) {
    std::set<int> commands;
    for (const TechniqueButton& button : techniqueButtons) {
        commands.insert(button.command);
        EXPECT_EQ(button.waitCursor, button.command != 11 && button.command != 12);
    }
    EXPECT_EQ(commands, (std::set<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                       26, 28, 29}));
    EXPECT_EQ(FindTechniqueButton(27), nullptr);
    EXPECT_EQ(FindTechniqueButton(10), nullptr);
}

TEST(TechniqueCommand, EmptyBoardPressChangesNothing) {
    for (const TechniqueButton& button : techniqueButtons) {
        Board board;
        RecordingView view;
        TechniqueCommand(board, view, button.command);
        EXPECT_EQ(board.CountExclusions(), 0) << button.command;
        EXPECT_TRUE(view.Calls("message").empty()) << button.command;
        EXPECT_EQ(view.calls.back(), "disable " + std::to_string(button.command));
    }
}

}  // namespace
}  // namespace marvik
