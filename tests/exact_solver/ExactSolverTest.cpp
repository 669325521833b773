// The exact solver on known grids: puzzles with none, one, two and many
// solutions, full and empty grids, clashing givens, 17-given puzzles and
// puzzles that need a deep search, each also moved about; the counts kept to
// the candidates left; the check of answers and ruled-out digits, on grids
// and on a real Board.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/Board.h"
#include "exact_solver/BoardCheck.h"
#include "exact_solver/CandidateCheck.h"
#include "exact_solver/ExactSolver.h"
#include "solver_session/CellEntry.h"
#include "tests/exact_solver/PlainSolver.h"
#include "tests/exact_solver/RandomGrids.h"
#include "tests/support/Puzzles.h"

namespace exact_solver::testing {
namespace {

// Puzzles with one solution and no more: five of 17 givens, the fewest a
// puzzle with one solution can have, and three of 21 to 23 givens that the
// solver has to guess on many times.
struct SolvedPuzzle {
    const char* name;
    const char* givens;
    const char* solution;
};

const SolvedPuzzle hardPuzzles[] = {
    {"17 givens, a",
     "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
     "987654321246173985351928746128537694634892157795461832519286473472319568863745219"},
    {"17 givens, b",
     "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
     "417369825632158947958724316825437169791586432346912758289643571573291684164875293"},
    {"17 givens, c",
     ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
     "693784512487512936125963874932651487568247391741398625319475268856129743274836159"},
    {"17 givens, d",
     ".......1.4.........2...........5.6.4..8...3....1.9....3..4..2...5.1........8.7...",
     "793684512486512937125973846932751684578246391641398725319465278857129463264837159"},
    {"17 givens, e",
     ".......12....35......6...7.7.....3.....4..8..1...........12.....8.....4..5....6..",
     "673894512912735486845612973798261354526473891134589267469128735287356149351947628"},
    {"21 givens, deep search",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
     "812753649943682175675491283154237896369845721287169534521974368438526917796318452"},
    {"23 givens, deep search",
     "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
     "162857493534129678789643521475312986913586742628794135356478219241935867897261354"},
    {"21 givens, deepest search",
     ".2.4.37.........32........4.4.2...7.8...5.........1...5.....9...3.9....7..1..86..",
     "925413786684579132317682594143296875869357241752841369576134928238965417491728653"},
};

// A fixture puzzle's solution with the four cells of a rectangle emptied that
// hold 2 and 4 crosswise in two rows of one band: the two digits can swap, so
// it has exactly two solutions.
constexpr const char* rectangleOfTwo =
    "5876912341.953.6786.387.591874953162296148753315267849431725986768419325952386417";
constexpr const char* rectangleSolved =
    "587691234129534678643872591874953162296148753315267849431725986768419325952386417";
constexpr const char* rectangleSwapped =
    "587691234149532678623874591874953162296148753315267849431725986768419325952386417";
constexpr int rectangleCell = 10;  // row 1, column 1: 2 in the first solution, 4 in the other

std::string Replaced(std::string text, int cell, char ch) {
    text[cell] = ch;
    return text;
}

void ExpectOneSolution(const Grid& givens, const std::string& solution) {
    const Solutions solutions = CountSolutions(givens, 3);
    EXPECT_EQ(solutions.count, 1);
    EXPECT_EQ(TextFromGrid(solutions.first), solution);
    EXPECT_EQ(UniqueSolution(givens), GridFromText(solution));
}

TEST(ExactSolverTest, PuzzlesWithOneSolutionGiveIt) {
    std::vector<SolvedPuzzle> puzzles(std::begin(hardPuzzles), std::end(hardPuzzles));
    const std::vector<marvik::testing::Puzzle> fixtures = marvik::testing::ReadPuzzles();
    ASSERT_FALSE(fixtures.empty());
    for (const auto& fixture : fixtures) {
        puzzles.push_back({"fixture", fixture.givens.c_str(), fixture.solution.c_str()});
    }
    puzzles.push_back({"a full grid", rectangleSolved, rectangleSolved});
    for (const SolvedPuzzle& puzzle : puzzles) {
        SCOPED_TRACE(std::string(puzzle.name) + " " + puzzle.givens);
        ExpectOneSolution(GridFromText(puzzle.givens), puzzle.solution);
    }
}

// The solutions written in hardPuzzles are the plain solver's too.
TEST(ExactSolverTest, HardPuzzlesAgreeWithThePlainSolver) {
    for (const SolvedPuzzle& puzzle : hardPuzzles) {
        SCOPED_TRACE(puzzle.name);
        const Solutions plain = PlainCountSolutions(GridFromText(puzzle.givens), {}, 2);
        EXPECT_EQ(plain.count, 1);
        EXPECT_EQ(TextFromGrid(plain.first), puzzle.solution);
    }
}

// Moved and renamed, a puzzle keeps its one solution, moved the same way.
TEST(ExactSolverTest, MovedPuzzlesKeepTheirSolution) {
    std::mt19937_64 random(26);
    for (const SolvedPuzzle& puzzle : hardPuzzles) {
        for (int k = 0; k < 20; ++k) {
            const Relabelling relabelling = RandomRelabelling(random);
            const Grid givens = Relabel(relabelling, GridFromText(puzzle.givens));
            SCOPED_TRACE(std::string(puzzle.name) + " moved to " + TextFromGrid(givens));
            ExpectOneSolution(givens,
                              TextFromGrid(Relabel(relabelling, GridFromText(puzzle.solution))));
        }
    }
}

TEST(ExactSolverTest, CountsUpToTheLimit) {
    const std::string seventeen = hardPuzzles[0].givens;
    // A puzzle of 17 givens has no given to spare: without its first, it has
    // more than one solution.
    std::string sixteen = seventeen;
    sixteen[seventeen.find_first_not_of('.')] = '.';
    const std::string empty(81, '.');
    // A full grid with nine cells emptied, three in each of three rows of one
    // band, in one column of each stack, which held 1, 4 and 7 in every row
    // and column: every cell has three digits left, and every Latin square of
    // 1, 4 and 7 fills them, twelve in all.
    const std::string latinSquares =
        ".23.56.89.56.89.23.89.23.56234567891567891234891234567345678912678912345912345678";
    const struct {
        const char* name;
        std::string givens;
        int limit;
        int count;
    } cases[] = {
        {"empty grid", empty, 2, 2},
        {"empty grid, limit 1", empty, 1, 1},
        {"empty grid, limit 0 taken as 1", empty, 0, 1},
        {"empty grid, limit 50", empty, 50, 50},
        {"16 givens", sixteen, 2, 2},
        {"two solutions", rectangleOfTwo, 2, 2},
        {"two solutions, limit 3", rectangleOfTwo, 3, 2},
        {"two solutions, limit 1", rectangleOfTwo, 1, 1},
        {"one solution, limit 1", seventeen, 1, 1},
        {"twelve solutions", latinSquares, 20, 12},
        {"twelve solutions, limit 12", latinSquares, 12, 12},
        {"twelve solutions, limit 7", latinSquares, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid givens = GridFromText(c.givens);
        const Solutions solutions = CountSolutions(givens, c.limit);
        EXPECT_EQ(solutions.count, c.count);
        EXPECT_EQ(PlainCountSolutions(givens, {}, std::max(c.limit, 1)).count, c.count);
        EXPECT_TRUE(SolvesGrid(solutions.first, givens)) << TextFromGrid(solutions.first);
        if (c.limit >= 2 && c.count >= 2) {
            EXPECT_EQ(UniqueSolution(givens), std::nullopt);
        }
    }
}

TEST(ExactSolverTest, GridsWithoutSolution) {
    const std::string seventeen = hardPuzzles[0].givens;  // row 1: ....3.85.
    const std::string full = rectangleSolved;
    Grid valueAboveNine = GridFromText(seventeen);
    valueAboveNine[0] = 10;
    const struct {
        const char* name;
        Grid givens;
    } cases[] = {
        {"the same digit twice in a row", GridFromText(Replaced(seventeen, 9, '3'))},
        {"the same digit twice in a column", GridFromText(Replaced(seventeen, 68, '4'))},
        {"the same digit twice in a box", GridFromText(Replaced(seventeen, 0, '1'))},
        // 9 is the first cell's solution digit; 2 clashes with no given.
        {"a given that no solution has", GridFromText(Replaced(seventeen, 0, '2'))},
        {"a full grid with two cells of a row swapped",
         GridFromText(Replaced(Replaced(full, 0, full[1]), 1, full[0]))},
        {"a cell holding 10", valueAboveNine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int limit : {1, 2, 5}) {
            const Solutions solutions = CountSolutions(c.givens, limit);
            EXPECT_EQ(solutions.count, 0);
            EXPECT_EQ(solutions.first, Grid{});
        }
        EXPECT_EQ(UniqueSolution(c.givens), std::nullopt);
        EXPECT_EQ(PlainCountSolutions(c.givens).count, 0);
    }
}

// Grids of few givens, found by searching for what keeps the solver longest:
// the first search takes a wrong turn near its start and a second search
// takes turns with it. Their counts were taken once with the plain solver,
// which needs seconds to minutes on them.
TEST(ExactSolverTest, GridsThatKeepASearchLong) {
    const struct {
        const char* name;
        const char* givens;
        int count;  // up to 3
    } cases[] = {
        {"many solutions, the first found late",
         ".........8...97............43.7.618...........1.4..5.7.......7.....1...8.......9.", 3},
        {"many solutions, the first found late, b",
         "........1.8.2....4.45.....3................52....4..8.....57.4.....8.12..........", 3},
        {"no solution, a long search",
         "17....2..5.........9.3.47.......5.....1.........7.34.9.43....................8...", 0},
        {"no solution, a longer search",
         "...6..........83....29.5........1..........1...5.............6.6..8.9.53...5.6...", 0},
        {"no solution, a long search for cells alone",
         ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid givens = GridFromText(c.givens);
        for (const int limit : {1, 2, 3}) {
            const Solutions solutions = CountSolutions(givens, limit);
            EXPECT_EQ(solutions.count, std::min(c.count, limit)) << "limit " << limit;
            EXPECT_TRUE(c.count == 0 ? solutions.first == Grid{}
                                     : SolvesGrid(solutions.first, givens));
        }
    }
}

// The project's 9x9 tables ([row][col]) reach the same cells.
TEST(ExactSolverTest, ReadsTheProjectsTables) {
    const Grid givens = GridFromText(hardPuzzles[1].givens);
    const puzzle_files::DigitGrid table = ToDigitGrid(givens);
    EXPECT_EQ(table[0][0], 4);
    EXPECT_EQ(table[0][6], 8);
    EXPECT_EQ(table[1][1], 3);
    EXPECT_EQ(ToGrid(table), givens);
    const Solutions solutions = CountSolutions(table);
    EXPECT_EQ(solutions.count, 1);
    EXPECT_EQ(TextFromGrid(solutions.first), hardPuzzles[1].solution);

    std::array<std::array<std::int16_t, 9>, 9> masks{};
    masks[2][7] = 0x0105;
    masks[8][0] = marvik::allRuledOut;
    const RuledOut ruledOut = ToRuledOut(masks);
    EXPECT_EQ(ruledOut[25], 0x0105);
    EXPECT_EQ(ruledOut[72], 511);
    EXPECT_EQ(std::count(ruledOut.begin(), ruledOut.end(), 0), 79);
}

// ---- Counting within the candidates left ----

RuledOut RuleOut(RuledOut ruledOut, int cell, int digit) {
    ruledOut[cell] = static_cast<std::uint16_t>(ruledOut[cell] | 1 << (digit - 1));
    return ruledOut;
}

TEST(ExactSolverTest, CountsKeepToTheCandidatesLeft) {
    const Grid two = GridFromText(rectangleOfTwo);
    const Grid seventeen = GridFromText(hardPuzzles[0].givens);
    const Grid seventeenSolution = GridFromText(hardPuzzles[0].solution);
    // Every filled cell with all nine digits ruled out, as on the Board, and
    // bits above the ninth: neither is read.
    RuledOut asOnTheBoard{};
    for (int cell = 0; cell < 81; ++cell) {
        asOnTheBoard[cell] = seventeen[cell] != 0 ? 511 : 0xFE00;
    }
    RuledOut allButSolution{};
    for (int cell = 0; cell < 81; ++cell) {
        allButSolution[cell] =
            static_cast<std::uint16_t>(511 & ~(1 << (seventeenSolution[cell] - 1)));
    }
    const int firstEmpty = 0;  // the solution has 9 there
    RuledOut allOfOneCell{};
    allOfOneCell[firstEmpty] = 511;
    const struct {
        const char* name;
        Grid givens;
        RuledOut ruledOut;
        int count;
        const char* first;  // the first solution; nullptr when there is none
    } cases[] = {
        {"nothing ruled out", two, {}, 2, nullptr},
        {"a digit of neither solution ruled out", two, RuleOut({}, rectangleCell, 9), 2, nullptr},
        {"the first solution's digit ruled out", two, RuleOut({}, rectangleCell, 2), 1,
         rectangleSwapped},
        {"the second solution's digit ruled out", two, RuleOut({}, rectangleCell, 4), 1,
         rectangleSolved},
        {"both ruled out", two, RuleOut(RuleOut({}, rectangleCell, 2), rectangleCell, 4), 0,
         nullptr},
        {"masks of filled cells and bits above the ninth", seventeen, asOnTheBoard, 1,
         hardPuzzles[0].solution},
        {"all but the solution ruled out", seventeen, allButSolution, 1, hardPuzzles[0].solution},
        {"the solution's digit ruled out in one cell", seventeen, RuleOut({}, firstEmpty, 9), 0,
         nullptr},
        {"every digit of an empty cell ruled out", seventeen, allOfOneCell, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Solutions solutions = CountSolutions(c.givens, c.ruledOut, 3);
        EXPECT_EQ(solutions.count, c.count);
        if (c.first != nullptr) {
            EXPECT_EQ(TextFromGrid(solutions.first), c.first);
        } else if (c.count == 0) {
            EXPECT_EQ(solutions.first, Grid{});
        } else {
            EXPECT_TRUE(SolvesGrid(solutions.first, c.givens, c.ruledOut));
        }
        EXPECT_EQ(PlainCountSolutions(c.givens, c.ruledOut, 3).count, c.count);
    }
}

// ---- The check of answers and ruled-out digits ----

CellSet Cells(std::initializer_list<int> cells) {
    CellSet set;
    for (const int cell : cells) {
        set.set(cell);
    }
    return set;
}

TEST(ExactSolverTest, FindsWrongAnswersAndRuledOutSolutionDigits) {
    const std::string givens = hardPuzzles[0].givens;
    const std::string solution = hardPuzzles[0].solution;  // starts 987654321
    // Answers in cells 0 and 1 (right), and 3 in cell 2, whose solution is 7.
    const Grid answered =
        GridFromText(Replaced(Replaced(Replaced(givens, 0, '9'), 1, '8'), 2, '3'));
    RuledOut ruledOut{};
    for (int cell = 0; cell < 81; ++cell) {
        ruledOut[cell] = answered[cell] != 0 ? 511 : 0;
    }
    ruledOut[3] = 0x1FF & ~(1 << 5);  // all but 6, the solution
    ruledOut[4] = 1 << 4;             // 5, the solution
    ruledOut[5] = 0x1FF & ~(1 << 0);  // all but 1; the solution is 4
    const Grid solutionGrid = GridFromText(solution);

    const Mistakes mistakes = FindMistakes(solutionGrid, answered, ruledOut);
    EXPECT_EQ(mistakes.wrongDigits, Cells({2}));
    EXPECT_EQ(mistakes.ruledOutSolutions, Cells({4, 5}));
    EXPECT_TRUE(mistakes.Any());

    const CandidateCheck check = CheckCandidates(GridFromText(givens), answered, ruledOut);
    EXPECT_EQ(check.solutions.count, 1);
    EXPECT_EQ(TextFromGrid(check.solutions.first), solution);
    EXPECT_EQ(check.mistakes.wrongDigits, mistakes.wrongDigits);
    EXPECT_EQ(check.mistakes.ruledOutSolutions, mistakes.ruledOutSolutions);
    EXPECT_FALSE(check.SolutionAmongCandidates());

    // Only right answers and other digits ruled out.
    const Grid rightAnswers = GridFromText(Replaced(givens, 0, '9'));
    RuledOut others{};
    others[3] = 0x1FF & ~(1 << 5);
    const CandidateCheck right = CheckCandidates(GridFromText(givens), rightAnswers, others);
    EXPECT_FALSE(right.mistakes.Any());
    EXPECT_TRUE(right.SolutionAmongCandidates());
}

TEST(ExactSolverTest, CheckOfGivensWithoutOneSolutionMarksNothing) {
    const struct {
        const char* name;
        std::string givens;
        int count;
    } cases[] = {
        {"two solutions", rectangleOfTwo, 2},
        {"a given that no solution has", Replaced(hardPuzzles[0].givens, 0, '2'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid givens = GridFromText(c.givens);
        const CandidateCheck check = CheckCandidates(givens, givens, RuledOut{});
        EXPECT_EQ(check.solutions.count, c.count);
        EXPECT_FALSE(check.mistakes.Any());
        EXPECT_FALSE(check.SolutionAmongCandidates());
    }
}

// A Board as the window holds it: givens entered in problem entry, answers in
// answer entry, the candidates refreshed.
TEST(ExactSolverTest, ChecksTheBoard) {
    const std::vector<marvik::testing::Puzzle> fixtures = marvik::testing::ReadPuzzles();
    ASSERT_FALSE(fixtures.empty());
    const marvik::testing::Puzzle& puzzle = fixtures[0];
    marvik::Board board = marvik::testing::PartlySolved(puzzle, 3);
    board.RefreshCandidates();
    const Grid givens = GivensOf(board);
    EXPECT_EQ(TextFromGrid(givens), puzzle.givens);
    CandidateCheck check = CheckBoard(board);
    EXPECT_EQ(check.solutions.count, 1);
    EXPECT_EQ(TextFromGrid(check.solutions.first), puzzle.solution);
    EXPECT_TRUE(check.SolutionAmongCandidates());

    // A wrong answer that clashes with nothing on the board.
    int wrongCell = -1;
    int wrongDigit = 0;
    for (int cell = 0; cell < 81 && wrongCell < 0; ++cell) {
        const int r = cell / 9, c = cell % 9;
        for (int d = 1; d <= 9 && wrongCell < 0; ++d) {
            if (board.cellFilled[r][c] == 0 && d != puzzle.solution[cell] - '0' &&
                (board.excludedMask[r][c] >> (d - 1) & 1) == 0) {
                wrongCell = cell;
                wrongDigit = d;
            }
        }
    }
    ASSERT_GE(wrongCell, 0);
    ASSERT_EQ(marvik::EnterDigit(board, wrongCell / 9, wrongCell % 9, wrongDigit).change,
              marvik::CellChange::Placed);
    // A button's ruling out: the solution digit of another empty cell.
    int ruledCell = -1;
    for (int cell = 80; cell >= 0 && ruledCell < 0; --cell) {
        if (board.cellFilled[cell / 9][cell % 9] == 0 && !ArePeers(cell, wrongCell)) {
            ruledCell = cell;
        }
    }
    ASSERT_GE(ruledCell, 0);
    board.RefreshCandidates();
    board.excluded[puzzle.solution[ruledCell] - '1'][ruledCell / 9][ruledCell % 9] = 1;
    board.RebuildMasks();

    // The wrong answer also rules its digit out of its empty peers.
    CellSet ruledOut = Cells({ruledCell});
    for (int cell = 0; cell < 81; ++cell) {
        if (ArePeers(cell, wrongCell) && board.cellFilled[cell / 9][cell % 9] == 0 &&
            puzzle.solution[cell] - '0' == wrongDigit) {
            ruledOut.set(cell);
        }
    }
    check = CheckBoard(board);
    EXPECT_EQ(check.solutions.count, 1);
    EXPECT_EQ(check.mistakes.wrongDigits, Cells({wrongCell}));
    EXPECT_EQ(check.mistakes.ruledOutSolutions, ruledOut);
    EXPECT_FALSE(check.SolutionAmongCandidates());
    EXPECT_EQ(PlacedOf(board)[wrongCell], wrongDigit);
    EXPECT_EQ(GivensOf(board), givens);
}

}  // namespace
}  // namespace exact_solver::testing
