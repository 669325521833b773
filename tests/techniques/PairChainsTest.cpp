#include "techniques/PairChains.h"

#include <gtest/gtest.h>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::ExpectCases;
using testing::Press;
using testing::TechniqueCase;

TEST(FindPairChains, RulesThePairOutOfTheCellSeenByBothEnds) {
    const TechniqueCase cases[] = {
        {"Y1InRowOfX1AndY2InColumnOfX2", FindPairChains, "r0c0=12 r1c1=12 r0c5=12 r7c1=12",
         "r7c5-12"},
        {"Y1InColumnOfX1AndY2InRowOfX2", FindPairChains, "r0c0=12 r1c1=12 r7c0=12 r1c5=12",
         "r7c5-12"},
        {"ChainThroughTheLastBox", FindPairChains, "r6c6=47 r8c8=47 r6c0=47 r3c8=47", "r3c0-47"},
        {"ThirdCandidateInY1", FindPairChains, "r0c0=12 r1c1=12 r0c5=123 r7c1=12", ""},
        {"ThirdCandidateInX2", FindPairChains, "r0c0=12 r1c1=129 r0c5=12 r7c1=12", ""},
        {"SingleCandidateInY2", FindPairChains, "r0c0=12 r1c1=12 r0c5=12 r7c1=1", ""},
        {"X1AndX2ShareAColumnOfTheBox", FindPairChains, "r0c0=12 r1c0=12 r0c5=12 r7c0=12", ""},
        // Y1 and Y2 both on lines of X1, or both in the rows of X1 and X2: no chain.
        {"Y1AndY2BothOnTheLinesOfX1", FindPairChains, "r0c0=12 r1c1=12 r0c5=12 r7c0=12", ""},
        {"Y1AndY2BothInTheRowsOfX1AndX2", FindPairChains, "r0c0=12 r1c1=12 r0c5=12 r1c7=12", ""},
        {"FourCellsHoldDifferentPairs", FindPairChains, "r0c0=12 r1c1=12 r0c5=13 r7c1=13", ""},
        // The search sees the masks of the last refresh, not the live cube.
        {"Y2NarrowedToThePairAfterTheRefreshIsNotSeen", FindPairChains,
         "r0c0=12 r1c1=12 r0c5=12 r7c1=123 | r7c1=12", ""},
        {"Y2NarrowedFurtherAfterTheRefreshStillCounts", FindPairChains,
         "r0c0=12 r1c1=12 r0c5=12 r7c1=12 | r7c1=2", "r7c5-12"},
        {"ThroughTheButton", Press{Button::PairChains}, "r0c0=12 r1c1=12 r0c5=12 r7c1=12",
         "r7c5-12"},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
