// The generator's quick logic against the buttons' rating, and its
// one-solution test against the exact solver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/Emptying.h"
#include "puzzle_generator/Generator.h"
#include "puzzle_generator/LevelLogic.h"
#include "puzzle_generator/Random.h"
#include "puzzle_generator/Symmetry.h"
#include "solving/Rating.h"
#include "tests/support/Sanitized.h"

namespace puzzle_generator {
namespace {

using exact_solver::Grid;

Grid GridFromLine(const std::string& line) {
    Grid grid{};
    for (int cell = 0; cell < 81; ++cell) {
        grid[cell] = line[cell] == '.' ? 0 : static_cast<std::uint8_t>(line[cell] - '0');
    }
    return grid;
}

int ButtonLevelOf(const Grid& givens) {
    return marvik::ButtonLevel(exact_solver::ToDigitGrid(givens));
}

// Generated puzzles of every level and, for each, every puzzle one orbit
// away (an orbit given back or emptied: these have one solution, several, a
// lower level or a higher one): the quick logic finds the level the buttons
// find, 6 where they finish nothing.
TEST(LogicLevel, IsTheButtonsLevelOnGeneratedPuzzlesAndTheirNeighbours) {
#ifdef MARVIK_SANITIZED
    const std::size_t perLevel = 1;
#else
    const std::size_t perLevel = 3;
#endif
    std::array<int, 7> levelsMet{};
    for (const Symmetry symmetry : {Symmetry::HalfTurn, Symmetry::None}) {
        for (int level = marvik::lowestLevel; level <= marvik::highestLevel; ++level) {
            // The search for levels 3 to 5 rests on the quick logic: with
            // the logic wrong it might find nothing, so the attempts are
            // bounded.
            const std::vector<GeneratedPuzzle> made = GeneratePuzzles(
                {level, symmetry, 100000}, 40 + static_cast<std::uint64_t>(level), perLevel, 2);
            ASSERT_EQ(made.size(), perLevel) << SymmetryName(symmetry) << " level " << level;
            for (const GeneratedPuzzle& puzzle : made) {
                const GeneratedPuzzle& made = puzzle;
                const Grid givens = exact_solver::ToGrid(made.givens);
                const Grid solution = exact_solver::ToGrid(made.solution);
                std::vector<Grid> puzzles{givens};
                for (const Orbit& orbit : Orbits(symmetry)) {
                    Grid neighbour = givens;
                    SetOrbit(neighbour, orbit, givens[orbit.cells[0]] != 0 ? Grid{} : solution);
                    puzzles.push_back(neighbour);
                }
                for (const Grid& puzzle : puzzles) {
                    const int expected = ButtonLevelOf(puzzle);
                    ++levelsMet[static_cast<std::size_t>(expected)];
                    ASSERT_EQ(LogicLevel(puzzle, highestLogicLevel), expected)
                        << SymmetryName(symmetry) << " level " << level << ": "
                        << exact_solver::CountSolutions(puzzle, 2).count << " solutions";
                }
            }
        }
    }
    for (int level = marvik::lowestLevel; level <= marvik::highestLevel; ++level) {
        EXPECT_GT(levelsMet[static_cast<std::size_t>(level)], 0) << level;
    }
}

Grid Transposed(const Grid& grid) {
    Grid transposed{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            transposed[9 * c + r] = grid[9 * r + c];
        }
    }
    return transposed;
}

// Puzzles whose level rests on one family of the quick logic, some of which
// seldom decide among generated puzzles; each also mirrored on the diagonal,
// which swaps the row and column forms.
TEST(LogicLevel, IsTheButtonsLevelWhereOneFamilyDecides) {
    struct Case {
        const char* family;
        const char* givens;
        int level;
    };
    const std::vector<Case> cases = {
        {"three digits held in one segment of a box",
         ".2.....1..13...97..7..6..4..47...19.93.....57..19.43.....1.6...............4.2...", 4},
        {"a naked quad in a column",
         ".6.7....8.7.8.94....9...1..3.6.1..8...........4..8.5.1..5...7....83.4.2.2....5.6.", 4},
        {"a naked triple in a box",
         ".....1....1......3.863.5..435..4..7....8.7....4..6..211..2.485.9......3....9.....", 4},
        {"a naked triple in a row",
         ".85.3....9..71....73.92...5.......89..6.4.1..37.......5...73.46....96..1....8.59.", 4},
        {"a pair chain, Y1 in the row of X1",
         "...1....5....8...35...6.....7..3.42.1.....7..9.68.23...6.......73..14.......2..8.", 5},
        {"a pair chain, Y1 in the column of X1",
         ".6.7..9.8..3...7...973...52.2.5.3..6..6...5..7..2.4.1.68...127...9...6..3.2..7.9.", 5},
        {"a Tarsel wing whose line wing is in the row of X1",
         "1........9..2..8...4..9817.7......5....512....9......4.1864..2...6..9..1........7", 5},
        {"a Tarsel wing whose line wing is in the row of X2",
         "..2...69.98.76.....56..9..1.7..1..2...........3..9..8.4..9..85.....32.64.25...3..", 5},
        {"a two-line rectangle across bands",
         "..9..2...4...67.9.17...4....42...1..53.....79..7...63....2...57.6.45...2...9..4..", 5},
    };
    for (const Case& test : cases) {
        for (const Grid& givens :
             {GridFromLine(test.givens), Transposed(GridFromLine(test.givens))}) {
            SCOPED_TRACE(std::string(test.family) + ": " + test.givens);
            ASSERT_EQ(ButtonLevelOf(givens), test.level);
            EXPECT_EQ(LogicLevel(givens, highestLogicLevel), test.level);
        }
    }
}

TEST(LogicLevel, StopsAtTheHighestLevelAskedFor) {
    // Levels 1, 4 and 6 of the buttons.
    const Grid level1 = GridFromLine(
        "..4.3152..75...1...3.5...7.7...82.....9...8.....17...2.5...9.8...6...34..9246.7..");
    const Grid level4 = GridFromLine(
        "4..32.5..2....1..........93.1...8..4..27.38..9..6...5.67..........1....9..4.37..5");
    const Grid level6 = GridFromLine(
        "26.....974.9...5.2...........24.19..37.8.9.46..........2.3.6.5..9..1..7.13.....28");
    ASSERT_EQ(ButtonLevelOf(level1), 1);
    ASSERT_EQ(ButtonLevelOf(level4), 4);
    ASSERT_EQ(ButtonLevelOf(level6), 6);
    struct Case {
        const char* name;
        Grid givens;
        int highest;
        int level;
    };
    Grid clash = level1;
    clash[0] = clash[2];  // the 4 of the top row twice
    const std::vector<Case> cases = {
        {"level 1 puzzle", level1, 1, 1},
        {"level 4 puzzle, up to 3", level4, 3, 4},
        {"level 4 puzzle, up to 4", level4, 4, 4},
        {"level 6 puzzle", level6, highestLogicLevel, 6},
        {"level 6 puzzle, beyond the logic's levels", level6, 9, 6},
        {"no givens", Grid{}, highestLogicLevel, 6},
        {"givens that clash", clash, highestLogicLevel, 6},
        {"a whole grid", exact_solver::CountSolutions(level1, 2).first, 1, 1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LogicLevel(test.givens, test.highest), test.level) << test.name;
    }
}

TEST(LogicState, APlacementTheCellNoLongerAllowsIsAContradiction) {
    Grid givens{};
    givens[0] = 5;
    LogicState state = LogicState::FromGivens(givens);
    EXPECT_FALSE(state.Contradicted());
    EXPECT_EQ(state.OpenCells(), 80);
    state.Place(8, 5);  // the same row
    EXPECT_TRUE(state.Contradicted());
    EXPECT_EQ(state.Close(highestLogicLevel), LogicState::Outcome::Contradiction);

    LogicState again = LogicState::FromGivens(givens);
    again.Place(0, 5);  // a filled cell
    EXPECT_TRUE(again.Contradicted());
}

// Orbits emptied in random orders from the same solution, as the generator
// does: the test with other solutions remembered answers each step as the
// exact solver does, the answers from memory included.
TEST(OneSolutionTest, AnswersAsTheExactSolverDoes) {
#ifdef MARVIK_SANITIZED
    const int orders = 4;
#else
    const int orders = 24;
#endif
    SplitMix64 random(3);
    for (const Symmetry symmetry : allSymmetries) {
        SCOPED_TRACE(SymmetryName(symmetry));
        const Grid solution = RandomSolution(random);
        OneSolutionTest remembering(solution, true);
        OneSolutionTest plain(solution, false);
        int several = 0;
        for (int order = 0; order < orders; ++order) {
            std::vector<Orbit> orbits = Orbits(symmetry);
            random.Shuffle(orbits);
            Grid givens = solution;
            for (const Orbit& orbit : orbits) {
                SetOrbit(givens, orbit, Grid{});
                const bool one = exact_solver::CountSolutions(givens, 2).count == 1;
                ASSERT_EQ(remembering.HasOneSolution(givens, orbit), one);
                ASSERT_EQ(plain.HasOneSolution(givens, orbit), one);
                if (!one) {
                    ++several;
                    SetOrbit(givens, orbit, solution);
                }
            }
        }
        EXPECT_GT(several, orders);
    }
}

}  // namespace
}  // namespace puzzle_generator
