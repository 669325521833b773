// The pair and Tarsel buttons through the technique frame.
#include <gtest/gtest.h>

#include <string>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::ExpectCases;
using testing::Press;
using testing::TechniqueCase;
using testing::TransposedCandidates;

const std::string rowNakedPair = "r0c26=48";
const std::string rowNakedPairDone = "r0=123569 r0c0=- r0c26=48";
const std::string rowHiddenPair = "r4=1345789 r4c17=2369";
const std::string rowHiddenPairDone = "r4=1345789 r4c17=26";

// Each button once with its pattern and something to rule out, and once with
// the pattern there but nothing left to rule out.
TEST(PairButtons, PressWithAndWithoutChange) {
    const TechniqueCase cases[] = {
        {"box hidden pair", Press{Button::BoxHiddenPairs}, "r012=3456789 r0c0=125 r1c1=1279",
         "r0c0-5 r1c1-79"},
        {"box hidden pair, nothing left to rule out", Press{Button::BoxHiddenPairs},
         "r012=3456789 r0c0=12 r1c1=12", ""},
        {"row naked pair", Press{Button::RowNakedPairs}, rowNakedPair, "r0c0134578-48"},
        {"row naked pair, nothing left to rule out", Press{Button::RowNakedPairs}, rowNakedPairDone,
         ""},
        {"column naked pair", Press{Button::ColumnNakedPairs}, TransposedCandidates(rowNakedPair),
         "r0134578c0-48"},
        {"column naked pair, nothing left to rule out", Press{Button::ColumnNakedPairs},
         TransposedCandidates(rowNakedPairDone), ""},
        {"box naked pair", Press{Button::BoxNakedPairs}, "r0c0=37 r2c1=37",
         "r0c12-37 r1c012-37 r2c02-37"},
        {"box naked pair, nothing left to rule out", Press{Button::BoxNakedPairs},
         "r012=1245689 r0c0=37 r2c1=37", ""},
        {"row hidden pair", Press{Button::RowHiddenPairs}, rowHiddenPair, "r4c17-39"},
        {"row hidden pair, nothing left to rule out", Press{Button::RowHiddenPairs},
         rowHiddenPairDone, ""},
        {"column hidden pair", Press{Button::ColumnHiddenPairs},
         TransposedCandidates(rowHiddenPair), "r17c4-39"},
        {"column hidden pair, nothing left to rule out", Press{Button::ColumnHiddenPairs},
         TransposedCandidates(rowHiddenPairDone), ""},
        {"Tarsel wing", Press{Button::TarselWings}, "r6=12456789 r6c15=. r0c0=38 r1c1=38 r0c5=38",
         "r0c5-3 r1c1-3"},
        // The conjugate row lies inside the box's band.
        {"Tarsel wing, conjugate row in the band", Press{Button::TarselWings},
         "r2=12456789 r2c15=. r0c0=38 r1c1=38 r0c5=38", ""},
    };
    ExpectCases(cases);
}

// A naked pair that the first press makes in the cube is seen only by the
// next press, after the frame has rebuilt the masks.
TEST(PairButtons, NakedPairMadeDuringAPressIsFoundByTheNext) {
    const TechniqueCase cases[] = {
        {"row", Press{Button::RowNakedPairs}, "r0c01=19 r0c23=489 r0c4=45", "r0c23-9 r0c5678-19",
         "r0c4-4 r0c5678-48"},
        {"box", Press{Button::BoxNakedPairs}, "r0c01=19 r1c01=489 r2c0=45",
         "r0c2-19 r1c01-9 r1c2-19 r2c12-19", "r0c2-48 r1c2-48 r2c0-4 r2c12-48"},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
