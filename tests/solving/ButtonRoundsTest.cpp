// The loop that presses the buttons to the end: what it presses, in which
// order, what it counts, and how it reports solved and contradictory boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "singles/Singles.h"
#include "solving/ButtonRounds.h"
#include "solving/Rating.h"
#include "techniques/TechniqueFrame.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/Puzzles.h"
#include "tests/support/ReportedCalls.h"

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
    std::array<int, buttonNumberEnd> ruledOut{};
    std::array<int, buttonNumberEnd> placed{};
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
            if (IsFillButton(press.button)) {
                EXPECT_EQ(press.ruledOut, 0);
                EXPECT_EQ(press.placed, filledAfter - filledBefore);
            } else {
                EXPECT_EQ(press.ruledOut, after.CountExclusions() - refreshed.CountExclusions())
                    << "round " << press.round << " " << press.button;
                EXPECT_EQ(press.placed, 0);
            }
            ruledOut[NumberOf(press.button)] += press.ruledOut;
            placed[NumberOf(press.button)] += press.placed;
            records.push_back(press);
            before = after;
            return true;
        });

    ASSERT_GE(report.rounds, 2);
    ASSERT_EQ(records.size(), 20u * static_cast<std::size_t>(report.rounds));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].round, static_cast<int>(i / 20) + 1);
        EXPECT_EQ(records[i].button, roundButtons[i % 20]);
    }
    EXPECT_EQ(roundButtons[0], Button::Pointing);
    EXPECT_EQ(roundButtons[17], Button::TarselWings);
    EXPECT_EQ(roundButtons[18], Button::FillSingles);
    EXPECT_EQ(roundButtons[19], Button::FillBoxHiddenSingles);
    for (std::size_t i = records.size() - 20; i < records.size(); ++i) {
        EXPECT_EQ(records[i].ruledOut + records[i].placed, 0) << records[i].button;
    }
    EXPECT_EQ(report.ruledOut, ruledOut);
    EXPECT_EQ(report.placed, placed);
    EXPECT_GT(report.placed[NumberOf(Button::FillBoxHiddenSingles)] +
                  report.placed[NumberOf(Button::FillSingles)],
              0);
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
        int duplicates = 0;
        const SolveReport report =
            PressButtonsToTheEnd(board, [&](const PressRecord& press, const Board&) {
                duplicates += press.report->Said(PressMessage::Duplicate);
                return true;
            });
        EXPECT_EQ(report.solved, test.solved);
        EXPECT_EQ(report.duplicateShown, test.duplicate);
        EXPECT_EQ(report.duplicateShown, duplicates > 0);
        EXPECT_EQ(report.emptyCellWithoutCandidate, test.emptyCell);
        EXPECT_EQ(report.Contradiction(), test.duplicate || test.emptyCell);
        if (test.rounds != 0) {
            EXPECT_EQ(report.rounds, test.rounds);
        }
    }
}

// Givens scattered at random: digits in random cells, a digit that clashes
// with its row, column or box left out, so that many boards have several
// solutions, some get stuck and some run into a contradiction on the way.
Board RandomGivens(std::mt19937_64& random, int tries) {
    std::string digits(81, '.');
    for (int t = 0; t < tries; ++t) {
        const int cell = static_cast<int>(random() % 81);
        const char digit = static_cast<char>('1' + random() % 9);
        const int r = cell / 9, c = cell % 9;
        bool clash = digits[static_cast<std::size_t>(cell)] != '.';
        for (int k = 0; k < 9 && !clash; ++k) {
            const int br = r / 3 * 3 + k / 3, bc = c / 3 * 3 + k % 3;
            clash = digits[static_cast<std::size_t>(r * 9 + k)] == digit ||
                    digits[static_cast<std::size_t>(k * 9 + c)] == digit ||
                    digits[static_cast<std::size_t>(br * 9 + bc)] == digit;
        }
        if (!clash) {
            digits[static_cast<std::size_t>(cell)] = digit;
        }
    }
    return testing::BoardFromDigits(digits, /*given=*/true);
}

// The sets of buttons the replay runs with: every button, each level's, and
// odd ones, with a fill alone or a fill and techniques without the other fill.
std::vector<std::pair<std::string, ButtonSet>> ReplaySets() {
    std::vector<std::pair<std::string, ButtonSet>> sets{
        {"all", allRoundButtons},
        {"口 fill alone", {Button::FillBoxHiddenSingles}},
        {"* fill, 横21 and ＃4",
         {Button::FillSingles, Button::RowNakedPairs, Button::CrossBandXWings}},
        {"techniques without fills",
         allRoundButtons - ButtonSet{Button::FillSingles, Button::FillBoxHiddenSingles}},
    };
    for (const Level& level : levels) {
        sets.emplace_back("level " + std::to_string(level.number), level.buttons);
    }
    return sets;
}

