#include "techniques/TarselWings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::ExpectCases;
using testing::TechniqueCase;

// Pivot (0,0), box wing (1,1), line wing (0,5), all {3,8}; row 6 holds 3 only
// at (6,1) and (6,5).
const std::string rowConjugate = "r6=12456789 r6c15=. r0c0=38 r1c1=38 r0c5=38";

TEST(TarselWings, EliminationsOfOnePress) {
    const TechniqueCase cases[] = {
        {"line wing in the pivot's row, conjugate row", FindTarselWings, rowConjugate,
         "r0c5-3 r1c1-3"},
        {"conjugate row inside the band", FindTarselWings,
         "r2=12456789 r2c15=. r0c0=38 r1c1=38 r0c5=38", ""},
        {"line wing in the pivot's column, conjugate column", FindTarselWings,
         "c4=12345679 r16c4=. r0c0=38 r1c1=38 r6c0=38", "r1c1-8 r6c0-8"},
        {"second cell as pivot, line wing in its row", FindTarselWings,
         "r6=12456789 r6c05=. r0c0=38 r1c1=38 r1c5=38", "r0c0-3 r1c5-3"},
        {"second cell as pivot, line wing in its column", FindTarselWings,
         "c4=12345679 r06c4=. r0c0=38 r1c1=38 r6c1=38", "r0c0-8 r6c1-8"},
        {"box cells in one row are no diagonal pair", FindTarselWings,
         "r6=12456789 r6c25=. r0c0=38 r0c2=38 r0c5=38", ""},
        {"line wing with a third candidate", FindTarselWings, rowConjugate + " r0c5=389", ""},
        {"conjugate digit in three cells", FindTarselWings, rowConjugate + " r6c7=.", ""},
        // The three cells are judged on the masks, the conjugate pair on the cube.
        {"line wing lost its third candidate in the cube only", FindTarselWings,
         rowConjugate + " r0c5=389 | r0c5=38", ""},
        {"conjugate pair made in the cube only", FindTarselWings,
         rowConjugate + " r6c7=. | r6c7=12456789", "r0c5-3 r1c1-3"},
        {"centre box", FindTarselWings, "r0=12456789 r0c05=. r4c4=38 r5c5=38 r4c0=38",
         "r4c0-3 r5c5-3"},
        // Two patterns on one diagonal pair at the same (c, R); the test that
        // runs first takes 3 out of a cell of the other's conjugate line.
        {"row test of the first pivot before column test of the second", FindTarselWings,
         "c5=12456789 r6=12456789 r6c5=. r0c0=38 r1c1=38 r0c5=38 r6c1=38", "r0c5-3 r1c1-3"},
        {"row test of the second pivot before column test of the first", FindTarselWings,
         "c5=12456789 r6=12456789 r6c5=. r0c0=38 r1c1=38 r1c5=38 r6c0=38", "r0c0-3 r1c5-3"},
        // The top-left box takes 3 out of (0,5); the top-middle box still sees
        // (0,5) as {3,8} on the masks and uses it as its pivot for 8.
        {"cell that lost a digit earlier in the press stays a pattern cell", FindTarselWings,
         rowConjugate + " r7=12345679 r7c04=. r2c4=38", "r0c0-8 r0c5-3 r1c1-3 r2c4-8"},
        {"search of the pattern's box",
         [](Board& board) {
             FindBoxTarselWings(board, Box{0, 0});
         },
         rowConjugate, "r0c5-3 r1c1-3"},
        {"search of another box",
         [](Board& board) {
             FindBoxTarselWings(board, Box{0, 3});
         },
         rowConjugate, ""},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
