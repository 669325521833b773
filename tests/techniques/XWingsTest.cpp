#include "techniques/XWings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::DigitLayer;
using testing::ExpectCases;
using testing::Press;
using testing::TechniqueCase;

// Digit 5's layer; rows not drawn hold 5 everywhere. Columns 1 and 4 hold 5
// only in rows 2 and 6.
const std::string twoStacks = DigitLayer(5,
                                         ".x. .x. ... "
                                         ".x. .x. ... "
                                         "... ... ... "
                                         ".x. .x. ... "
                                         ".x. .x. ... "
                                         ".x. .x. ... "
                                         "... ... ... "
                                         ".x. .x. ... "
                                         ".x. .x. ... ");

TEST(FindCrossBandXWings, RulesOutOfTheThirdBlockOfTheCoverLines) {
    const TechniqueCase cases[] = {
        {"BaseColumnsInTwoStacksRuleOutOfTheThirdStackOnly", FindCrossBandXWings, twoStacks,
         "r26c678-5"},
        {"ThroughTheButton", Press{Button::CrossBandXWings}, twoStacks, "r26c678-5"},
        {"BaseColumnsInOneStackRuleOutNothing", FindCrossBandXWings,
         DigitLayer(5,
                    ".xx ... ... "
                    ".xx ... ... "
                    "... ... ... "
                    ".xx ... ... "
                    ".xx ... ... "
                    ".xx ... ... "
                    "... ... ... "
                    ".xx ... ... "
                    ".xx ... ... "),
         ""},
        {"BaseRowsInTwoBandsRuleOutOfTheThirdBandOnly", FindCrossBandXWings,
         DigitLayer(5,
                    "x.x xxx x.x "
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "x.x xxx x.x "),
         "r678c17-5"},
        {"BaseColumnsInTheOuterStacksRuleOutOfTheMiddleStack", FindCrossBandXWings,
         DigitLayer(5,
                    ".x. ... .x. "
                    ".x. ... .x. "
                    "... ... ... "
                    ".x. ... .x. "
                    ".x. ... .x. "
                    ".x. ... .x. "
                    "... ... ... "
                    ".x. ... .x. "
                    ".x. ... .x. "),
         "r26c345-5"},
        {"BaseRowsInTheLowerBandsRuleOutOfTheTopBand", FindCrossBandXWings,
         DigitLayer(5,
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "x.x xxx x.x "
                    "... ... ... "
                    "... ... ... "
                    "... ... ... "
                    "x.x xxx x.x "),
         "r012c17-5"},
        // Column 4 holds 5 in row 8 too.
        {"ThreeCandidateCellsInABaseColumnDoNotQualify", FindCrossBandXWings, twoStacks + " r8c4+5",
         ""},
        // Column 1 holds 5 in row 2 only.
        {"OneCandidateCellInABaseColumnFormsNoRectangle", FindCrossBandXWings,
         twoStacks + " r6c1-5", ""},
    };
    ExpectCases(cases);
}

// Two rectangles that spoil each other: columns 3 and 6 hold 5 only in rows
// 0 and 1, columns 1 and 7 only in rows 0 and 2. The cover rows are the outer
// loop, so the rectangle on rows 0 and 1 is taken first and its eliminations
// in the first stack remove the corner (0,1) of the other one, although the
// column pair (1,7) comes before (3,6).
TEST(FindCrossBandXWings, CoverLinePairsAreTheOuterLoop) {
    const TechniqueCase cases[] = {
        {"rows 0 and 1 before rows 0 and 2", FindCrossBandXWings,
         DigitLayer(5,
                    "... ... ... "
                    ".x. ... .x. "
                    "... x.. x.. "
                    ".x. x.. xx. "
                    ".x. x.. xx. "
                    ".x. x.. xx. "
                    ".x. x.. xx. "
                    ".x. x.. xx. "
                    ".x. x.. xx. "),
         "r0c012-5 r1c02-5"},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
