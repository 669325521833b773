// Real puzzles with known solutions: the buttons "複合1", "複合2", "＃4" and
// "変4", pressed until nothing changes, never rule out a cell's true digit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "techniques/TechniqueFrame.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

using testing::PartlySolved;
using testing::Puzzle;
using testing::ReadPuzzles;
using testing::SolvesGivens;

// From the givens alone and from states with a third or a half of the empty
// cells answered, the buttons are pressed in turn until a whole round changes
// nothing; after every press each empty cell keeps its true digit.
TEST(ChainButtonsOnRealPuzzles, NeverRuleOutTheTrueDigit) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    ASSERT_GE(puzzles.size(), 8u);
    std::map<Button, int> eliminationsByButton;
    for (const Puzzle& puzzle : puzzles) {
        ASSERT_TRUE(SolvesGivens(puzzle)) << puzzle.givens;
        for (const int step : {0, 3, 2}) {
            SCOPED_TRACE(puzzle.givens + " step " + std::to_string(step));
            Board board = PartlySolved(puzzle, step);
            for (int last = -1; last != board.CountExclusions();) {
                last = board.CountExclusions();
                for (const Button button : {Button::Pointing, Button::Claiming,
                                            Button::CrossBandXWings, Button::PairChains}) {
                    board.RefreshCandidates();
                    const int before = board.CountExclusions();
                    RunTechniqueProcedures(board, *FindTechniqueButton(button));
                    eliminationsByButton[button] += board.CountExclusions() - before;
                    for (int cell = 0; cell < 81; ++cell) {
                        const int r = cell / 9;
                        const int c = cell % 9;
                        if (board.cellDigit[r][c] == 0) {
                            ASSERT_EQ(board.excluded[puzzle.solution[cell] - '1'][r][c], 0)
                                << button << " ruled out the digit of (" << r << "," << c << ")";
                        }
                    }
                }
            }
        }
    }
    for (const auto& [button, count] : eliminationsByButton) {
        ::testing::Test::RecordProperty("eliminationsButton" + std::to_string(NumberOf(button)),
                                        count);
    }
    // The buttons did work on these puzzles, so the check above had something
    // to judge for each. Pair chains ("変4") need four cells with the same two
    // candidates and do not arise in these states; the unit cases cover them.
    for (const Button button : {Button::Pointing, Button::Claiming, Button::CrossBandXWings}) {
        EXPECT_GT(eliminationsByButton[button], 0) << button;
    }
}

}  // namespace
}  // namespace marvik
