#include "techniques/LineTriples.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "board/Combinations.h"
#include "tests/techniques/NakedSetFixture.h"

namespace marvik {
namespace {

using testing::AllBut;
using testing::CandidateGrid;
using testing::Candidates;
using testing::Press;
using testing::SetCellCandidates;
using testing::TokenGrid;

using LineTokens = std::array<std::string_view, 9>;

// "横3" works on rows, "縦3" on columns; each case runs on both, as a row or
// as the same line transposed into a column.
struct Orientation {
    const char* name;
    int command;
    bool transposed;
};
constexpr Orientation orientations[] = {{"rows", 20, false}, {"columns", 21, true}};

struct LineTripleCase {
    const char* name;
    int line;
    LineTokens before;
    LineTokens after;
};

TEST(LineTriples, NakedTriplesInALine) {
    const LineTripleCase cases[] = {
        {"three pairs of one triple",
         0,
         {"12", "23", "13", ".", ".", ".", ".", ".", "."},
         {"12", "23", "13", "456789", "456789", "456789", "456789", "456789", "456789"}},
        {"two pairs and the whole triple",
         4,
         {".", ".", "12", ".", ".", "12", ".", ".", "123"},
         {"456789", "456789", "12", "456789", "456789", "12", "456789", "456789", "123"}},
        {"only the triple's own digits leave",
         8,
         {"1245", "36", ".", "67", ".", "37", "1289", ".", "4"},
         {"1245", "36", "124589", "67", "124589", "37", "1289", "124589", "4"}},
        {"single-candidate cell never matches",
         2,
         {"12", "12", "3", ".", ".", ".", ".", ".", "."},
         {"12", "12", "3", ".", ".", ".", ".", ".", "."}},
        {"cell with no candidate never matches",
         6,
         {".", "12", ".", "23", ".", "-", ".", ".", "."},
         {".", "12", ".", "23", ".", "-", ".", ".", "."}},
        {"candidate outside the triple",
         3,
         {"12", "23", "134", ".", ".", ".", ".", ".", "."},
         {"12", "23", "134", ".", ".", ".", ".", ".", "."}},
        {"three equal pairs empty the rest of the line",
         5,
         {".", "12", ".", ".", "12", ".", ".", "12", "."},
         {"-", "12", "-", "-", "12", "-", "-", "12", "-"}},
    };
    for (const Orientation& o : orientations) {
        for (const LineTripleCase& c : cases) {
            SCOPED_TRACE(std::string(o.name) + ": " + c.name);
            TokenGrid grid(o.transposed);
            grid.SetLine(c.line, c.before);
            TokenGrid expected(o.transposed);
            expected.SetLine(c.line, c.after);
            Board board = grid.ToBoard();
            EXPECT_EQ(Press(board, o.command), c.before != c.after);
            EXPECT_EQ(CandidateGrid(board), expected.Text());
        }
    }
}

// Three cells holding {a,b}, {b,c} and {a,c} of any digit triple rule out
// exactly a, b and c from the column's other six cells.
TEST(LineTriples, EveryDigitTripleInAColumn) {
    for (const auto& triple : tripleList) {
        const std::string a(1, static_cast<char>('1' + triple.items[0]));
        const std::string b(1, static_cast<char>('1' + triple.items[1]));
        const std::string c(1, static_cast<char>('1' + triple.items[2]));
        SCOPED_TRACE(a + b + c);
        TokenGrid grid(true);
        grid.Set(7, 1, a + b);
        grid.Set(7, 4, b + c);
        grid.Set(7, 8, a + c);
        TokenGrid expected = grid;
        for (const int pos : {0, 2, 3, 5, 6, 7}) {
            expected.Set(7, pos, AllBut(a + b + c));
        }
        Board board = grid.ToBoard();
        EXPECT_TRUE(Press(board, 21));  // "縦3"
        EXPECT_EQ(CandidateGrid(board), expected.Text());
    }
}

TEST(LineTriples, LineSearchTestsTheMasksOfTheLastRefresh) {
    struct Case {
        const char* name;
        std::string_view mask;  // third cell at the last refresh
        std::string_view cube;  // third cell now
        std::string_view others;
    };
    const Case cases[] = {
        {"narrowed since the refresh: no triple yet", "134", "13", "."},
        {"a triple at the refresh stays one", "13", "134", "456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TokenGrid grid;
        grid.SetLine(0, {"12", "23", c.mask, ".", ".", ".", ".", ".", "."});
        Board board = grid.ToBoard();
        SetCellCandidates(board, 0, 2, c.cube);
        FindRowTriples(board);
        EXPECT_EQ(Candidates(board, 0, 2), c.cube);
        for (int col = 3; col < 9; ++col) {
            EXPECT_EQ(Candidates(board, 0, col), c.others == "." ? "123456789" : c.others);
        }
    }
}

TEST(LineTriples, ThreeDigitsConfinedToOneSegmentOfABox) {
    for (const Orientation& o : orientations) {
        SCOPED_TRACE(o.name);
        // In the middle box, 4, 5 and 6 are ruled out of the two outer lines;
        // the middle line still has a place for each of them.
        TokenGrid grid(o.transposed);
        for (const int line : {3, 5}) {
            for (int pos = 3; pos < 6; ++pos) {
                grid.Set(line, pos, "123789");
            }
        }
        TokenGrid expected = grid;
        grid.Set(4, 3, "14");
        grid.Set(4, 4, "25");
        expected.Set(4, 3, "4");
        expected.Set(4, 4, "5");
        expected.Set(4, 5, "456");
        Board board = grid.ToBoard();
        EXPECT_TRUE(Press(board, o.command));
        EXPECT_EQ(CandidateGrid(board), expected.Text());
    }
}

TEST(LineTriples, PlacedDigitOnTheSegmentKeepsTheBoxOut) {
    for (const Orientation& o : orientations) {
        SCOPED_TRACE(o.name);
        TokenGrid grid(o.transposed);
        for (const int line : {3, 5}) {
            for (int pos = 3; pos < 6; ++pos) {
                grid.Set(line, pos, "123789");
            }
        }
        grid.Set(4, 3, "-");
        Board board = grid.ToBoard();
        // A placed 4 on the middle line of the box.
        const int r = o.transposed ? 3 : 4;
        const int c = o.transposed ? 4 : 3;
        board.cellDigit[r][c] = 4;
        board.cellFilled[r][c] = 1;
        board.RefreshCandidates();
        const std::string refreshed = CandidateGrid(board);

        EXPECT_FALSE(Press(board, o.command));
        EXPECT_EQ(CandidateGrid(board), refreshed);
    }
}

TEST(LineTriples, SegmentSearchSeesTheLineSearchOfTheSamePress) {
    for (const Orientation& o : orientations) {
        SCOPED_TRACE(o.name);
        // Naked triples {4,5,6} in lines 0 and 2 rule 4, 5 and 6 out of the
        // first box's cells on those lines; only then are the three digits
        // confined to that box's segment on line 1.
        TokenGrid grid(o.transposed);
        grid.SetLine(0, {".", ".", ".", "45", "56", "46", ".", ".", "."});
        grid.SetLine(2, {".", ".", ".", ".", ".", ".", "45", "56", "46"});
        TokenGrid expected(o.transposed);
        expected.SetLine(
            0, {"123789", "123789", "123789", "45", "56", "46", "123789", "123789", "123789"});
        expected.SetLine(1, {"456", "456", "456", ".", ".", ".", ".", ".", "."});
        expected.SetLine(
            2, {"123789", "123789", "123789", "123789", "123789", "123789", "45", "56", "46"});
        Board board = grid.ToBoard();
        EXPECT_TRUE(Press(board, o.command));
        EXPECT_EQ(CandidateGrid(board), expected.Text());
    }
}

}  // namespace
}  // namespace marvik
