#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "techniques/Quads.h"
#include "techniques/Quints.h"
#include "tests/techniques/NakedSetFixture.h"

namespace marvik {
namespace {

using testing::CandidateGrid;
using testing::Press;
using testing::TokenGrid;

using LineTokens = std::array<std::string_view, 9>;

constexpr int rowQuadsButton = 22;   // "横4"; "縦4" is 23
constexpr int rowQuintsButton = 24;  // "横5"; "縦5" is 25

struct LineSetCase {
    const char* name;
    int rowCommand;  // the column button is the next one
    int line;
    LineTokens before;
    LineTokens after;
};

// Every case runs on a row and, transposed, on a column.
void RunOnRowsAndColumns(const LineSetCase& c) {
    for (const bool columns : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (columns ? " (column)" : " (row)"));
        TokenGrid grid(columns);
        grid.SetLine(c.line, c.before);
        TokenGrid expected(columns);
        expected.SetLine(c.line, c.after);
        Board board = grid.ToBoard();
        EXPECT_EQ(Press(board, c.rowCommand + (columns ? 1 : 0)), c.before != c.after);
        EXPECT_EQ(CandidateGrid(board), expected.Text());
    }
}

TEST(Quads, NakedQuadsInALine) {
    const LineSetCase cases[] = {
        {"four pairs of one quad",
         rowQuadsButton,
         0,
         {"12", "23", "34", "14", ".", ".", ".", ".", "."},
         {"12", "23", "34", "14", "56789", "56789", "56789", "56789", "56789"}},
        {"whole quad, pairs and a triple",
         rowQuadsButton,
         5,
         {"1234", ".", "12", ".", ".", "34", ".", ".", "123"},
         {"1234", "56789", "12", "56789", "56789", "34", "56789", "56789", "123"}},
        {"a naked triple with a fourth cell",
         rowQuadsButton,
         8,
         {".", "12", ".", "23", ".", "13", ".", "14", "."},
         {"56789", "12", "56789", "23", "56789", "13", "56789", "14", "56789"}},
        {"single-candidate cell never matches",
         rowQuadsButton,
         3,
         {"12", "23", "34", "4", ".", ".", ".", ".", "."},
         {"12", "23", "34", "4", ".", ".", ".", ".", "."}},
        {"cell with no candidate never matches",
         rowQuadsButton,
         7,
         {"12", "23", "34", "-", ".", ".", ".", ".", "."},
         {"12", "23", "34", "-", ".", ".", ".", ".", "."}},
        // The first quad leaves the sixth cell with {5}; counted as a
        // two-candidate cell from the start, it still completes {5,6,7,8}.
        {"a cell narrowed by an earlier match still takes part",
         rowQuadsButton,
         1,
         {"12", "23", "34", "14", ".", "45", "56", "67", "78"},
         {"12", "23", "34", "14", "9", "5", "56", "67", "78"}},
        // Impossible: four cells hold only {1,2}. All nine digits leave the
        // other five, which then lie within every quad and clear the four.
        {"four equal pairs empty the whole line",
         rowQuadsButton,
         4,
         {"12", "3456", "12", "789", "12", "1234", "12", "56789", "34"},
         {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const LineSetCase& c : cases) {
        RunOnRowsAndColumns(c);
    }
}

TEST(Quints, NakedQuintsInALine) {
    const LineSetCase cases[] = {
        {"five pairs of one quint",
         rowQuintsButton,
         0,
         {"12", "23", "34", "45", "15", ".", ".", ".", "."},
         {"12", "23", "34", "45", "15", "6789", "6789", "6789", "6789"}},
        {"digits 3, 5, 6, 7, 9 at the third, fifth to seventh and ninth cells",
         rowQuintsButton,
         6,
         {".", ".", "35", ".", "56", "67", "79", ".", "39"},
         {"1248", "1248", "35", "1248", "56", "67", "79", "1248", "39"}},
        {"single-candidate cell never matches",
         rowQuintsButton,
         2,
         {"12", "23", "34", "45", "5", ".", ".", ".", "."},
         {"12", "23", "34", "45", "5", ".", ".", ".", "."}},
        // Impossible: five cells cover only 1 to 4. Every quint that holds
        // them empties the other four cells, which then join later matches
        // that clear the five as well.
        {"five cells within four digits empty the whole line",
         rowQuintsButton,
         3,
         {"12", "34", "12", "34", "1234", ".", ".", ".", "."},
         {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {"a quad is no quint",
         rowQuintsButton,
         8,
         {"12", "23", "34", "14", ".", ".", ".", ".", "."},
         {"12", "23", "34", "14", ".", ".", ".", ".", "."}},
    };
    for (const LineSetCase& c : cases) {
        RunOnRowsAndColumns(c);
    }
}

}  // namespace
}  // namespace marvik
