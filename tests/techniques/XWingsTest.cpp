#include "techniques/XWings.h"

#include <gtest/gtest.h>

#include "tests/techniques/DigitLayer.h"

namespace marvik {
namespace {

using testing::DigitLayer;
using testing::NormalLayer;
using testing::OnlyDigitChanged;
using testing::SetDigitLayer;

struct XWingCase {
    const char* name;
    const char* before;  // digit 5
    const char* after;
};

const XWingCase xWingCases[] = {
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
    for (const XWingCase& test : xWingCases) {
        SCOPED_TRACE(test.name);
        Board board;
        SetDigitLayer(board, 5, test.before);
        const Board before = board;
        FindCrossBandXWings(board);
        EXPECT_EQ(DigitLayer(board, 5), NormalLayer(test.after ? test.after : test.before));
        EXPECT_TRUE(OnlyDigitChanged(before, board, 5));
    }
}

}  // namespace
}  // namespace marvik
