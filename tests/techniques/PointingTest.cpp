#include "techniques/Pointing.h"

#include <gtest/gtest.h>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::DigitLayer;
using testing::ExpectCases;
using testing::Press;
using testing::SearchesOf;
using testing::TechniqueCase;

// Each case is one run of the four searches of "複合1" in their order, on
// digit 4's layer; rows not drawn hold 4 everywhere.
TEST(PointingSearches, RuleTheDigitOutOfTheRestOfTheLine) {
    const TechniqueCase cases[] = {
        {"PairInARowSegment", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    ".x. ... ... "
                    "xxx ... ... "
                    "xxx ... ... "),
         "r0c345678-4"},
        {"TripleFillingARowSegment", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    "... ... ... "
                    "xxx ... ... "
                    "xxx ... ... "),
         "r0c345678-4"},
        {"PairInAColumnSegment", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    "x.x ... ... "
                    "xxx ... ... "
                    "x.x ... ... "),
         "r345678c1-4"},
        {"TripleFillingAColumnSegment", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    "x.x ... ... "
                    "x.x ... ... "
                    "x.x ... ... "),
         "r345678c1-4"},
        // The row pair search takes (0,4) from the top-middle box; the column
        // pair search, which counts afresh, then finds the pair left in column 3.
        {"RowPairEliminationsFeedTheColumnPairSearch", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    "..x x.x ... "
                    "xxx .xx ... "
                    "xxx .xx ... "),
         "r0c4678-4 r345678c3-4"},
        {"ThreeCellsInTwoRowsRuleOutNothing", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    "..x ... ... "
                    "xx. ... ... "
                    "xxx ... ... "),
         ""},
        // The triple search wants exactly three candidate cells in the box.
        {"FullRowSegmentAndOneMoreCellRuleOutNothing", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    "... ... ... "
                    "x.x ... ... "
                    "xxx ... ... "),
         ""},
        {"SingleCandidateCellRulesOutNothing", SearchesOf(Button::Pointing),
         DigitLayer(4,
                    ".xx ... ... "
                    "xxx ... ... "
                    "xxx ... ... "),
         ""},
    };
    ExpectCases(cases);
}

// The row pair search judges each box on its count from the start of the
// digit's pass: the top-middle box had three candidate cells then, so the pair
// left after the top-left box's elimination is found only by the next press.
TEST(PointingSearches, BoxThatLostACandidateInThePassWaitsForTheNextPress) {
    const TechniqueCase cases[] = {
        {"two presses", Press{Button::Pointing},
         DigitLayer(4,
                    "..x .xx ... "
                    "xxx x.. ... "
                    "xxx xxx ... "),
         "r0c3678-4", "r1c678-4"},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
