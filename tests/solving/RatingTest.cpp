// Levels by marvik's buttons: puzzles of every level, puzzles without one
// solution, the carrying on from level to level against each level's buttons
// pressed from the start, and the rating's board against the one marvik-solve
// enters.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/Candidates.h"
#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/Generator.h"
#include "solving/ButtonRounds.h"
#include "solving/Rating.h"
#include "tests/support/Puzzles.h"
#include "tests/support/Sanitized.h"

namespace marvik {
namespace {

puzzle_files::DigitGrid Digits(const std::string& cells) {
    puzzle_files::DigitGrid grid{};
    for (int i = 0; i < 81; ++i) {
        const char ch = cells.at(static_cast<std::size_t>(i));
        grid[i / 9][i % 9] = ch >= '1' && ch <= '9' ? static_cast<std::uint8_t>(ch - '0') : 0;
    }
    return grid;
}

std::string Line(const puzzle_files::DigitGrid& grid) {
    std::string line;
    for (const auto& row : grid) {
        for (const std::uint8_t d : row) {
            line += d == 0 ? '.' : static_cast<char>('0' + d);
        }
    }
    return line;
}

// The first level whose buttons, pressed from the start, finish the givens.
int LevelFromTheStart(const puzzle_files::DigitGrid& givens) {
    for (int level = lowestLevel; level <= highestButtonLevel; ++level) {
        if (LevelFinishes(givens, level)) {
            return level;
        }
    }
    return highestLevel;
}

TEST(Levels, GrowUpToEveryRoundButtonButTheQuints) {
    std::set<std::string_view> names;
    for (int n = lowestLevel; n <= highestLevel; ++n) {
        const Level& level = levels[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(level.number, n);
        EXPECT_EQ(LevelName(n), level.name);
        EXPECT_FALSE(level.name.empty());
        names.insert(level.name);
        if (n > lowestLevel) {
            const ButtonSet before = levels[static_cast<std::size_t>(n - 2)].buttons;
            EXPECT_TRUE((before - level.buttons).Empty()) << n;
        }
        EXPECT_TRUE((level.buttons - allRoundButtons).Empty()) << n;
    }
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(levels[0].buttons, (ButtonSet{Button::FillSingles, Button::FillBoxHiddenSingles}));
    // "横5" and "縦5" are out of sight in the window.
    EXPECT_EQ(levels[4].buttons,
              (allRoundButtons - ButtonSet{Button::RowNakedQuints, Button::ColumnNakedQuints}));
    EXPECT_EQ(levels[5].buttons, levels[4].buttons);
    EXPECT_EQ(LevelName(0), "");
    EXPECT_EQ(LevelName(7), "");
}

// Each puzzle's level, and what it means with each level's buttons pressed
// from the start: those of the level finish the puzzle with its one solution,
// those of the level before do not.
TEST(RatePuzzle, RatesPuzzlesOfEveryLevel) {
    using Case = testing::LevelPuzzle;
    const std::vector<Case> cases = testing::LevelPuzzles();
    std::set<int> seen;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const puzzle_files::DigitGrid givens = Digits(test.givens);
        const Rating rating = RatePuzzle(givens);
        EXPECT_EQ(rating.solutions, 1);
        EXPECT_TRUE(rating.HasLevel());
        EXPECT_EQ(rating.level, test.level);
        seen.insert(rating.level);
        if (test.level <= highestButtonLevel) {
            Board board = BoardFromGivens(givens);
            EXPECT_TRUE(
                PressButtonsToTheEnd(board, {}, Searches::Fast,
                                     levels[static_cast<std::size_t>(test.level - 1)].buttons)
                    .solved);
            EXPECT_EQ(exact_solver::ToGrid(board.cellDigit),
                      exact_solver::CountSolutions(givens).first);
        } else {
            EXPECT_FALSE(LevelFinishes(givens, highestButtonLevel));
        }
        if (test.level > lowestLevel) {
            EXPECT_FALSE(LevelFinishes(givens, test.level - 1));
        }
    }
    EXPECT_EQ(seen.size(), 6u);

    Board board = BoardFromGivens(Digits(cases[3].givens));
    const SolveReport everyButton = PressButtonsToTheEnd(board);
    EXPECT_TRUE(everyButton.solved);
    EXPECT_GT(everyButton.ruledOut[NumberOf(Button::RowNakedQuints)] +
                  everyButton.ruledOut[NumberOf(Button::ColumnNakedQuints)],
              0);
}

// Cells a and b of the solution, in two rows and two columns that meet in
// exactly two boxes, whose digits swap across the rectangle: without them
// the other 77 cells have the solution and the one with the pairs swapped.
std::string WithoutASwappableRectangle(std::string solution) {
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    const auto at = [&](int r, int c) -> char& {
                        return solution[static_cast<std::size_t>(9 * r + c)];
                    };
                    const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    if (twoBoxes && at(r1, c1) == at(r2, c2) && at(r1, c2) == at(r2, c1)) {
                        at(r1, c1) = at(r1, c2) = at(r2, c1) = at(r2, c2) = '.';
                        return solution;
                    }
                }
            }
        }
    }
    return "";
}

