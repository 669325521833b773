/*
 * Tests the box naked-triple button and its four searches. Each case names a button or a single
 * search, a starting candidate state and the expected result, with "" when nothing should change.
 * A triple counts only when its three cells spread over at least two rows and two columns of the
 * box. Each triple belongs to exactly one search, chosen by its first position. Later searches of
 * one press work on the eliminations of earlier ones.
 */
#include "techniques/BoxTriples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Geometry.h"
#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::CellPlace;
using testing::ExpectCases;
using testing::Press;
using testing::Search;
using testing::TechniqueCase;

// Pressing the button runs all four searches in turn, which the cascade test needs.
const Press boxTriplesButton{Button::BoxNakedTriples};

// Triples lying in one row or one column of the box are left alone. So are those with a
// single-candidate cell, an empty cell or a digit outside the triple.
TEST(BoxTriples, ThreeCellsOfABoxOutsideItsRowsAndColumns) {
    const TechniqueCase cases[] = {
        {"top-left, top-middle, middle-left", boxTriplesButton, "r0c0=12 r0c1=23 r1c0=13",
         "r0c2-123 r1c12-123 r2c012-123"},
        {"two-digit cells and one triple", boxTriplesButton, "r0c4=12 r1c5=12 r2c3=123",
         "r0c35-123 r1c34-123 r2c45-123"},
        {"spread over three rows", boxTriplesButton, "r3c6=12 r4c7=23 r5c7=13",
         "r3c78-123 r4c68-123 r5c68-123"},
        {"first cell top-right", boxTriplesButton, "r6c2=23 r7c1=37 r8c0=27",
         "r6c01-237 r7c02-237 r8c12-237"},
        {"lower rows only", boxTriplesButton, "r7c3=34 r7c5=47 r8c4=37",
         "r6c345-347 r7c4-347 r8c35-347"},
        {"top row of the box", boxTriplesButton, "r0c0=12 r0c1=23 r0c2=13", ""},
        {"middle row of the box", boxTriplesButton, "r4c3=12 r4c4=23 r4c5=13", ""},
        {"bottom row of the box", boxTriplesButton, "r8c6=12 r8c7=23 r8c8=13", ""},
        {"left column of the box", boxTriplesButton, "r0c3=12 r1c3=23 r2c3=13", ""},
        {"middle column of the box", boxTriplesButton, "r3c1=12 r4c1=23 r5c1=13", ""},
        {"right column of the box", boxTriplesButton, "r6c8=12 r7c8=23 r8c8=13", ""},
        {"single-candidate cell", boxTriplesButton, "r0c6=12 r0c7=23 r1c6=3", ""},
        {"cell with no candidate", boxTriplesButton, "r3c3=12 r4c4=23 r5c5=-", ""},
        {"candidate outside the triple", boxTriplesButton, "r0c0=12 r1c1=23 r2c2=14", ""},
    };
    ExpectCases(cases);
}

// The place of box position n in entries.
std::string PositionIn(Box box, int n) {
    const Cell cell = boxCell(box, n);
    return CellPlace(cell.row, cell.col);
}

// Which of the four searches finds a naked triple at each of the 84 position
// triples of a box: the one whose list starts at the triple's first position
// (0, 1, 2, or 3 and above), and none for the box's rows and columns.
TEST(BoxTriples, EachCellTripleBelongsToExactlyOneSearch) {
    // The order matters: index i is the search that owns triples whose first position is i (3 for
    // anything from 3 up).
    const Search searches[] = {FindBoxTriplesTopLeft, FindBoxTriplesTopMiddle,
                               FindBoxTriplesTopRight, FindBoxTriplesLowerRows};
    const Box box{3, 6};
    std::vector<TechniqueCase> cases;
    // With p < q < s, each of the C(9,3) = 84 position triples appears exactly once, in ascending
    // order.
    for (int p = 0; p < 9; ++p) {
        for (int q = p + 1; q < 9; ++q) {
            for (int s = q + 1; s < 9; ++s) {
                // Positions run three to a box row, so p/3 == s/3 puts all three in one row, as
                // with 0,1,2. Equal p%3, q%3 and s%3 put them in one column, as with 1,4,7.
                const bool boxRow = p / 3 == s / 3;
                const bool boxColumn = p % 3 == q % 3 && q % 3 == s % 3;
                // Worked examples: {1,3,5} goes to search 1, {3,4,8} and {5,6,7} to search 3, and
                // {0,1,2} to none (-1).
                const int owner = boxRow || boxColumn ? -1 : std::min(p, 3);
                std::string others;
                // The six cells outside the triple are the ones expected to lose 1, 2 and 3 when
                // the owning search runs.
                for (int n = 0; n < 9; ++n) {
                    if (n != p && n != q && n != s) {
                        others += PositionIn(box, n) + "-123 ";
                    }
                }
                // Four cases per triple (336 in all), and only the owning search expects
                // eliminations.
                for (int search = 0; search < 4; ++search) {
                    cases.push_back({"cells " + std::to_string(p) + std::to_string(q) +
                                         std::to_string(s) + ", search " + std::to_string(search),
                                     searches[search],
                                     PositionIn(box, p) + "=12 " + PositionIn(box, q) + "=23 " +
                                         PositionIn(box, s) + "=13",
                                     search == owner ? others : ""});
                }
            }
        }
    }
    ExpectCases(cases);
}

// Top-left box: {1,2} {2,3} .      / {1,3} {1,4,5} {4,6} / . . {5,6}
const std::string cascadeBox = "r0c0=12 r0c1=23 r1c0=13 r1c1=145 r1c2=46 r2c2=56";

TEST(BoxTriples, LaterSearchOfThePressSeesEarlierEliminations) {
    // {1,2,3} at positions 0, 1, 3 leaves position 4 with {4,5}; only then
    // do positions 4, 5, 8 form {4,5,6} for the lower-rows search.
    const TechniqueCase cases[] = {
        {"cascade", boxTriplesButton, cascadeBox, "r0c2=789 r1c1=45 r2c01=789"},
    };
    ExpectCases(cases);
}

// Run alone, the top-left search leaves 4, 5 and 6 in r0c2 and r2c01. The button loses them, so
// that loss comes from the later lower-rows search.
TEST(BoxTriples, FirstSearchAloneFindsOnlyTheTopLeftTriple) {
    const TechniqueCase cases[] = {
        {"cascade", FindBoxTriplesTopLeft, cascadeBox, "r0c2=456789 r1c1=45 r2c01=456789"},
    };
    ExpectCases(cases);
}

// Only r3c3 keeps {1,2}; r4c4 and r5c5 end empty like the rest of the box, so they kept taking
// part after losing their candidates.
TEST(BoxTriples, EmptiedCellsStillCountAsTwoCandidateCellsForTheRestOfTheSearch) {
    // An impossible state: three cells of the middle box each hold only {1,2}.
    const TechniqueCase cases[] = {
        {"three equal pairs", boxTriplesButton, "r3c3=12 r4c4=12 r5c5=12", "r345c345=- r3c3=12"},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
