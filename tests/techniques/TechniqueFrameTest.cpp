/*
 * Checks PressTechniqueButton against a PressReport, using small searches whose effect on the
 * board is known. The reported calls fix the order of a press: on a change the message, an enable
 * for every fill and technique button by NumberOf, and last the pressed button disabling itself;
 * without a change only that disable. Other tests check that the masks are rebuilt only before the
 * first search, and that the table of technique buttons holds every non-fill button once, each
 * with a first search and a first plain search.
 */
#include "techniques/TechniqueFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Candidates.h"
#include "tests/support/ReportedCalls.h"
#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::Calls;
using testing::ExpectCases;
using testing::Press;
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
// Changes nothing, so any report of a change could only come from the frame itself.
void Nothing(Board&) {}

TEST(TechniqueFrame, PressThatChangesSomethingShowsMessageThenEnablesThenDisablesItself) {
    Board board;
    PressReport view;
    // The final disable reads 14 because the report names buttons by NumberOf, the same as
    // PressCalls does.
    const TechniqueButton button{Button::RowNakedPairs, true, {RuleOutNineAtTopLeft}, {}};
    PressTechniqueButton(board, view, button);

    std::vector<std::string> expected = {"say change"};
    for (const Button other : fillAndTechniqueButtons) {
        expected.push_back("enable " + std::to_string(NumberOf(other)));
    }
    expected.push_back("disable 14");
    EXPECT_EQ(Calls(view), expected);
    EXPECT_EQ(board.excluded[8][0][0], 1);
}

TEST(TechniqueFrame, PressThatChangesNothingOnlyDisablesThePressedButton) {
    Board board;
    PressReport view;
    PressTechniqueButton(board, view,
                         TechniqueButton{Button::BoxNakedTriples, true, {Nothing}, {}});
    EXPECT_EQ(Calls(view), (std::vector<std::string>{"disable 19"}));
}

TEST(TechniqueFrame, PlacementExclusionsOfTheRefreshDoNotCountAsChange) {
    Board board;
    board.cellDigit[4][4] = 5;
    board.cellFilled[4][4] = 1;
    PressReport view;
    PressTechniqueButton(board, view, TechniqueButton{Button::BoxNakedPairs, true, {Nothing}, {}});
    // The exclusions that the refresh writes for the 5 placed at (4,4) must not bring the change
    // message.
    EXPECT_TRUE(Calls(view, "say").empty());
    EXPECT_EQ(board.CountExclusions(), 29);
    // (3,3) shares the box with (4,4) but neither its row nor its column, so its mask entry can
    // come only from the box part of the refresh.
    EXPECT_EQ(board.excludedMask[3][3], 16);
}

// The two compound buttons keep the pointer (no hourglass while they
// search); each reports its change once.
TEST(TechniqueFrame, CompoundButtonsKeepThePointer) {
    for (const Button compound : {Button::Pointing, Button::Claiming}) {
        const TechniqueButton* button = FindTechniqueButton(compound);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->waitCursor);
        Board board;
        PressReport view;
        // The entry is built with waitCursor false, as in the table, and the change must still be
        // said exactly once.
        PressTechniqueButton(board, view,
                             TechniqueButton{compound, false, {RuleOutNineAtTopLeft}, {}});
        EXPECT_EQ(Calls(view, "say").size(), 1u);
    }
}

TEST(TechniqueFrame, LaterProcedureSeesCubeButNotMaskOfEarlierOne) {
    Board board;
    PressReport view;
    // RuleOutEightAtTopLeft changes only the cube, so the second search still reads 8 in the old
    // mask of (0,0) and rules 7 out of (8,8), index 6.
    PressTechniqueButton(
        board, view,
        TechniqueButton{
            Button::CrossBandXWings, true, {RuleOutEightAtTopLeft, DependsOnMaskOfTopLeft}, {}});
    // The mask of (0,0) was rebuilt before the first procedure only.
    EXPECT_EQ(board.excluded[6][8][8], 1);
    EXPECT_EQ(board.excludedMask[0][0], 0);
}

// The technique buttons are the fill and technique buttons without the two
// fill buttons, each found once; only the two compound buttons keep the
// pointer, and every button runs a search.
TEST(TechniqueButtons, EighteenButtonsWithTheirPointerRule) {
    std::vector<Button> buttons;
    for (const TechniqueButton& entry : techniqueButtons) {
        buttons.push_back(entry.button);
        EXPECT_EQ(entry.waitCursor,
                  entry.button != Button::Pointing && entry.button != Button::Claiming);
        // The lookup must return this very table entry, which also means no earlier entry has the
        // same button.
        EXPECT_EQ(FindTechniqueButton(entry.button), &entry);
        EXPECT_NE(entry.searches[0], nullptr) << entry.button;
        EXPECT_NE(entry.plainSearches[0], nullptr) << entry.button;
    }
    std::sort(buttons.begin(), buttons.end());
    std::vector<Button> expected;
    for (const Button button : fillAndTechniqueButtons) {
        // After sorting, the check passes only if the non-fill buttons of fillAndTechniqueButtons
        // come in ascending order.
        if (!IsFillButton(button)) {
            expected.push_back(button);
        }
    }
    EXPECT_EQ(buttons, expected);
    // Buttons outside the technique table must not be found.
    for (const Button other : {Button::ProblemEntry, Button::MarkBoxHiddenSingles,
                               Button::FillBoxHiddenSingles, Button::FillSingles, Button::Quit}) {
        EXPECT_EQ(FindTechniqueButton(other), nullptr) << other;
    }
}

TEST(TechniqueFrame, EmptyBoardPressChangesNothing) {
    std::vector<TechniqueCase> cases;
    for (const TechniqueButton& entry : techniqueButtons) {
        // Empty before and after: each button pressed on a fresh board must rule out nothing, so
        // only its disable call may be reported.
        cases.push_back(
            {"button " + std::to_string(NumberOf(entry.button)), Press{entry.button}, "", ""});
    }
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
