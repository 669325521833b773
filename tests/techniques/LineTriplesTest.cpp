#include "techniques/LineTriples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Combinations.h"
#include "tests/support/BoardFixture.h"
#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::BoardFromCandidates;
using testing::ExpectCases;
using testing::ExpectRun;
using testing::Press;
using testing::RowsAndColumns;
using testing::TechniqueCase;
using testing::TransposedCandidates;

// "横3" works on rows, "縦3" on columns; each row case also runs transposed
// into a column.
const Press rowTriples{Button::RowTriples};
const Press columnTriples{Button::ColumnTriples};

TEST(LineTriples, NakedTriplesInALine) {
    const std::vector<TechniqueCase> rowCases = {
        {"three pairs of one triple", rowTriples, "r0c0=12 r0c1=23 r0c2=13", "r0c345678-123"},
        {"two pairs and the whole triple", rowTriples, "r4c25=12 r4c8=123", "r4c013467-123"},
        {"only the triple's own digits leave", rowTriples,
         "r8c0=1245 r8c1=36 r8c3=67 r8c5=37 r8c6=1289 r8c8=4", "r8c247-367"},
        {"single-candidate cell never matches", rowTriples, "r2c01=12 r2c2=3", ""},
        {"cell with no candidate never matches", rowTriples, "r6c1=12 r6c3=23 r6c5=-", ""},
        {"candidate outside the triple", rowTriples, "r3c0=12 r3c1=23 r3c2=134", ""},
        {"three equal pairs empty the rest of the line", rowTriples, "r5c147=12", "r5c023568=-"},
    };
    ExpectCases(RowsAndColumns(rowCases, columnTriples));
}

// Three cells holding {a,b}, {b,c} and {a,c} of any digit triple rule out
// exactly a, b and c from the column's other six cells.
TEST(LineTriples, EveryDigitTripleInAColumn) {
    std::vector<TechniqueCase> cases;
    for (const auto& triple : tripleList) {
        const std::string a(1, static_cast<char>('1' + triple.items[0]));
        const std::string b(1, static_cast<char>('1' + triple.items[1]));
        const std::string c(1, static_cast<char>('1' + triple.items[2]));
        cases.push_back({a + b + c, columnTriples,
                         "r1c7=" + a + b + " r4c7=" + b + c + " r8c7=" + a + c,
                         "r023567c7-" + a + b + c});
    }
    ExpectCases(cases);
}

TEST(LineTriples, LineSearchTestsTheMasksOfTheLastRefresh) {
    const TechniqueCase cases[] = {
        // The third cell held {1,3,4} at the last refresh and {1,3} now.
        {"narrowed since the refresh: no triple yet", FindRowTriples,
         "r0c0=12 r0c1=23 r0c2=134 | r0c2=13", ""},
        {"a triple at the refresh stays one", FindRowTriples, "r0c0=12 r0c1=23 r0c2=13 | r0c2=134",
         "r0c345678-123"},
    };
    ExpectCases(cases);
}

TEST(LineTriples, ThreeDigitsConfinedToOneSegmentOfABox) {
    // In the middle box, 4, 5 and 6 are ruled out of the two outer lines;
    // the middle line still has a place for each of them.
    const std::vector<TechniqueCase> rowCases = {
        {"middle box", rowTriples, "r35c345=123789 r4c3=14 r4c4=25", "r4c3=4 r4c4=5 r4c5=456"},
    };
    ExpectCases(RowsAndColumns(rowCases, columnTriples));
}

TEST(LineTriples, PlacedDigitOnTheSegmentKeepsTheBoxOut) {
    const std::string rowState = "r35c345=123789 r4c3=-";
    for (const bool columns : {false, true}) {
        SCOPED_TRACE(columns ? "columns" : "rows");
        Board board = BoardFromCandidates(columns ? TransposedCandidates(rowState) : rowState);
        // A placed 4 on the middle line of the box.
        const int r = columns ? 3 : 4;
        const int c = columns ? 4 : 3;
        board.cellDigit[r][c] = 4;
        board.cellFilled[r][c] = 1;
        board.RefreshCandidates();
        ExpectRun(board, columns ? columnTriples : rowTriples, "");
    }
}

TEST(LineTriples, SegmentSearchSeesTheLineSearchOfTheSamePress) {
    // Naked triples {4,5,6} in lines 0 and 2 rule 4, 5 and 6 out of the
    // first box's cells on those lines; only then are the three digits
    // confined to that box's segment on line 1.
    const std::vector<TechniqueCase> rowCases = {
        {"first box", rowTriples, "r0c3=45 r0c4=56 r0c5=46 r2c6=45 r2c7=56 r2c8=46",
         "r0c012678-456 r1c012=456 r2c012345-456"},
    };
    ExpectCases(RowsAndColumns(rowCases, columnTriples));
}

}  // namespace
}  // namespace marvik
