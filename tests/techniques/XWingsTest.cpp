#include "techniques/XWings.h"

#include <gtest/gtest.h>

#include "tests/techniques/DigitLayer.h"

namespace marvik {
namespace {

using testing::DigitLayer;
using testing::ExpectLayerCases;
using testing::LayerCase;
using testing::NormalLayer;
using testing::SetDigitLayer;

// Digit 5.
const LayerCase xWingCases[] = {
    {"BaseColumnsInTwoStacksRuleOutOfTheThirdStackOnly",
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... ... "
     ".x. .x. ... "
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... ... "
     ".x. .x. ... "
     ".x. .x. ... ",
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... xxx "
     ".x. .x. ... "
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... xxx "
     ".x. .x. ... "
     ".x. .x. ... "},
    {"BaseColumnsInOneStackRuleOutNothing",
     ".xx ... ... "
     ".xx ... ... "
     "... ... ... "
     ".xx ... ... "
     ".xx ... ... "
     ".xx ... ... "
     "... ... ... "
     ".xx ... ... "
     ".xx ... ... ",
     nullptr},
    {"BaseRowsInTwoBandsRuleOutOfTheThirdBandOnly",
     "x.x xxx x.x "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "x.x xxx x.x "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... ",
     "x.x xxx x.x "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "x.x xxx x.x "
     "... ... ... "
     ".x. ... .x. "
     ".x. ... .x. "
     ".x. ... .x. "},
    {"BaseColumnsInTheOuterStacksRuleOutOfTheMiddleStack",
     ".x. ... .x. "
     ".x. ... .x. "
     "... ... ... "
     ".x. ... .x. "
     ".x. ... .x. "
     ".x. ... .x. "
     "... ... ... "
     ".x. ... .x. "
     ".x. ... .x. ",
     ".x. ... .x. "
     ".x. ... .x. "
     "... xxx ... "
     ".x. ... .x. "
     ".x. ... .x. "
     ".x. ... .x. "
     "... xxx ... "
     ".x. ... .x. "
     ".x. ... .x. "},
    {"BaseRowsInTheLowerBandsRuleOutOfTheTopBand",
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "x.x xxx x.x "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "x.x xxx x.x ",
     ".x. ... .x. "
     ".x. ... .x. "
     ".x. ... .x. "
     "... ... ... "
     "x.x xxx x.x "
     "... ... ... "
     "... ... ... "
     "... ... ... "
     "x.x xxx x.x "},
    {"ThreeCandidateCellsInABaseColumnDoNotQualify",
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... ... "
     ".x. .x. ... "
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... ... "
     ".x. .x. ... "
     ".x. ... ... ",
     nullptr},
    {"OneCandidateCellInABaseColumnFormsNoRectangle",
     ".x. .x. ... "
     ".x. .x. ... "
     "... ... ... "
     ".x. .x. ... "
     ".x. .x. ... "
     ".x. .x. ... "
     ".x. ... ... "
     ".x. .x. ... "
     ".x. .x. ... ",
     nullptr},
};

TEST(FindCrossBandXWings, RulesOutOfTheThirdBlockOfTheCoverLines) {
    ExpectLayerCases(xWingCases, 5, FindCrossBandXWings);
}

// Two rectangles that spoil each other: columns 3 and 6 hold 5 only in rows
// 0 and 1, columns 1 and 7 only in rows 0 and 2. The cover rows are the outer
// loop, so the rectangle on rows 0 and 1 is taken first and its eliminations
// in the first stack remove the corner (0,1) of the other one, although the
// column pair (1,7) comes before (3,6).
TEST(FindCrossBandXWings, CoverLinePairsAreTheOuterLoop) {
    Board board;
    SetDigitLayer(board, 5,
                  "... ... ... "
                  ".x. ... .x. "
                  "... x.. x.. "
                  ".x. x.. xx. "
                  ".x. x.. xx. "
                  ".x. x.. xx. "
                  ".x. x.. xx. "
                  ".x. x.. xx. "
                  ".x. x.. xx. ");
    FindCrossBandXWings(board);
    EXPECT_EQ(DigitLayer(board, 5), NormalLayer("xxx ... ... "
                                                "xxx ... .x. "
                                                "... x.. x.. "
                                                ".x. x.. xx. "
                                                ".x. x.. xx. "
                                                ".x. x.. xx. "
                                                ".x. x.. xx. "
                                                ".x. x.. xx. "
                                                ".x. x.. xx. "));
}

}  // namespace
}  // namespace marvik
