// The solution path: its lines on boards whose way is known, its steps
// replayed through the window's own presses and added up against the button
// rounds on the real puzzles, and the notation of what a press changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/PressReport.h"
#include "solution_path/SolutionPath.h"
#include "solving/PressEffect.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

// The solution of the first fixture puzzle with the cells named emptied.
Board SolutionWithout(std::initializer_list<int> cells) {
    std::string digits = testing::ReadPuzzles().at(0).solution;
    for (const int cell : cells) {
        digits[static_cast<std::size_t>(cell)] = '.';
    }
    return testing::BoardFromDigits(digits, /*given=*/true);
}

// The given rows, then empty rows down to the bottom of the board.
Board TopRows(const std::string& rows) {
    std::string digits;
    for (const char ch : rows) {
        if (ch != ' ') {
            digits += ch;
        }
    }
    return testing::BoardFromDigits(digits + std::string(81 - digits.size(), '.'), true);
}

int EmptyCells(const ByteGrid& digits) {
    int empty = 0;
    for (const auto& row : digits) {
        for (const std::uint8_t digit : row) {
            empty += digit == 0 ? 1 : 0;
        }
    }
    return empty;
}

TEST(SolutionPath, LinesOnBoardsWhoseWayIsKnown) {
    const std::string notFurther = "ここから先はボタンでは進めません（残り ";
    const struct {
        const char* name;
        Board start;
        // The path's first lines; the end line follows them unless more
        // steps come first.
        std::vector<std::string> lines;
        std::string end;
    } cases[] = {
        {"solved", SolutionWithout({}), {}, "完成"},
        {"one cell left", SolutionWithout({0}), {"1. *（シングルを埋める） r1c1 = 5"}, "完成"},
        // Both are singles of the same refresh: one press fills them.
        {"two cells left",
         SolutionWithout({0, 80}),
         {"1. *（シングルを埋める） r1c1 = 5、r9c9 = 7"},
         "完成"},
        // Digit 4 of the top-left box only in its top row: 複合1 rules it out
        // of the rest of that row. Nothing is placed, so nothing else moves.
        {"pointing pair",
         testing::BoardFromCandidates(testing::DigitLayer(4,
                                                          ".x. ... ... "
                                                          "xxx ... ... "
                                                          "xxx ... ... ")),
         {"1. 複合1（ボックスの候補が一列に並ぶとき） r1c4 r1c5 r1c6 r1c7 r1c8 r1c9: 4 を除外"},
         ""},
        // r1c9 sees 1 to 8 in its row and 9 in its column. 9 of the top-left
        // box is left in its middle row, so 複合1 rules it out of the rest of
        // that row outside the top-right box, which holds 9; no button fills
        // a cell.
        {"no candidate left",
         TopRows("1 2 3 4 5 6 7 8 ."
                 ". . . . . . . . ."
                 ". . . . . . . . 9"),
         {"1. 複合1（ボックスの候補が一列に並ぶとき） r2c4 r2c5 r2c6: 9 を除外"},
         notFurther + "72 マス、矛盾あり）"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::string> lines = PathLines(FindPath(test.start));
        ASSERT_GE(lines.size(), test.lines.size() + 1);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + test.lines.size()),
                  test.lines);
        if (!test.end.empty()) {
            EXPECT_EQ(lines.size(), test.lines.size() + 1);
            EXPECT_EQ(lines.back(), test.end);
        }
    }
}

// (r1c1) and (r2c2) both have 5 as their only candidate: "*" places 5 twice
// in the top-left box and the duplicate message shows. The step says so, and
// the end counts the cells the rounds leave empty.
TEST(SolutionPath, DuplicatesAndContradictionsShowInTheStepAndTheEnd) {
    const Board start = TopRows(
        ". 1 2 3 4 6 7 8 9"
        "6 . 7 8 9 1 2 3 4");
    const SolutionPath path = FindPath(start);
    ASSERT_FALSE(path.steps.empty());
    const auto twice = std::find_if(path.steps.begin(), path.steps.end(),
                                    [](const PathStep& step) { return step.duplicateShown; });
    ASSERT_NE(twice, path.steps.end());
    EXPECT_EQ(twice->button, Button::FillSingles);
    EXPECT_EQ(twice->effect.filled[0][0], 5);
    EXPECT_EQ(twice->effect.filled[1][1], 5);
    EXPECT_TRUE(StepLine(*twice).ends_with("（重複）")) << StepLine(*twice);

    Board rounds = start;
    const SolveReport report = PressButtonsToTheEnd(rounds);
    ASSERT_TRUE(report.duplicateShown && report.emptyCellWithoutCandidate);
    EXPECT_EQ(EndLine(path.end), "ここから先はボタンでは進めません（残り " +
                                     std::to_string(EmptyCells(rounds.cellDigit)) +
                                     " マス、重複あり、矛盾あり）");
}