TEST(RatePuzzle, GivesNoLevelWithoutExactlyOneSolution) {
    const testing::Puzzle fixture = testing::ReadPuzzles().at(0);
    struct Case {
        std::string name;
        std::string givens;
        int solutions;
    };
    const std::vector<Case> cases = {
        {"empty", std::string(81, '.'), 2},
        {"a swappable rectangle left open", WithoutASwappableRectangle(fixture.solution), 2},
        {"fixture without a given", "." + fixture.givens.substr(1), 2},
        {"two fives in the first row", "55" + std::string(79, '.'), 0},
        // (0,8) sees 1 to 8 in its row and 9 in its column.
        {"no digit for a cell",
         "12345678."
         "........."
         "........9" +
             std::string(54, '.'),
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_EQ(test.givens.size(), 81u);
        const puzzle_files::DigitGrid givens = Digits(test.givens);
        const Rating rating = RatePuzzle(givens);
        EXPECT_EQ(rating.solutions, test.solutions);
        EXPECT_FALSE(rating.HasLevel());
        EXPECT_EQ(rating.level, 0);
        if (test.solutions == 2) {
            // The buttons finish no puzzle with several solutions.
            EXPECT_FALSE(LevelFinishes(givens, highestButtonLevel));
        }
    }

    // Values above 9 are empty cells to the rating, as to the board.
    puzzle_files::DigitGrid givens = Digits(fixture.givens);
    const Rating withEmptyCells = RatePuzzle(givens);
    for (auto& row : givens) {
        std::replace(row.begin(), row.end(), std::uint8_t{0}, std::uint8_t{200});
    }
    const Rating withOtherValues = RatePuzzle(givens);
    EXPECT_EQ(withOtherValues.solutions, 1);
    EXPECT_EQ(withOtherValues.level, withEmptyCells.level);
}

// Puzzles of every level and symmetry, and easier ones: the minimal puzzles
// of the generator with a few cells of the solution put back.
std::vector<puzzle_files::DigitGrid> ManyPuzzles() {
#ifdef MARVIK_SANITIZED
    const std::size_t perSymmetry = 60;
#else
    const std::size_t perSymmetry = 600;
#endif
    std::vector<puzzle_files::DigitGrid> puzzles;
    std::mt19937_64 random(2028);
    for (const puzzle_generator::Symmetry symmetry : puzzle_generator::allSymmetries) {
        const puzzle_generator::PuzzleRequest request{puzzle_generator::anyLevel, symmetry};
        for (const auto& made :
             puzzle_generator::GeneratePuzzles(request, 28, perSymmetry, /*threads=*/2)) {
            puzzles.push_back(made.givens);
            puzzle_files::DigitGrid easier = made.givens;
            for (int k = 0; k < 4; ++k) {
                const auto cell = random() % 81;
                easier[cell / 9][cell % 9] = made.solution[cell / 9][cell % 9];
            }
            puzzles.push_back(easier);
        }
    }
    for (const int level : {2, 3, 4, 5}) {
        const puzzle_generator::PuzzleRequest request{level, puzzle_generator::Symmetry::None};
        for (const auto& made :
             puzzle_generator::GeneratePuzzles(request, 29, level == 4 ? 4 : 20, /*threads=*/2)) {
            puzzles.push_back(made.givens);
        }
    }
    return puzzles;
}

// The rating carries on from the board the level before left; the level must
// be the one that pressing each level's buttons from the start gives. Stopped
// at a lower level, it says "above" for the levels above.
TEST(ButtonLevel, CarryingOnGivesTheLevelOfEachLevelsButtonsFromTheStart) {
    std::vector<int> perLevel(7);
    for (const puzzle_files::DigitGrid& givens : ManyPuzzles()) {
        const int level = ButtonLevel(givens);
        ASSERT_EQ(level, LevelFromTheStart(givens)) << Line(givens);
        ++perLevel[static_cast<std::size_t>(level)];
        for (int highest = lowestLevel; highest < highestButtonLevel; ++highest) {
            EXPECT_EQ(ButtonLevel(givens, highest), std::min(level, highest + 1))
                << Line(givens) << " up to " << highest;
        }
    }
    for (int level = lowestLevel; level <= highestLevel; ++level) {
        EXPECT_GT(perLevel[static_cast<std::size_t>(level)], 0) << level;
    }
}

// A board of givens alone rates as its givens do; a board keeps to the
// candidates its cube leaves: with one cell's solution digit ruled out it has
// no solution left, and no level.
TEST(RateBoard, RatesTheBoardWithTheCandidatesItLeaves) {
    for (const testing::LevelPuzzle& test : testing::LevelPuzzles()) {
        SCOPED_TRACE(test.name);
        const puzzle_files::DigitGrid givens = Digits(test.givens);
        Board board = BoardFromGivens(givens);
        const Rating rating = RateBoard(board);
        EXPECT_EQ(rating.solutions, 1);
        EXPECT_EQ(rating.level, test.level);
        const exact_solver::Grid solution = exact_solver::CountSolutions(givens).first;
        const auto empty = std::find(test.givens.begin(), test.givens.end(), '.');
        ASSERT_NE(empty, test.givens.end());
        const auto cell = static_cast<int>(empty - test.givens.begin());
        board.PropagatePlacements();
        ruleOut(board, solution[static_cast<std::size_t>(cell)], cell / 9, cell % 9);
        board.RebuildMasks();
        const Rating ruledOut = RateBoard(board);
        EXPECT_EQ(ruledOut.solutions, 0);
        EXPECT_FALSE(ruledOut.HasLevel());
    }
    for (const std::string& noLevel : {std::string(81, '.'), "55" + std::string(79, '.'),
                                       "." + testing::ReadPuzzles().at(0).givens.substr(1)}) {
        SCOPED_TRACE(noLevel);
        const Rating rating = RateBoard(BoardFromGivens(Digits(noLevel)));
        EXPECT_EQ(rating.solutions, RatePuzzle(Digits(noLevel)).solutions);
        EXPECT_FALSE(rating.HasLevel());
    }
}

// The rating's board is the one marvik-solve presses: the givens entered with
// the window's placement code in problem entry, then answer entry.
TEST(BoardFromGivens, PressesAsTheBoardOfTheWindowsEntry) {
    for (const testing::Puzzle& puzzle : testing::ReadPuzzles()) {
        SCOPED_TRACE(puzzle.givens);
        Board entered = testing::PartlySolved(puzzle, 0);
        Board board = BoardFromGivens(Digits(puzzle.givens));
        EXPECT_EQ(board.inputMode, entered.inputMode);
        EXPECT_EQ(board.cellGiven, entered.cellGiven);
        const SolveReport enteredReport = PressButtonsToTheEnd(entered);
        const SolveReport report = PressButtonsToTheEnd(board);
        EXPECT_EQ(report.rounds, enteredReport.rounds);
        EXPECT_EQ(report.ruledOut, enteredReport.ruledOut);
        EXPECT_EQ(report.placed, enteredReport.placed);
        EXPECT_EQ(board.cellDigit, entered.cellDigit);
        EXPECT_EQ(board.excluded, entered.excluded);
    }
}

}  // namespace
}  // namespace marvik
