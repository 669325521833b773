#include "techniques/BoxTriples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "tests/techniques/NakedSetFixture.h"

namespace marvik {
namespace {

using testing::AllBut;
using testing::CandidateGrid;
using testing::Press;
using testing::TokenGrid;

constexpr int boxTriplesButton = 19;  // "口3"

struct BoxTripleCase {
    const char* name;
    Box box;
    std::array<int, 3> positions;
    std::array<std::string_view, 3> tokens;
    std::string_view ruledOut;  // digits that leave the box's other six cells
};

TEST(BoxTriples, ThreeCellsOfABoxOutsideItsRowsAndColumns) {
    const BoxTripleCase cases[] = {
        {"top-left, top-middle, middle-left", {0, 0}, {0, 1, 3}, {"12", "23", "13"}, "123"},
        {"two-digit cells and one triple", {0, 3}, {1, 5, 6}, {"12", "12", "123"}, "123"},
        {"spread over three rows", {3, 6}, {0, 4, 7}, {"12", "23", "13"}, "123"},
        {"first cell top-right", {6, 0}, {2, 4, 6}, {"23", "37", "27"}, "237"},
        {"lower rows only", {6, 3}, {3, 5, 7}, {"34", "47", "37"}, "347"},
        {"top row of the box", {0, 0}, {0, 1, 2}, {"12", "23", "13"}, ""},
        {"middle row of the box", {3, 3}, {3, 4, 5}, {"12", "23", "13"}, ""},
        {"bottom row of the box", {6, 6}, {6, 7, 8}, {"12", "23", "13"}, ""},
        {"left column of the box", {0, 3}, {0, 3, 6}, {"12", "23", "13"}, ""},
        {"middle column of the box", {3, 0}, {1, 4, 7}, {"12", "23", "13"}, ""},
        {"right column of the box", {6, 6}, {2, 5, 8}, {"12", "23", "13"}, ""},
        {"single-candidate cell", {0, 6}, {0, 1, 3}, {"12", "23", "3"}, ""},
        {"cell with no candidate", {3, 3}, {0, 4, 8}, {"12", "23", "-"}, ""},
        {"candidate outside the triple", {0, 0}, {0, 4, 8}, {"12", "23", "14"}, ""},
    };
    for (const BoxTripleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TokenGrid grid;
        for (int i = 0; i < 3; ++i) {
            grid.SetInBox(c.box, c.positions[i], c.tokens[i]);
        }
        Board board = grid.ToBoard();

        TokenGrid expected = grid;
        for (int n = 0; n < 9; ++n) {
            if (n != c.positions[0] && n != c.positions[1] && n != c.positions[2]) {
                expected.SetInBox(c.box, n, AllBut(c.ruledOut));
            }
        }
        EXPECT_EQ(Press(board, boxTriplesButton), !c.ruledOut.empty());
        EXPECT_EQ(CandidateGrid(board), expected.Text());
    }
}

// Which of the four searches finds a naked triple at each of the 84 position
// triples of a box: the one whose list starts at the triple's first position
// (0, 1, 2, or 3 and above), and none for the box's rows and columns.
TEST(BoxTriples, EachCellTripleBelongsToExactlyOneSearch) {
    using Search = void (*)(Board&);
    const Search searches[] = {FindBoxTriplesTopLeft, FindBoxTriplesTopMiddle,
                               FindBoxTriplesTopRight, FindBoxTriplesLowerRows};
    const Box box{3, 6};
    for (int p = 0; p < 9; ++p) {
        for (int q = p + 1; q < 9; ++q) {
            for (int s = q + 1; s < 9; ++s) {
                const bool boxRow = p / 3 == s / 3;
                const bool boxColumn = p % 3 == q % 3 && q % 3 == s % 3;
                const int owner = boxRow || boxColumn ? -1 : std::min(p, 3);
                TokenGrid grid;
                grid.SetInBox(box, p, "12");
                grid.SetInBox(box, q, "23");
                grid.SetInBox(box, s, "13");
                for (int search = 0; search < 4; ++search) {
                    SCOPED_TRACE(::testing::Message()
                                 << "cells " << p << q << s << ", search " << search);
                    Board board = grid.ToBoard();
                    searches[search](board);
                    const bool found = CandidateGrid(board) != grid.Text();
                    EXPECT_EQ(found, search == owner);
                }
            }
        }
    }
}

// Top-left box: {1,2} {2,3} .      / {1,3} {1,4,5} {4,6} / . . {5,6}
TokenGrid CascadeBox() {
    TokenGrid grid;
    const Box box{0, 0};
    grid.SetInBox(box, 0, "12");
    grid.SetInBox(box, 1, "23");
    grid.SetInBox(box, 3, "13");
    grid.SetInBox(box, 4, "145");
    grid.SetInBox(box, 5, "46");
    grid.SetInBox(box, 8, "56");
    return grid;
}

TEST(BoxTriples, LaterSearchOfThePressSeesEarlierEliminations) {
    Board board = CascadeBox().ToBoard();
    ASSERT_TRUE(Press(board, boxTriplesButton));
    // {1,2,3} at positions 0, 1, 3 leaves position 4 with {4,5}; only then
    // do positions 4, 5, 8 form {4,5,6} for the lower-rows search.
    EXPECT_EQ(CandidateGrid(board),
              "12 23 789 . . . . . .\n"
              "13 45 46 . . . . . .\n"
              "789 789 56 . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n");
}

TEST(BoxTriples, FirstSearchAloneFindsOnlyTheTopLeftTriple) {
    Board board = CascadeBox().ToBoard();
    FindBoxTriplesTopLeft(board);
    EXPECT_EQ(CandidateGrid(board),
              "12 23 456789 . . . . . .\n"
              "13 45 46 . . . . . .\n"
              "456789 456789 56 . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n"
              ". . . . . . . . .\n");
}

TEST(BoxTriples, EmptiedCellsStillCountAsTwoCandidateCellsForTheRestOfTheSearch) {
    // An impossible state: three cells of the middle box each hold only {1,2}.
    TokenGrid grid;
    const Box box{3, 3};
    for (const int n : {0, 4, 8}) {
        grid.SetInBox(box, n, "12");
    }
    Board board = grid.ToBoard();
    ASSERT_TRUE(Press(board, boxTriplesButton));

    TokenGrid expected;
    for (int n = 0; n < 9; ++n) {
        expected.SetInBox(box, n, n == 0 ? "12" : "-");
    }
    EXPECT_EQ(CandidateGrid(board), expected.Text());
}

}  // namespace
}  // namespace marvik
