// Real puzzles with known solutions, entered as givens: every technique button
// and both fill buttons, pressed in rounds until a whole round changes nothing,
// never rule out a cell's true digit and never fill a wrong one.
#include <gtest/gtest.h>

#include <string>

#include "solving/ButtonRounds.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

using testing::Puzzle;

// Empty cells keep their true digit as a candidate; filled cells hold it.
void ExpectTrueToTheSolution(const Board& board, const Puzzle& puzzle, const std::string& after) {
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        const int truth = puzzle.solution[cell] - '0';
        if (board.cellDigit[r][c] == 0) {
            ASSERT_EQ(board.excluded[truth - 1][r][c], 0)
                << after << " ruled out the true digit of (" << r << "," << c << ")";
        } else {
            ASSERT_EQ(board.cellDigit[r][c], truth)
                << after << " left a wrong digit in (" << r << "," << c << ")";
        }
    }
}

TEST(AllButtonsOnRealPuzzles, RuleOutAndFillOnlyWhatTheSolutionAllows) {
    const std::vector<Puzzle> puzzles = testing::ReadPuzzles();
    ASSERT_GE(puzzles.size(), 8u);
    int solved = 0;
    for (const Puzzle& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.givens);
        ASSERT_TRUE(testing::SolvesGivens(puzzle));
        Board board = testing::PartlySolved(puzzle, 0);
        board.inputMode = answerEntry;
        const SolveReport report =
            PressButtonsToTheEnd(board, [&](const PressRecord& press, const Board& after) {
                ExpectTrueToTheSolution(after, puzzle,
                                        "round " + std::to_string(press.round) + " button " +
                                            std::to_string(NumberOf(press.button)));
                return !::testing::Test::HasFatalFailure();
            });
        ASSERT_FALSE(report.stopped);
        EXPECT_FALSE(report.duplicateShown);
        EXPECT_FALSE(report.emptyCellWithoutCandidate);
        solved += report.solved ? 1 : 0;
    }
    ::testing::Test::RecordProperty("solvedPuzzles", solved);
    // Expert puzzles need more than these techniques now and then, but the
    // buttons together finish most of them.
    EXPECT_GT(solved, 0);
}

}  // namespace
}  // namespace marvik
