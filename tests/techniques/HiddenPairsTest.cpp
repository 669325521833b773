#include "techniques/HiddenPairs.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::ExpectCases;
using testing::TechniqueCase;
using testing::TransposedCandidates;

// The top-left box with the digits 1 to 4 left only where listed.
std::string TopLeftBox(const std::string& cells) {
    return "r012c012=56789 " + cells;
}

// Row 4: 2 and 6 only at (4,1) and (4,7), which also hold 3 and 9.
const std::string rowFourPair = "r4=1345789 r4c17=2369";

// Row 0: 1 and 2 only at (0,0) and (0,1); 3 at (0,0), (0,5), (0,6); 4 at (0,1),
// (0,5), (0,6). Ruling 3 and 4 out for {1,2} leaves {3,4} as a later pair.
const std::string rowZeroChain = "r0=56789 r0c0=1235 r0c1=1246 r0c5=347 r0c6=348";
// The roles reversed: {3,4} is found first and leaves {1,2}, an earlier pair.
const std::string rowZeroReversedChain = "r0=56789 r0c0=134 r0c1=234 r0c5=127 r0c6=128";

// Each case runs its search twice: the second run, right after on the same
// masks, finds only what the first one made for an earlier pair.
TEST(HiddenPairs, EliminationsOfOneSearchAndOfASecondRun) {
    const TechniqueCase cases[] = {
        {"box pair", FindBoxHiddenPairs, TopLeftBox("r0c0=125 r1c1=1279"), "r0c0-5 r1c1-79", ""},
        {"box digits in different cells", FindBoxHiddenPairs,
         TopLeftBox("r0c0=125 r1c1=13 r2c2=24"), "", ""},
        {"box pair already alone", FindBoxHiddenPairs, TopLeftBox("r0c0=12 r1c1=12"), "", ""},
        {"box pair made for a later pair", FindBoxHiddenPairs,
         TopLeftBox("r0c0=1235 r1c1=1246 r2c0=347 r2c2=348"), "r0c0-35 r1c1-46 r2c0-7 r2c2-8", ""},
        {"box pair made for an earlier pair", FindBoxHiddenPairs,
         TopLeftBox("r0c0=134 r1c1=234 r2c0=127 r2c2=128"), "r0c0-1 r1c1-2", "r2c0-7 r2c2-8"},
        {"last box", FindBoxHiddenPairs, "r678=3456789 r6c6=123 r8c8=129", "r6c6-3 r8c8-9", ""},
        {"row pair, rows", FindRowHiddenPairs, rowFourPair, "r4c17-39", ""},
        {"row pair, columns", FindColumnHiddenPairs, rowFourPair, "", ""},
        {"column pair, columns", FindColumnHiddenPairs, TransposedCandidates(rowFourPair),
         "r17c4-39", ""},
        {"column pair, rows", FindRowHiddenPairs, TransposedCandidates(rowFourPair), "", ""},
        {"row digits in different cells", FindRowHiddenPairs,
         "r4=1345789 r4c1=2369 r4c7=239 r4c5=67", "", ""},
        // The counts read the live cube: 2 left (4,3) after the last refresh.
        {"row pair made in the cube only", FindRowHiddenPairs,
         "r4=1345789 r4c17=2369 r4c3=12 | r4c3=1", "r4c17-39", ""},
        {"row pair made for a later pair", FindRowHiddenPairs, rowZeroChain,
         "r0c0-35 r0c1-46 r0c5-7 r0c6-8", ""},
        {"row pair made for an earlier pair", FindRowHiddenPairs, rowZeroReversedChain,
         "r0c0-1 r0c1-2", "r0c5-7 r0c6-8"},
        {"column pair made for a later pair", FindColumnHiddenPairs,
         TransposedCandidates(rowZeroChain), "r0c0-35 r1c0-46 r5c0-7 r6c0-8", ""},
        {"column pair made for an earlier pair", FindColumnHiddenPairs,
         TransposedCandidates(rowZeroReversedChain), "r0c0-1 r1c0-2", "r5c0-7 r6c0-8"},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
