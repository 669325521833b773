// Every strategy against every solution: on random puzzles with one solution
// (uniqueness strategies on) and with several (off), every finder is run on
// the states of the explained way (after the buttons, after strategy steps
// applied in a row without buttons, and with random candidates that no
// solution uses ruled out as if by the person), and no step may rule out a
// digit that some solution has in that cell, nor place a digit that not every
// solution has there. The flow's own step must be the simplest that fires.
//
// MARVIK_STRATEGY_PUZZLES sets the number of puzzles with one solution (100
// by default, 20 in the sanitizer build; a fifth as many with several, where
// a walk ends with every finder failing and the nested nets search longest),
// MARVIK_STRATEGY_SEED their seed; a failure prints the puzzle and the
// candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle_generator/Generator.h"
#include "puzzle_generator/Random.h"
#include "solution_path/ExplainedPath.h"
#include "strategies/Strategy.h"
#include "tests/strategies/StrategyChecks.h"
#include "tests/support/AllSolutions.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Sanitized.h"

namespace marvik {
namespace {

using strategies::Strategies;
using strategies::StrategyGrid;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

#ifdef MARVIK_SANITIZED
constexpr std::uint64_t defaultPuzzles = 20;
#else
constexpr std::uint64_t defaultPuzzles = 100;
#endif

const std::uint64_t baseSeed = EnvironmentNumber("MARVIK_STRATEGY_SEED", 20260704);
const std::uint64_t puzzleCount = EnvironmentNumber("MARVIK_STRATEGY_PUZZLES", defaultPuzzles);

std::string DigitsText(const ByteGrid& digits) {
    std::string text;
    for (const auto& row : digits) {
        for (const std::uint8_t d : row) {
            text += d == 0 ? '.' : static_cast<char>('0' + d);
        }
    }
    return text;
}

Board StartBoard(const ByteGrid& givens) {
    Board board;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (givens[r][c] != 0) {
                board.cellDigit[r][c] = givens[r][c];
                board.cellFilled[r][c] = 1;
                board.cellGiven[r][c] = 1;
            }
        }
    }
    board.inputMode = answerEntry;
    board.RefreshCandidates();
    return board;
}

struct CheckedRun {
    std::map<std::string, int> fired;  // steps checked, by strategy id
    int states = 0;
};

// Runs every finder on the board and checks each step against the solutions;
// returns the lowest score that fired (1000 when none did).
int CheckEveryFinder(const Board& board, const testing::AllSolutions& solutions, bool unique,
                     const std::string& where, CheckedRun& run) {
    const StrategyGrid grid = strategies::GridFromBoard(board);
    if (grid.emptyCells.Empty()) {
        return 1000;
    }
    ++run.states;
    int lowest = 1000;
    for (const auto& strategy : Strategies()) {
        if (strategy.NeedsUniqueSolution() && !unique) {
            continue;
        }
        const auto step = strategies::FindStep(strategy, grid);
        if (!step) {
            continue;
        }
        ++run.fired[std::string(strategy.id)];
        lowest = std::min(lowest, strategy.score);
        const std::string failure = testing::StepFault(grid, *step, solutions);
        EXPECT_EQ(failure, "") << where << "\n"
                               << strategy.id << ": " << step->text << "\n"
                               << testing::CandidateGrid(board);
    }
    return lowest;
}

// The start rounds' board with each candidate that no solution uses ruled
// out by the person with probability percent / 100.
Board WithPersonExclusions(const Board& start, const testing::AllSolutions& solutions,
                           puzzle_generator::SplitMix64& random, int percent) {
    Board board = start;
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        if (board.cellDigit[r][c] != 0) {
            continue;
        }
        for (int d = 1; d <= 9; ++d) {
            if ((solutions.possible[cell] & (1u << (d - 1))) == 0 &&
                board.excluded[d - 1][r][c] == 0 &&
                random.Below(100) < static_cast<std::uint64_t>(percent)) {
                board.excluded[d - 1][r][c] = 1;
                board.excludedByPerson[r][c] =
                    static_cast<std::int16_t>(board.excludedByPerson[r][c] | digitBit[d - 1]);
            }
        }
    }
    board.RebuildMasks();
    return board;
}