// Every step's presses, made one by one with the window's own press on the
// board the step before left, leave the step's board exactly, and the last
// of them rules out or fills what the step says; the steps add up to what
// the rounds count for each button, and the end is where the rounds end.
TEST(SolutionPath, StepsAreTheWindowsPressesAndAddUpToTheRounds) {
    const std::vector<testing::Puzzle> puzzles = testing::ReadPuzzles();
    int steps = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        for (const int answered : {0, 3}) {
            SCOPED_TRACE("puzzle " + std::to_string(i + 1) + " every " + std::to_string(answered) +
                         "th cell answered");
            const Board start = testing::PartlySolved(puzzles[i], answered);
            const SolutionPath path = FindPath(start);
            Board replay = start;
            PressReport view;
            std::array<int, buttonNumberEnd> ruledOut{};
            std::array<int, buttonNumberEnd> placed{};
            for (std::size_t k = 0; k < path.steps.size(); ++k) {
                const PathStep& step = path.steps[k];
                EXPECT_EQ(step.number, static_cast<int>(k) + 1);
                ASSERT_FALSE(step.presses.empty());
                EXPECT_EQ(step.presses.back(), step.button);
                PressEffect effect;
                for (const Button button : step.presses) {
                    effect = PressButton(replay, button, view);
                }
                EXPECT_TRUE(replay == step.after) << "step " << step.number;
                EXPECT_EQ(effect.ruledOut, step.effect.ruledOut) << "step " << step.number;
                EXPECT_EQ(effect.filled, step.effect.filled) << "step " << step.number;
                EXPECT_TRUE(effect.Changed()) << "step " << step.number;
                ruledOut[NumberOf(step.button)] += effect.RuledOutCount();
                placed[NumberOf(step.button)] += effect.FilledCount();
            }
            Board rounds = start;
            const SolveReport report = PressButtonsToTheEnd(rounds);
            EXPECT_EQ(ruledOut, report.ruledOut);
            EXPECT_EQ(placed, report.placed);
            EXPECT_EQ(path.end.report.rounds, report.rounds);
            EXPECT_EQ(path.end.report.solved, report.solved);
            EXPECT_EQ(path.end.digits, rounds.cellDigit);
            EXPECT_EQ(replay.cellDigit, rounds.cellDigit);
            EXPECT_EQ(EndLine(path.end),
                      report.solved ? "完成"
                                    : "ここから先はボタンでは進めません（残り " +
                                          std::to_string(EmptyCells(rounds.cellDigit)) + " マス）");
            steps += static_cast<int>(path.steps.size());
        }
    }
    EXPECT_GT(steps, 100);
}

TEST(SolutionPath, WalkEndsWhereTheCallerSays) {
    const Board start = testing::PartlySolved(testing::ReadPuzzles().at(0), 0);
    const SolutionPath whole = FindPath(start);
    ASSERT_GT(whole.steps.size(), 2u);
    std::vector<std::string> lines;
    const PathEnd end = WalkPath(start, [&](PathStep&& step) {
        lines.push_back(StepLine(step));
        return lines.size() < 2;
    });
    EXPECT_TRUE(end.report.stopped);
    EXPECT_FALSE(whole.end.report.stopped);
    EXPECT_EQ(lines,
              (std::vector<std::string>{StepLine(whole.steps[0]), StepLine(whole.steps[1])}));
}

PressEffect RuledOut(std::initializer_list<std::pair<int, std::uint16_t>> cells) {
    PressEffect effect;
    for (const auto& [cell, digits] : cells) {
        effect.ruledOut[cell / 9][cell % 9] = digits;
    }
    return effect;
}

TEST(SolutionPath, ChangesNameCellsByRowAndColumnAndGroupCellsLosingTheSameDigits) {
    PressEffect fill;
    fill.filled[1][4] = 7;
    fill.filled[2][0] = 4;
    fill.filled[8][8] = 1;
    const struct {
        const char* name;
        PressEffect effect;
        std::string text;
    } cases[] = {
        {"fills in reading order", fill, "r2c5 = 7、r3c1 = 4、r9c9 = 1"},
        {"one cell", RuledOut({{0, 0b100}}), "r1c1: 3 を除外"},
        {"same digits together", RuledOut({{27, 0b100000100}, {33, 0b100000100}}),
         "r4c1 r4c7: 3 9 を除外"},
        // Groups in the order of their first cells; a later cell joins its
        // group wherever it lies.
        {"groups by first cell", RuledOut({{8, 0b10}, {9, 0b100}, {20, 0b10}, {40, 0b100000}}),
         "r1c9 r3c3: 2 を除外、r2c1: 3 を除外、r5c5: 6 を除外"},
        {"a subset is a group of its own", RuledOut({{0, 0b11}, {1, 0b1}}),
         "r1c1: 1 2 を除外、r1c2: 1 を除外"},
        {"nothing", PressEffect{}, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ChangeText(test.effect), test.text);
    }
}

}  // namespace
}  // namespace marvik
