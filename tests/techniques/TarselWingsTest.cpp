#include "techniques/TarselWings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/techniques/UnitFixture.h"

namespace marvik {
namespace {

using testing::BoardWithCells;
using testing::CellTokens;
using testing::Eliminations;
using testing::everyLine;

using testing::SearchCase;

// Pivot (0,0), box wing (1,1), line wing (0,5), all {3,8}; row 6 holds 3 only
// at (6,1) and (6,5).
const std::vector<CellTokens> rowConjugate = {
    {6, everyLine, "12456789"}, {6, 1, "."}, {6, 5, "."}, {0, 0, "38"}, {1, 1, "38"}, {0, 5, "38"}};

// base with further entries that override it.
std::vector<CellTokens> With(std::vector<CellTokens> base, const std::vector<CellTokens>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

void TopLeftBoxOnly(Board& board) {
    FindBoxTarselWings(board, Box{0, 0});
}
void TopMiddleBoxOnly(Board& board) {
    FindBoxTarselWings(board, Box{0, 3});
}

TEST(TarselWings, EliminationsOfOnePress) {
    const std::vector<SearchCase> cases = {
        {"line wing in the pivot's row, conjugate row",
         FindTarselWings,
         rowConjugate,
         {},
         {"0,5 -3", "1,1 -3"}},
        {"conjugate row inside the band",
         FindTarselWings,
         {{2, everyLine, "12456789"},
          {2, 1, "."},
          {2, 5, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {0, 5, "38"}},
         {},
         {}},
        {"line wing in the pivot's column, conjugate column",
         FindTarselWings,
         {{everyLine, 4, "12345679"},
          {1, 4, "."},
          {6, 4, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {6, 0, "38"}},
         {},
         {"1,1 -8", "6,0 -8"}},
        {"second cell as pivot, line wing in its row",
         FindTarselWings,
         {{6, everyLine, "12456789"},
          {6, 0, "."},
          {6, 5, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {1, 5, "38"}},
         {},
         {"0,0 -3", "1,5 -3"}},
        {"second cell as pivot, line wing in its column",
         FindTarselWings,
         {{everyLine, 4, "12345679"},
          {0, 4, "."},
          {6, 4, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {6, 1, "38"}},
         {},
         {"0,0 -8", "6,1 -8"}},
        {"box cells in one row are no diagonal pair",
         FindTarselWings,
         {{6, everyLine, "12456789"},
          {6, 2, "."},
          {6, 5, "."},
          {0, 0, "38"},
          {0, 2, "38"},
          {0, 5, "38"}},
         {},
         {}},
        {"line wing with a third candidate",
         FindTarselWings,
         With(rowConjugate, {{0, 5, "389"}}),
         {},
         {}},
        {"conjugate digit in three cells",
         FindTarselWings,
         With(rowConjugate, {{6, 7, "."}}),
         {},
         {}},
        // The three cells are judged on the masks, the conjugate pair on the cube.
        {"line wing lost its third candidate in the cube only",
         FindTarselWings,
         With(rowConjugate, {{0, 5, "389"}}),
         {{0, 5, "38"}},
         {}},
        {"conjugate pair made in the cube only",
         FindTarselWings,
         With(rowConjugate, {{6, 7, "."}}),
         {{6, 7, "12456789"}},
         {"0,5 -3", "1,1 -3"}},
        {"centre box",
         FindTarselWings,
         {{0, everyLine, "12456789"},
          {0, 0, "."},
          {0, 5, "."},
          {4, 4, "38"},
          {5, 5, "38"},
          {4, 0, "38"}},
         {},
         {"4,0 -3", "5,5 -3"}},
        // Two patterns on one diagonal pair at the same (c, R); the test that
        // runs first takes 3 out of a cell of the other's conjugate line.
        {"row test of the first pivot before column test of the second",
         FindTarselWings,
         {{everyLine, 5, "12456789"},
          {6, everyLine, "12456789"},
          {6, 5, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {0, 5, "38"},
          {6, 1, "38"}},
         {},
         {"0,5 -3", "1,1 -3"}},
        {"row test of the second pivot before column test of the first",
         FindTarselWings,
         {{everyLine, 5, "12456789"},
          {6, everyLine, "12456789"},
          {6, 5, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {1, 5, "38"},
          {6, 0, "38"}},
         {},
         {"0,0 -3", "1,5 -3"}},
        // The top-left box takes 3 out of (0,5); the top-middle box still sees
        // (0,5) as {3,8} on the masks and uses it as its pivot for 8.
        {"cell that lost a digit earlier in the press stays a pattern cell",
         FindTarselWings,
         With(rowConjugate, {{7, everyLine, "12345679"}, {7, 0, "."}, {7, 4, "."}, {2, 4, "38"}}),
         {},
         {"0,0 -8", "0,5 -3", "1,1 -3", "2,4 -8"}},
        {"search of the pattern's box", TopLeftBoxOnly, rowConjugate, {}, {"0,5 -3", "1,1 -3"}},
        {"search of another box", TopMiddleBoxOnly, rowConjugate, {}, {}},
    };

    for (const SearchCase& test : cases) {
        const Board before = BoardWithCells(test.cells, test.cubeOnly);
        Board board = before;
        test.search(board);
        EXPECT_EQ(Eliminations(before, board), test.eliminations) << test.name;
    }
}

}  // namespace
}  // namespace marvik
