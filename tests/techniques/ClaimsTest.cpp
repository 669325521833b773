#include "techniques/Claims.h"

#include <gtest/gtest.h>

#include "techniques/TechniqueCommand.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/RecordingView.h"
#include "tests/techniques/DigitLayer.h"

namespace marvik {
namespace {

using testing::BoardFromDigits;
using testing::DigitLayer;
using testing::ExpectLayerCases;
using testing::LayerCase;
using testing::RecordingView;

// Each case is one run of the two searches of "複合2" in their order.
// Digit 7.
const LayerCase claimCases[] = {
    {"RowConfinedToOneStack",
     "x.. xxx xxx "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "x.. xxx xxx "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "},
    // The claim is sound, but row 1 has no 7 left in the third stack.
    {"GuardPassesOverASoundClaim",
     "x.. xxx xxx "
     "... ... xxx "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     nullptr},
    // The same with row 2 lacking 7 in the middle stack.
    {"GuardChecksTheSecondRowInTheFirstOtherStack",
     "x.. xxx xxx "
     "... ... ... "
     "... xxx ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     nullptr},
    // Row 0 has no 7 left at all: whether the row still has 7 inside the
    // stack is not asked, so stack 0 claims it first; its eliminations then
    // fail the guard for stacks 1 and 2.
    {"RowWithoutTheDigitClaimsTheFirstStack",
     "xxx xxx xxx "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "xxx xxx xxx "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "},
    // The row claim empties column 0 in the top band; the column search then
    // finds column 0 confined to the middle band.
    {"RowClaimFeedsTheColumnSearch",
     "x.. xxx xxx "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "x.. ... ... "
     "x.. ... ... "
     "x.. ... ... ",
     "x.. xxx xxx "
     "xxx ... ... "
     "xxx ... ... "
     ".xx ... ... "
     ".xx ... ... "
     ".xx ... ... "
     "x.. ... ... "
     "x.. ... ... "
     "x.. ... ... "},
    {"ColumnConfinedToOneBand",
     "... ... ..x "
     "... ... ..x "
     "... ... ..x "
     "... ... ..x "
     "... ... ... "
     "... ... ... "
     "... ... ..x "
     "... ... ..x "
     "... ... ..x ",
     "... ... ..x "
     "... ... ..x "
     "... ... ..x "
     "... ... xxx "
     "... ... xx. "
     "... ... xx. "
     "... ... ..x "
     "... ... ..x "
     "... ... ..x "},
};

TEST(ClaimSearches, RuleTheDigitOutOfTheRestOfTheBox) {
    const TechniqueButton* button = FindTechniqueButton(12);
    ASSERT_NE(button, nullptr);
    ExpectLayerCases(claimCases, 7, [&](Board& board) { RunTechniqueProcedures(board, *button); });
}

// A 7 placed in row 0 empties its whole row, but its own box fails the guard
// for the other stacks, so the press changes nothing.
TEST(ClaimSearches, PlacedDigitLeavesThePressWithoutChange) {
    Board board = BoardFromDigits(
        "....7.... ......... ......... ......... ......... ......... ......... ......... "
        ".........");
    RecordingView view;
    TechniqueCommand(board, view, 12);
    Board refreshed = BoardFromDigits(
        "....7.... ......... ......... ......... ......... ......... ......... ......... "
        ".........");
    refreshed.RefreshCandidates();
    EXPECT_EQ(board.excluded, refreshed.excluded);
    EXPECT_TRUE(view.Calls("message").empty());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"disable 12"}));
}

}  // namespace
}  // namespace marvik