void CheckPuzzle(const ByteGrid& givens, bool unique, std::uint64_t seed, CheckedRun& run) {
    const testing::AllSolutions solutions = testing::FindAllSolutions(givens, 1000);
    ASSERT_TRUE(solutions.complete);
    ASSERT_EQ(solutions.count == 1, unique);
    const std::string where = "puzzle " + DigitsText(givens) + " seed " + std::to_string(seed);
    const Board start = StartBoard(givens);

    // The explained way: every state a strategy step is taken from.
    ExplainOptions options;
    options.uniqueSolutionShown = unique;
    Board before = start;
    int strategySteps = 0;
    const ExplainedEnd end = WalkExplainedPath(start, options, [&](ExplainedStep&& step) {
        if (auto* s = std::get_if<StrategyPathStep>(&step)) {
            const int lowest = CheckEveryFinder(before, solutions, unique,
                                                where + " step " + std::to_string(s->number), run);
            EXPECT_EQ(s->step.score, lowest) << where << ": " << s->step.text;
            before = s->after;
            ++strategySteps;
        } else {
            before = std::get<PathStep>(step).after;
        }
        return true;
    });
    EXPECT_FALSE(end.contradiction) << where;
    if (unique) {
        EXPECT_TRUE(end.solved) << where;
    }

    // Strategies alone from the start, each step applied in a row; every
    // third state is checked with every finder.
    Board board = start;
    for (int k = 0; k < 200; ++k) {
        const auto step = strategies::FindNextStrategyStep(board, {unique});
        if (!step) {
            break;
        }
        if (k % 3 == 0) {
            CheckEveryFinder(board, solutions, unique, where + " alone " + std::to_string(k), run);
        }
        strategies::ApplyStep(board, *step);
    }

    // The buttons' end state with random exclusions by the person.
    Board rounds = start;
    PressButtonsToTheEnd(rounds);
    rounds.RefreshCandidates();
    puzzle_generator::SplitMix64 random(seed);
    for (const int percent : {15, 40}) {
        CheckEveryFinder(WithPersonExclusions(rounds, solutions, random, percent), solutions,
                         unique, where + " person " + std::to_string(percent), run);
    }
}

// Givens of puzzle i: generated with one solution, of the levels the buttons
// do not finish more often than not.
puzzle_generator::GeneratedPuzzle PuzzleOf(std::uint64_t i) {
    puzzle_generator::PuzzleRequest request;
    request.level = i % 3 == 0 ? puzzle_generator::anyLevel : 6;
    request.symmetry =
        i % 2 == 0 ? puzzle_generator::Symmetry::HalfTurn : puzzle_generator::Symmetry::None;
    return *puzzle_generator::GeneratePuzzle(request, puzzle_generator::PuzzleSeed(baseSeed, i));
}

TEST(StrategyDifferential, EveryStepKeepsEverySolution) {
    CheckedRun run;
    for (std::uint64_t i = 0; i < puzzleCount; ++i) {
        const auto puzzle = PuzzleOf(i);
        CheckPuzzle(puzzle.givens, /*unique=*/true, baseSeed + i, run);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    std::ostringstream fired;
    for (const auto& [id, count] : run.fired) {
        fired << id << " " << count << "; ";
    }
    RecordProperty("fired", fired.str());
    std::printf("states %d; steps checked: %s\n", run.states, fired.str().c_str());
}

TEST(StrategyDifferential, EveryStepKeepsEverySolutionOfSeveral) {
    CheckedRun run;
    const std::uint64_t wanted = std::max<std::uint64_t>(1, puzzleCount / 5);
    std::uint64_t made = 0;
    for (std::uint64_t i = 0; made < wanted && i < 20 * wanted; ++i) {
        // Givens taken away from a puzzle of one solution until it has a few.
        const auto puzzle = PuzzleOf(1000000 + i);
        puzzle_generator::SplitMix64 random(baseSeed ^ (i * 7919));
        ByteGrid givens = puzzle.givens;
        for (int removed = 0; removed < 1 + static_cast<int>(i % 3);) {
            const int cell = static_cast<int>(random.Below(81));
            if (givens[cell / 9][cell % 9] != 0) {
                givens[cell / 9][cell % 9] = 0;
                ++removed;
            }
        }
        const testing::AllSolutions solutions = testing::FindAllSolutions(givens, 1000);
        if (!solutions.complete || solutions.count < 2) {
            continue;
        }
        ++made;
        CheckPuzzle(givens, /*unique=*/false, baseSeed + i, run);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_EQ(made, wanted);
    std::ostringstream fired;
    for (const auto& [id, count] : run.fired) {
        fired << id << " " << count << "; ";
    }
    RecordProperty("fired", fired.str());
    std::printf("states %d; steps checked: %s\n", run.states, fired.str().c_str());
}

}  // namespace
}  // namespace marvik
