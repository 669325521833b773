// The loop that presses the buttons to the end: what it presses, in which
// order, what it counts, and how it reports solved and contradictory boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solving/ButtonRounds.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

// Every press is recorded in round order, and each technique press is credited
// with what its frame counted: the exclusions after the press minus those of
// the board before it, refreshed. The totals add up the records, and the last
// round changes nothing.
TEST(PressButtonsToTheEnd, RecordsEveryPressWithWhatTheFrameCounted) {
    const testing::Puzzle puzzle = testing::ReadPuzzles().at(0);
    Board board = testing::PartlySolved(puzzle, 0);
    Board before = board;
    std::vector<PressRecord> records;
    std::array<int, 30> ruledOut{};
    std::array<int, 30> placed{};
    const SolveReport report =
        PressButtonsToTheEnd(board, [&](const PressRecord& press, const Board& after) {
            Board refreshed = before;
            refreshed.RefreshCandidates();
            int filledBefore = 0;
            int filledAfter = 0;
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    filledBefore += before.cellDigit[r][c] != 0;
                    filledAfter += after.cellDigit[r][c] != 0;
                }
            }
            if (press.command == 9 || press.command == 10) {
                EXPECT_EQ(press.ruledOut, 0);
                EXPECT_EQ(press.placed, filledAfter - filledBefore);
            } else {
                EXPECT_EQ(press.ruledOut, after.CountExclusions() - refreshed.CountExclusions())
                    << "round " << press.round << " Command" << press.command;
                EXPECT_EQ(press.placed, 0);
            }
            ruledOut[press.command] += press.ruledOut;
            placed[press.command] += press.placed;
            records.push_back(press);
            before = after;
            return true;
        });

    ASSERT_GE(report.rounds, 2);
    ASSERT_EQ(records.size(), 20u * static_cast<std::size_t>(report.rounds));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].round, static_cast<int>(i / 20) + 1);
        EXPECT_EQ(records[i].command, roundCommands[i % 20]);
    }
    EXPECT_EQ(roundCommands[0], 11);
    EXPECT_EQ(roundCommands[17], 29);
    EXPECT_EQ(roundCommands[18], 10);
    EXPECT_EQ(roundCommands[19], 9);
    for (std::size_t i = records.size() - 20; i < records.size(); ++i) {
        EXPECT_EQ(records[i].ruledOut + records[i].placed, 0) << "Command" << records[i].command;
    }
    EXPECT_EQ(report.ruledOut, ruledOut);
    EXPECT_EQ(report.placed, placed);
    EXPECT_GT(report.placed[9] + report.placed[10], 0);
    EXPECT_FALSE(report.stopped);
    EXPECT_EQ(report.solved, IsSolved(board));
}

// The given rows, then empty rows down to the bottom of the board.
std::string TopRowsOnly(std::string rows) {
    const auto cells =
        rows.size() - static_cast<std::size_t>(std::count(rows.begin(), rows.end(), ' '));
    return rows + std::string(81 - cells, '.');
}

TEST(PressButtonsToTheEnd, ReportsSolvedAndContradictoryBoards) {
    const testing::Puzzle puzzle = testing::ReadPuzzles().at(0);
    struct Case {
        const char* name;
        std::string digits;
        bool solved;
        bool duplicate;
        bool emptyCell;
        int rounds;
    };
    const std::vector<Case> cases = {
        // A finished board: the first round's refresh fills the cube, the
        // second changes nothing.
        {"solution", puzzle.solution, true, false, false, 2},
        // (0,0) and (1,1) both have 5 as their only candidate: the "*" fill
        // places 5 twice in the top-left box. The techniques have already
        // emptied cells of row 2 on the way.
        {"two fives in a box",
         TopRowsOnly(". 1 2 3 4 6 7 8 9"
                     "6 . 7 8 9 1 2 3 4"),
         false, true, true, 0},
        // (0,8) sees 1 to 8 in its row and 9 in its column.
        {"no candidate left",
         TopRowsOnly("1 2 3 4 5 6 7 8 ."
                     ". . . . . . . . ."
                     ". . . . . . . . 9"),
         false, false, true, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Board board = testing::BoardFromDigits(test.digits, /*given=*/true);
        CountingView view;
        const SolveReport report = PressButtonsToTheEnd(board, view);
        EXPECT_EQ(report.solved, test.solved);
        EXPECT_EQ(report.duplicateShown, test.duplicate);
        EXPECT_EQ(report.duplicateShown, view.duplicateMessages > 0);
        EXPECT_EQ(report.emptyCellWithoutCandidate, test.emptyCell);
        EXPECT_EQ(report.Contradiction(), test.duplicate || test.emptyCell);
        EXPECT_EQ(view.otherMessages, 0);
        if (test.rounds != 0) {
            EXPECT_EQ(report.rounds, test.rounds);
        }
    }
}

TEST(PressButtonsToTheEnd, TheObserverCanEndTheRun) {
    Board board = testing::PartlySolved(testing::ReadPuzzles().at(0), 0);
    const Board start = board;
    int presses = 0;
    // Stops at the first press that changes something.
    const SolveReport report =
        PressButtonsToTheEnd(board, [&](const PressRecord& press, const Board&) {
            ++presses;
            return press.ruledOut + press.placed == 0;
        });
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.rounds, 1);
    int credited = 0;
    for (const int command : roundCommands) {
        credited += report.ruledOut[command] + report.placed[command];
    }
    EXPECT_GT(credited, 0);
    EXPECT_LT(presses, 20);
    EXPECT_NE(board.excluded, start.excluded);
}

}  // namespace
}  // namespace marvik
