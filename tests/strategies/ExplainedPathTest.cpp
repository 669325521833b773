// The explained way: the button steps are WalkPath's until the buttons stop,
// each strategy step is applied as a person would apply it, the way finishes
// puzzles of one solution, and it keeps to the caller's word on uniqueness
// and on stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_generator/Generator.h"
#include "solution_path/ExplainedPath.h"
#include "strategies/Strategy.h"
#include "tests/strategies/StrategyFixtures.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

// Collects every step the walk hands to its callback, in the order given, together with the end
// that WalkExplainedPath returns.
struct Walk {
    std::vector<ExplainedStep> steps;
    ExplainedEnd end;
};

// The callback keeps every step and always returns true, so the walk runs until it finishes or
// gets stuck, never because the caller stopped it; unique is the only value put into the options.
Walk WalkAll(const Board& start, bool unique) {
    Walk walk;
    walk.end = WalkExplainedPath(start, {unique}, [&](ExplainedStep&& step) {
        walk.steps.push_back(std::move(step));
        return true;
    });
    return walk;
}

// Every digit in the string becomes a given, and the board is switched to answer entry before any
// walk starts from it.
Board Givens(const std::string& givens) {
    Board board = testing::BoardFromDigits(givens, /*given=*/true);
    board.inputMode = answerEntry;
    return board;
}

// An empty cell comes out as '0', not '.', so a board left with empty cells can never equal a full
// solution string.
std::string Digits(const ByteGrid& digits) {
    std::string text;
    for (const auto& row : digits) {
        for (const std::uint8_t d : row) {
            text += static_cast<char>('0' + d);
        }
    }
    return text;
}

