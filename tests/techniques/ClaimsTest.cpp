#include "techniques/Claims.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "techniques/TechniqueFrame.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ReportedCalls.h"
#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::BoardFromDigits;
using testing::Calls;
using testing::CandidateChanges;
using testing::DigitLayer;
using testing::ExpectCases;
using testing::SearchesOf;
using testing::TechniqueCase;

// Each case is one run of the two searches of "複合2" in their order, on
// digit 7's layer; rows not drawn hold 7 everywhere.
TEST(ClaimSearches, RuleTheDigitOutOfTheRestOfTheBox) {
    const TechniqueCase cases[] = {
        {"RowConfinedToOneStack", SearchesOf(Button::Claiming), DigitLayer(7, "x.. xxx xxx "),
         "r12c012-7"},
        // The claim is sound, but row 1 has no 7 left in the third stack.
        {"GuardPassesOverASoundClaim", SearchesOf(Button::Claiming),
         DigitLayer(7,
                    "x.. xxx xxx "
                    "... ... xxx "),
         ""},
        // The same with row 2 lacking 7 in the middle stack.
        {"GuardChecksTheSecondRowInTheFirstOtherStack", SearchesOf(Button::Claiming),
         DigitLayer(7,
                    "x.. xxx xxx "
                    "... ... ... "
                    "... xxx ... "),
         ""},
        // Row 0 has no 7 left at all: whether the row still has 7 inside the
        // stack is not asked, so stack 0 claims it first; its eliminations then
        // fail the guard for stacks 1 and 2.
        {"RowWithoutTheDigitClaimsTheFirstStack", SearchesOf(Button::Claiming),
         DigitLayer(7, "xxx xxx xxx "), "r12c012-7"},
        // The row claim empties column 0 in the top band; the column search then
        // finds column 0 confined to the middle band.
        {"RowClaimFeedsTheColumnSearch", SearchesOf(Button::Claiming),
         DigitLayer(7,
                    "x.. xxx xxx "
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "x.. ... ... "
                    "x.. ... ... "
                    "x.. ... ... "),
         "r12c012-7 r345c12-7"},
        {"ColumnConfinedToOneBand", SearchesOf(Button::Claiming),
         DigitLayer(7,
                    "... ... ..x "
                    "... ... ..x "
                    "... ... ..x "
                    "... ... ..x "
                    "... ... ... "
                    "... ... ... "
                    "... ... ..x "
                    "... ... ..x "
                    "... ... ..x "),
         "r345c67-7"},
    };
    ExpectCases(cases);
}

// A 7 placed in row 0 empties its whole row, but its own box fails the guard
// for the other stacks, so the press changes nothing beyond its own refresh.
TEST(ClaimSearches, PlacedDigitLeavesThePressWithoutChange) {
    Board board = BoardFromDigits(
        "....7.... ......... ......... ......... ......... ......... ......... ......... "
        ".........");
    Board refreshed = board;
    refreshed.RefreshCandidates();
    PressReport view;
    PressTechniqueButton(board, view, Button::Claiming);
    EXPECT_EQ(CandidateChanges(refreshed, board), "");
    EXPECT_EQ(Calls(view), (std::vector<std::string>{"disable 12"}));
}

}  // namespace
}  // namespace marvik
