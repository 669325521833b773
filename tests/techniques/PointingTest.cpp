#include "techniques/Pointing.h"

#include <gtest/gtest.h>

#include "techniques/TechniqueCommand.h"
#include "tests/support/RecordingView.h"
#include "tests/techniques/DigitLayer.h"

namespace marvik {
namespace {

using testing::DigitLayer;
using testing::ExpectLayerCases;
using testing::LayerCase;
using testing::NormalLayer;
using testing::RecordingView;
using testing::SetDigitLayer;

// Each case is one run of the four searches of "複合1" in their order.
// Digit 4.
const LayerCase pointingCases[] = {
    {"PairInARowSegment",
     ".x. ... ... "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     ".x. xxx xxx "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "},
    {"TripleFillingARowSegment",
     "... ... ... "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "... xxx xxx "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "},
    {"PairInAColumnSegment",
     "x.x ... ... "
     "xxx ... ... "
     "x.x ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "x.x ... ... "
     "xxx ... ... "
     "x.x ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "},
    {"TripleFillingAColumnSegment",
     "x.x ... ... "
     "x.x ... ... "
     "x.x ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "x.x ... ... "
     "x.x ... ... "
     "x.x ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "
     ".x. ... ... "},
    // The row pair search takes (0,4) from the top-middle box; the column
    // pair search, which counts afresh, then finds the pair left in column 3.
    {"RowPairEliminationsFeedTheColumnPairSearch",
     "..x x.x ... "
     "xxx .xx ... "
     "xxx .xx ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "..x xxx xxx "
     "xxx .xx ... "
     "xxx .xx ... "
     "... x.. ... "
     "... x.. ... "
     "... x.. ... "
     "... x.. ... "
     "... x.. ... "
     "... x.. ... "},
    {"ThreeCellsInTwoRowsRuleOutNothing",
     "..x ... ... "
     "xx. ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     nullptr},
    // The triple search wants exactly three candidate cells in the box.
    {"FullRowSegmentAndOneMoreCellRuleOutNothing",
     "... ... ... "
     "x.x ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     nullptr},
    {"SingleCandidateCellRulesOutNothing",
     ".xx ... ... "
     "xxx ... ... "
     "xxx ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     nullptr},
};

TEST(PointingSearches, RuleTheDigitOutOfTheRestOfTheLine) {
    const TechniqueButton* button = FindTechniqueButton(11);
    ASSERT_NE(button, nullptr);
    ExpectLayerCases(pointingCases, 4,
                     [&](Board& board) { RunTechniqueProcedures(board, *button); });
}

// The row pair search judges each box on its count from the start of the
// digit's pass: the top-middle box had three candidate cells then, so the pair
// left after the top-left box's elimination is found only by the next press.
TEST(PointingSearches, BoxThatLostACandidateInThePassWaitsForTheNextPress) {
    Board board;
    SetDigitLayer(board, 4,
                  "..x .xx ... "
                  "xxx x.. ... "
                  "xxx xxx ... "
                  "... ... ... "
                  "... ... ... "
                  "... ... ... "
                  "... ... ... "
                  "... ... ... "
                  "... ... ... ");
    RecordingView view;
    TechniqueCommand(board, view, 11);
    EXPECT_EQ(DigitLayer(board, 4), NormalLayer("..x xxx xxx "
                                                "xxx x.. ... "
                                                "xxx xxx ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "));
    EXPECT_EQ(view.Calls("message").size(), 1u);

    view.calls.clear();
    TechniqueCommand(board, view, 11);
    EXPECT_EQ(DigitLayer(board, 4), NormalLayer("..x xxx xxx "
                                                "xxx x.. xxx "
                                                "xxx xxx ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "
                                                "... ... ... "));
    EXPECT_EQ(view.Calls("message").size(), 1u);
}

}  // namespace
}  // namespace marvik
