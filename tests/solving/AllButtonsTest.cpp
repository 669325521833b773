// Real puzzles with known solutions, entered as givens: every technique button
// and both fill buttons, pressed in turn until a whole round changes nothing,
// never rule out a cell's true digit and never fill a wrong one.
#include <gtest/gtest.h>

#include <string>

#include "singles/Singles.h"
#include "techniques/TechniqueCommand.h"
#include "tests/support/Puzzles.h"
#include "tests/support/RecordingView.h"

namespace marvik {
namespace {

using testing::Puzzle;

int FilledCells(const Board& board) {
    int count = 0;
    for (const auto& row : board.cellDigit) {
        for (const std::uint8_t digit : row) {
            count += digit != 0;
        }
    }
    return count;
}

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
        testing::RecordingView view;
        for (int last = -1, now = 0; now != last;) {
            last = now;
            for (const TechniqueButton& button : techniqueButtons) {
                TechniqueCommand(board, view, button.command);
                ExpectTrueToTheSolution(board, puzzle, "Command" + std::to_string(button.command));
            }
            Command9(board, view);
            ExpectTrueToTheSolution(board, puzzle, "Command9");
            Command10(board, view);
            ExpectTrueToTheSolution(board, puzzle, "Command10");
            now = board.CountExclusions() + 1000 * FilledCells(board);
        }
        EXPECT_TRUE(view.Calls("message 間違っています").empty());
        solved += FilledCells(board) == 81;
    }
    ::testing::Test::RecordProperty("solvedPuzzles", solved);
    // Expert puzzles need more than these techniques now and then, but the
    // buttons together finish most of them.
    EXPECT_GT(solved, 0);
}

}  // namespace
}  // namespace marvik