// The loop lets a press skip the refresh and first count that would change
// nothing, also over the buttons a run leaves out. Every press is replayed on
// the board the previous press left, through the window's full frame, and
// must leave the same board (digits, cube and masks), the same counts and the
// same view calls.
TEST(PressButtonsToTheEnd, EveryPressLeavesWhatTheWindowsFullPressWould) {
    std::vector<std::pair<std::string, Board>> starts;
    const std::vector<testing::Puzzle> puzzles = testing::ReadPuzzles();
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        for (const int step : {0, 3}) {
            starts.emplace_back("puzzle " + std::to_string(i + 1) + " step " + std::to_string(step),
                                testing::PartlySolved(puzzles[i], step));
        }
    }
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 300; ++i) {
        starts.emplace_back("random givens " + std::to_string(i),
                            RandomGivens(random, 20 + static_cast<int>(random() % 25)));
    }
    int changingPresses = 0;
    for (const auto& [setName, pressed] : ReplaySets()) {
        for (const auto& [name, start] : starts) {
            SCOPED_TRACE(name + ", buttons: " + setName);
            Board board = start;
            Board before = board;
            const auto replayPress = [&](const PressRecord& press, const Board& after) {
                Board replay = before;
                PressReport replayView;
                int ruledOut = 0;
                if (press.button == Button::FillBoxHiddenSingles) {
                    PressFillBoxHiddenSingles(replay, replayView);
                } else if (press.button == Button::FillSingles) {
                    PressFillSingles(replay, replayView);
                } else {
                    ruledOut = PressTechniqueButton(replay, replayView, press.button);
                }
                EXPECT_TRUE(replay == after) << "round " << press.round << " " << press.button;
                EXPECT_EQ(press.ruledOut, ruledOut) << press.button;
                // The same marks, fills, messages and enabling, in order.
                EXPECT_EQ(testing::Calls(*press.report), testing::Calls(replayView))
                    << press.button;
                changingPresses += press.ruledOut + press.placed != 0;
                before = after;
                return replay == after;
            };
            PressButtonsToTheEnd(board, replayPress, Searches::Fast, pressed);
        }
    }
    EXPECT_GT(changingPresses, 1000);
}

// A run with a set of buttons presses those of a round's in round order and
// no other, round after round, until a round changes nothing; with no button
// at all that is the first round.
TEST(PressButtonsToTheEnd, PressesOnlyTheButtonsOfItsSet) {
    for (const auto& [setName, pressed] : ReplaySets()) {
        SCOPED_TRACE(setName);
        std::vector<Button> expectedRound;
        for (const Button button : roundButtons) {
            if (pressed.Contains(button)) {
                expectedRound.push_back(button);
            }
        }
        Board board = testing::PartlySolved(testing::ReadPuzzles().at(1), 0);
        std::vector<std::vector<Button>> rounds;
        const SolveReport report = PressButtonsToTheEnd(
            board,
            [&](const PressRecord& press, const Board&) {
                if (static_cast<int>(rounds.size()) < press.round) {
                    rounds.emplace_back();
                }
                rounds.back().push_back(press.button);
                return true;
            },
            Searches::Fast, pressed);
        ASSERT_EQ(static_cast<int>(rounds.size()), report.rounds);
        for (const std::vector<Button>& round : rounds) {
            EXPECT_EQ(round, expectedRound);
        }
        for (const Button button : allButtons) {
            if (!pressed.Contains(button)) {
                EXPECT_EQ(report.ruledOut[NumberOf(button)] + report.placed[NumberOf(button)], 0)
                    << button;
            }
        }
    }

    Board board = testing::PartlySolved(testing::ReadPuzzles().at(1), 0);
    const Board start = board;
    int presses = 0;
    const SolveReport report = PressButtonsToTheEnd(
        board,
        [&](const PressRecord&, const Board&) {
            ++presses;
            return true;
        },
        Searches::Fast, ButtonSet{});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(report.rounds, 1);
    EXPECT_TRUE(board == start);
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
    for (const Button button : roundButtons) {
        credited += report.ruledOut[NumberOf(button)] + report.placed[NumberOf(button)];
    }
    EXPECT_GT(credited, 0);
    EXPECT_LT(presses, 20);
    EXPECT_NE(board.excluded, start.excluded);
}

}  // namespace
}  // namespace marvik