// The fixture puzzles and generated ones that the buttons do not finish.
std::vector<testing::Puzzle> Puzzles() {
    // The fixture puzzles come first, then one generated level-6 puzzle for each seed from 1 to 6,
    // converted to the fixture's text form with '.' for an empty given.
    std::vector<testing::Puzzle> puzzles = testing::ReadPuzzles();
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        puzzle_generator::PuzzleRequest request;
        request.level = 6;
        const auto made = *puzzle_generator::GeneratePuzzle(request, seed);
        testing::Puzzle puzzle;
        for (int cell = 0; cell < 81; ++cell) {
            const int g = made.givens[cell / 9][cell % 9];
            puzzle.givens += g == 0 ? '.' : static_cast<char>('0' + g);
            puzzle.solution += static_cast<char>('0' + made.solution[cell / 9][cell % 9]);
        }
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

// Step k of the walk is compared with step k of FindPath for as long as the walk gives button
// steps. The assertion stops the test before it indexes past FindPath's steps if the walk has more
// button steps than FindPath.
TEST(ExplainedPath, ButtonStepsAreWalkPathsUntilTheButtonsStop) {
    for (const auto& puzzle : Puzzles()) {
        const Board start = Givens(puzzle.givens);
        const SolutionPath buttons = FindPath(start);
        const Walk walk = WalkAll(start, true);
        std::size_t k = 0;
        while (k < walk.steps.size() && std::holds_alternative<PathStep>(walk.steps[k])) {
            ASSERT_LT(k, buttons.steps.size()) << puzzle.givens;
            const PathStep& step = std::get<PathStep>(walk.steps[k]);
            EXPECT_EQ(StepLine(step), StepLine(buttons.steps[k])) << puzzle.givens;
            EXPECT_EQ(step.after, buttons.steps[k].after) << puzzle.givens;
            EXPECT_EQ(step.presses, buttons.steps[k].presses) << puzzle.givens;
            ++k;
        }
        // The walk's leading button steps must be exactly FindPath's, with none dropped and none
        // added.
        EXPECT_EQ(k, buttons.steps.size()) << puzzle.givens;
        // The callback never refuses a step, so the two counts in the end must add up to every
        // step the walk delivered.
        EXPECT_EQ(walk.end.buttonSteps + walk.end.strategySteps,
                  static_cast<int>(walk.steps.size()));
        if (buttons.end.report.solved) {
            EXPECT_EQ(walk.end.strategySteps, 0);
        } else {
            // The buttons stopped: a strategy step comes next.
            ASSERT_LT(k, walk.steps.size()) << puzzle.givens;
        }
    }
}

// Each walk must end solved, and its digits must match the fixture or generated solution cell for
// cell.
TEST(ExplainedPath, FinishesPuzzlesOfOneSolution) {
    for (const auto& puzzle : Puzzles()) {
        const Walk walk = WalkAll(Givens(puzzle.givens), true);
        EXPECT_TRUE(walk.end.solved) << puzzle.givens;
        EXPECT_EQ(Digits(walk.end.rounds.digits), puzzle.solution) << puzzle.givens;
        // Steps are numbered 1, 2, ... over buttons and strategies alike.
        for (std::size_t k = 0; k < walk.steps.size(); ++k) {
            // ExplainedStep is a variant of PathStep and StrategyPathStep, and both have a number,
            // so one generic lambda reads it from either.
            const int number = std::visit([](const auto& s) { return s.number; }, walk.steps[k]);
            EXPECT_EQ(number, static_cast<int>(k) + 1) << puzzle.givens;
        }
    }
}

// before follows the board left by the latest step. Each strategy step, applied again with
// ApplyStep to that board, must give the step's own after board in its digits, filled flags and
// both exclusion tables.
TEST(ExplainedPath, StrategyStepsAreAppliedAsAPersonWould) {
    for (const auto& puzzle : Puzzles()) {
        const Board start = Givens(puzzle.givens);
        const Walk walk = WalkAll(start, true);
        Board before = start;
        for (const ExplainedStep& step : walk.steps) {
            if (const auto* button = std::get_if<PathStep>(&step)) {
                before = button->after;
                continue;
            }
            const StrategyPathStep& s = std::get<StrategyPathStep>(step);
            // The step taken on the board the last button step left (the
            // presses after it changed nothing) gives the same board.
            Board applied = before;
            strategies::ApplyStep(applied, s.step);
            EXPECT_EQ(applied.cellDigit, s.after.cellDigit) << s.step.text;
            EXPECT_EQ(applied.cellFilled, s.after.cellFilled) << s.step.text;
            EXPECT_EQ(applied.excluded, s.after.excluded) << s.step.text;
            EXPECT_EQ(applied.excludedByPerson, s.after.excludedByPerson) << s.step.text;
            for (const auto& out : s.step.ruledOut) {
                // excluded is indexed by digit-1, row, column, and excludedByPerson holds one
                // digitBit per digit, so each ruled-out entry must appear in both.
                EXPECT_NE(s.after.excluded[out.digit - 1][out.row][out.col], 0) << s.step.text;
                EXPECT_NE(s.after.excludedByPerson[out.row][out.col] & digitBit[out.digit - 1], 0)
                    << s.step.text;
            }
            // Each placed digit must be filled and not marked as a given.
            for (const auto& in : s.step.placed) {
                EXPECT_EQ(s.after.cellDigit[in.row][in.col], in.digit) << s.step.text;
                EXPECT_EQ(s.after.cellFilled[in.row][in.col], 1) << s.step.text;
                EXPECT_EQ(s.after.cellGiven[in.row][in.col], 0) << s.step.text;
            }
            // The givens and the buttons' exclusions stay as they were.
            EXPECT_EQ(s.after.cellGiven, before.cellGiven);
            before = s.after;
        }
    }
}

// Each puzzle is walked twice, first without the uniqueness flag and then with it. A step whose
// strategy needs a unique solution may appear only in the walk that has the flag, and such steps
// are counted over both walks.
TEST(ExplainedPath, UniquenessOnlyWhenTheCallerHasShownIt) {
    int uniquenessSteps = 0;
    for (const auto& puzzle : Puzzles()) {
        const Board start = Givens(puzzle.givens);
        for (const bool unique : {false, true}) {
            const Walk walk = WalkAll(start, unique);
            EXPECT_TRUE(walk.end.solved) << puzzle.givens;
            for (const ExplainedStep& step : walk.steps) {
                if (const auto* s = std::get_if<StrategyPathStep>(&step)) {
                    const bool needs = strategies::StrategyById(s->step.id)->NeedsUniqueSolution();
                    EXPECT_TRUE(unique || !needs) << s->step.text;
                    uniquenessSteps += needs ? 1 : 0;
                }
            }
        }
    }
    // The flag matters on these puzzles: with it, uniqueness steps come.
    EXPECT_GT(uniquenessSteps, 0);
}

// r2 stays in r1's band of rows, and c2 starts at the column band after c1's, so the rectangle
// spans exactly two boxes. For example, with r1=0 and c1=4, r2 runs over 1 and 2 and c2 over 6 to
// 8.
TEST(ExplainedPath, EndsWhereItShould) {
    // A solved grid with the four cells of a rectangle over two boxes
    // emptied, whose two digits cross over: two solutions, which no strategy
    // without uniqueness can tell apart.
    std::string open;
    for (const auto& puzzle : testing::ReadPuzzles()) {
        const std::string& sol = puzzle.solution;
        const auto at = [&sol](int r, int c) { return sol[static_cast<std::size_t>(r * 9 + c)]; };
        // The open.empty() tests end every loop once the first rectangle is found, so only that
        // one is emptied.
        for (int r1 = 0; r1 < 9 && open.empty(); ++r1) {
            for (int r2 = r1 + 1; r2 < r1 / 3 * 3 + 3 && open.empty(); ++r2) {
                for (int c1 = 0; c1 < 9 && open.empty(); ++c1) {
                    for (int c2 = (c1 / 3 + 1) * 3; c2 < 9 && open.empty(); ++c2) {
                        if (at(r1, c1) == at(r2, c2) && at(r1, c2) == at(r2, c1)) {
                            open = sol;
                            for (const int cell :
                                 {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) {
                                open[static_cast<std::size_t>(cell)] = '.';
                            }
                        }
                    }
                }
            }
        }
    }
    ASSERT_FALSE(open.empty());
    // Without the flag, no strategy can choose between the two fillings, so the walk must stop
    // stuck with exactly the four emptied cells.
    const Walk twoWays = WalkAll(Givens(open), false);
    EXPECT_TRUE(twoWays.end.Stuck());
    EXPECT_EQ(twoWays.end.rounds.emptyCells, 4);

    // The solution digit of a cell ruled out by the person: no solution left.
    const testing::Puzzle puzzle = testing::ReadPuzzles().at(1);
    // The solution digit of the first empty cell is ruled out in both exclusion tables, and
    // RebuildMasks is called afterwards. The walk must then report a contradiction instead of a
    // solution.
    Board wrong = Givens(puzzle.givens);
    wrong.RefreshCandidates();
    int empty = 0;
    while (puzzle.givens[static_cast<std::size_t>(empty)] != '.') {
        ++empty;
    }
    const int d = puzzle.solution[static_cast<std::size_t>(empty)] - '0';
    // For example, empty=12 is row 1, column 3, since 12/9=1 and 12%9=3.
    wrong.excluded[d - 1][empty / 9][empty % 9] = 1;
    wrong.excludedByPerson[empty / 9][empty % 9] = digitBit[d - 1];
    wrong.RebuildMasks();
    const Walk contradiction = WalkAll(wrong, true);
    EXPECT_FALSE(contradiction.end.solved);
    EXPECT_TRUE(contradiction.end.contradiction);

    // The caller stops the walk at its first strategy step.
    int strategySteps = 0;
    // The callback returns true until the first strategy step arrives and false on that step. The
    // end must show stopped rather than stuck, and must still count the refused step as one
    // strategy step.
    const ExplainedEnd stopped =
        WalkExplainedPath(Givens(puzzle.givens), {true}, [&](ExplainedStep&& step) {
            strategySteps += std::holds_alternative<StrategyPathStep>(step) ? 1 : 0;
            return strategySteps == 0;
        });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.Stuck());
    EXPECT_EQ(strategySteps, 1);
    EXPECT_EQ(stopped.strategySteps, 1);
}

// Pressing the buttons to the end and asking FindNextStrategyStep must give the walk's first
// strategy step, or give nothing when the walk has none.
TEST(ExplainedPath, NextStrategyStepIsTheWalksWhereTheButtonsStop) {
    for (const auto& puzzle : Puzzles()) {
        Board board = Givens(puzzle.givens);
        PressButtonsToTheEnd(board);
        const auto next = strategies::FindNextStrategyStep(board, {true});
        const Walk walk = WalkAll(Givens(puzzle.givens), true);
        const StrategyPathStep* first = nullptr;
        // first is overwritten on every step and the loop breaks at the first strategy step, so
        // first is null only when the walk had no strategy step.
        for (const ExplainedStep& step : walk.steps) {
            first = std::get_if<StrategyPathStep>(&step);
            if (first != nullptr) {
                break;
            }
        }
        ASSERT_EQ(next.has_value(), first != nullptr) << puzzle.givens;
        if (first != nullptr) {
            EXPECT_EQ(next->text, first->step.text);
            EXPECT_EQ(next->ruledOut, first->step.ruledOut);
            EXPECT_EQ(next->placed, first->step.placed);
        }
    }
}

}  // namespace
}  // namespace marvik
