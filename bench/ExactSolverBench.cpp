// The exact solver: each check the window runs, timed on the hardest puzzles
// found, one benchmark per puzzle: the count to two, the one solution, and
// the check of answers and ruled-out digits, and the window's checks as the
// session runs them (the count included); OneSolution also reports
// whether the button rounds finish the puzzle (buttonsFinish). Then grids
// that are no puzzles but keep a search longest (few givens, none or many
// solutions, found by searching for them), and the rate on batches of
// ordinary puzzles: the fixture puzzles, and qqwing's puzzles of
// bench/solve_vs_qqwing.sh when that file is there (QQWING_PUZZLES names
// another).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchBoards.h"
#include "board/Candidates.h"
#include "exact_solver/CandidateCheck.h"
#include "exact_solver/ExactSolver.h"
#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"
#include "solver_session/SolverSession.h"
#include "solving/ButtonRounds.h"

namespace exact_solver::bench {
namespace {

struct Puzzle {
    const char* name;
    const char* givens;  // 81 cells, row-major, '.' empty
};

// 17 givens, the fewest a puzzle with one solution can have; puzzles that
// the search guesses on most; and the qqwing puzzles of bench/solve_vs_qqwing.sh
// that the buttons cannot finish and the solver took longest on.
const Puzzle hardPuzzles[] = {
    {"17givens_a",
     "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"},
    {"17givens_b",
     "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"},
    {"17givens_c",
     ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6..."},
    {"17givens_d",
     ".......1.4.........2...........5.6.4..8...3....1.9....3..4..2...5.1........8.7..."},
    {"17givens_e",
     ".......12....35......6...7.7.....3.....4..8..1...........12.....8.....4..5....6.."},
    {"deep_a", "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
    {"deep_b", "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."},
    {"deep_c", ".2.4.37.........32........4.4.2...7.8...5.........1...5.....9...3.9....7..1..86.."},
    {"qqwing_a",
     "...5.7........4..8..5.....49.78....1......2.......5.792.871..9.4.92...6..7.4.9.1."},
    {"qqwing_b",
     ".3.2..........52...5...3..6.....1..4...83..61...6.48..4......5756...84.3..2......"},
    {"qqwing_c",
     "......8.3....8.19..........483..1.....2.9......5.7.23.971..452...425.....2......4"},
    {"qqwing_d",
     ".8......61.4....9..9..8..2.4..65.8.....1..6.46...9..3...6....4.8.5...9.3........5"},
};

// No puzzles: what a person may have typed when asking about the givens so
// far. Found by changing grids step by step towards longer counts.
const Puzzle sparseGrids[] = {
    {"many_solutions_a",
     ".........8...97............43.7.618...........1.4..5.7.......7.....1...8.......9."},
    {"many_solutions_b",
     "........1.8.2....4.45.....3................52....4..8.....57.4.....8.12.........."},
    {"no_solution_a",
     "17....2..5.........9.3.47.......5.....1.........7.34.9.43....................8..."},
    {"no_solution_b",
     "...6..........83....29.5........1..........1...5.............6.6..8.9.53...5.6..."},
    {"no_solution_c",
     ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4........."},
};

Grid GridOf(const char* givens) {
    Grid grid{};
    for (int cell = 0; cell < 81; ++cell) {
        const char ch = givens[cell];
        grid[cell] = ch >= '1' && ch <= '9' ? static_cast<std::uint8_t>(ch - '0') : 0;
    }
    return grid;
}

bool ButtonsFinish(const char* givens) {
    marvik::Board board = marvik::bench::EnteredGivens(givens);
    return marvik::PressButtonsToTheEnd(board).solved;
}

void CountToTwo(benchmark::State& state, const Puzzle& puzzle) {
    const Grid givens = GridOf(puzzle.givens);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountSolutions(givens, 2));
    }
    state.counters["solutions"] = CountSolutions(givens, 2).count;
}

void OneSolution(benchmark::State& state, const Puzzle& puzzle) {
    const Grid givens = GridOf(puzzle.givens);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UniqueSolution(givens));
    }
    state.counters["buttonsFinish"] = ButtonsFinish(puzzle.givens) ? 1 : 0;
}

// A state as the window holds it midway: every third empty cell answered,
// one answer wrong, and in the other cells the digits of their peers ruled
// out with one solution digit among them.
void CheckAnswers(benchmark::State& state, const Puzzle& puzzle) {
    const Grid givens = GridOf(puzzle.givens);
    const Grid solution = CountSolutions(givens, 2).first;
    Grid placed = givens;
    for (int cell = 0, empty = 0; cell < 81; ++cell) {
        if (givens[cell] == 0 && empty++ % 3 == 0) {
            placed[cell] = solution[cell];
        }
    }
    RuledOut ruledOut{};
    for (int cell = 0; cell < 81; ++cell) {
        for (int other = 0; other < 81; ++other) {
            const bool peers = cell / 9 == other / 9 || cell % 9 == other % 9 ||
                               (cell / 27 == other / 27 && cell % 9 / 3 == other % 9 / 3);
            if (peers && other != cell && placed[other] != 0) {
                ruledOut[cell] =
                    static_cast<std::uint16_t>(ruledOut[cell] | 1 << (placed[other] - 1));
            }
        }
    }
    // The first empty cell has its solution digit ruled out, the first
    // answer is wrong.
    const int empty = static_cast<int>(std::find(placed.begin(), placed.end(), 0) - placed.begin());
    ruledOut[empty] = static_cast<std::uint16_t>(ruledOut[empty] | 1 << (solution[empty] - 1));
    for (int cell = 0; cell < 81; ++cell) {
        if (placed[cell] != 0 && givens[cell] == 0) {
            placed[cell] = static_cast<std::uint8_t>(solution[cell] % 9 + 1);
            break;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckCandidates(givens, placed, ruledOut));
    }
    const CandidateCheck check = CheckCandidates(givens, placed, ruledOut);
    state.counters["wrong"] = static_cast<double>(check.mistakes.wrongDigits.count());
    state.counters["ruledOut"] = static_cast<double>(check.mistakes.ruledOutSolutions.count());
}

// ---- The window's checks as the session runs them: the count of the
// givens' solutions (none kept from before, as after a file is opened) and
// what each check makes of it.

using marvik::SolverSession;

// Tries each digit but the cell's solution until the placement check keeps
// one; true when one stuck.
bool PlaceWrong(SolverSession& session, int cell, const Grid& solution) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (digit == solution[cell]) {
            continue;
        }
        session.ChoosePaletteDigit(digit);
        session.PressCell(cell / 9, cell % 9, marvik::CellPress::Place);
        if (session.board().cellDigit[cell / 9][cell % 9] == digit) {
            return true;
        }
    }
    return false;
}

void PlaceRight(SolverSession& session, int cell, const Grid& solution) {
    session.ChoosePaletteDigit(solution[cell]);
    session.PressCell(cell / 9, cell % 9, marvik::CellPress::Place);
}

// The puzzle as opened, then what a person does midway: the solution in
// every third empty cell, with a wrong answer in the first one that takes
// one, and a solution digit ruled out of the last empty cell.
struct Midway {
    explicit Midway(const Puzzle& puzzle) {
        const Grid givens = GridOf(puzzle.givens);
        solution = CountSolutions(givens, 2).first;
        session.OpenPuzzle(puzzle_files::PuzzleDataFromGivens(ToDigitGrid(givens)));
        bool wrong = false;
        for (int cell = 0, empty = 0; cell < 81; ++cell) {
            if (givens[cell] == 0 && empty++ % 3 == 0) {
                if (!wrong) {
                    wrong = PlaceWrong(session, cell, solution);
                } else {
                    PlaceRight(session, cell, solution);
                }
            }
        }
        for (int cell = 80; cell >= 0; --cell) {
            if (session.board().cellDigit[cell / 9][cell % 9] == 0) {
                marvik::ruleOut(session.board(), solution[cell], cell / 9, cell % 9);
                break;
            }
        }
    }
    SolverSession session;
    Grid solution{};
};

// Other givens' solutions kept, so that the next check counts afresh.
void ForgetSolutions(SolverSession& session) {
    session.KeepSolutions(Grid{}, {});
}

void WindowCheckPuzzle(benchmark::State& state, const Puzzle& puzzle) {
    Midway midway(puzzle);
    for (auto _ : state) {
        ForgetSolutions(midway.session);
        benchmark::DoNotOptimize(midway.session.CheckPuzzle());
    }
}

void WindowCheckAnswers(benchmark::State& state, const Puzzle& puzzle) {
    Midway midway(puzzle);
    for (auto _ : state) {
        ForgetSolutions(midway.session);
        benchmark::DoNotOptimize(midway.session.CheckAnswers());
    }
}

// The hint on the board with a wrong answer: its warning.
void WindowHintWarning(benchmark::State& state, const Puzzle& puzzle) {
    Midway midway(puzzle);
    const auto everyButton = [](marvik::Button) { return true; };
    for (auto _ : state) {
        ForgetSolutions(midway.session);
        benchmark::DoNotOptimize(midway.session.NextHint(everyButton));
    }
    state.counters["warns"] =
        midway.session.NextHint(everyButton).kind == marvik::HintKind::WrongAnswer ? 1 : 0;
}

// "最後の正しい盤面に戻す" on a history of `steps` placements and erasures
// after a wrong answer; redo brings the steps back between the runs.
void WindowLastCorrect(benchmark::State& state, const Puzzle& puzzle, int steps) {
    const Grid givens = GridOf(puzzle.givens);
    const Grid solution = CountSolutions(givens, 2).first;
    SolverSession session;
    session.OpenPuzzle(puzzle_files::PuzzleDataFromGivens(ToDigitGrid(givens)));
    const int first = static_cast<int>(std::find(givens.begin(), givens.end(), 0) - givens.begin());
    const int last =
        static_cast<int>(std::find(givens.rbegin(), givens.rend(), 0) - givens.rbegin());
    PlaceWrong(session, first, solution);
    for (int step = 0; step < steps; step += 2) {
        PlaceRight(session, 80 - last, solution);
        session.PressCell((80 - last) / 9, (80 - last) % 9, marvik::CellPress::Erase);
    }
    for (auto _ : state) {
        ForgetSolutions(session);
        benchmark::DoNotOptimize(session.UndoToLastCorrect());
        state.PauseTiming();
        while (session.history().CanRedo()) {
            session.Redo();
        }
        state.ResumeTiming();
    }
    state.counters["history"] = static_cast<double>(session.history().UndoCount());
}

// The puzzles of a file of one puzzle a line (the first 81 cells of each
// line not starting with '#'; the fixture lines go on with the solution),
// those that read without fault.
std::vector<Grid> PuzzlesOfFile(const std::string& path) {
    std::ifstream in(path);
    std::vector<Grid> grids;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= 81 && line[0] != '#') {
            const puzzle_files::TextPuzzle puzzle =
                puzzle_files::ReadPuzzleText(line.substr(0, 81));
            if (puzzle.ok()) {
                grids.push_back(ToGrid(puzzle.givens));
            }
        }
    }
    return grids;
}

// The count to two of every puzzle of the file, one after another on one
// thread: items a second is puzzles a second.
void CountBatch(benchmark::State& state, const std::string& path) {
    const std::vector<Grid> grids = PuzzlesOfFile(path);
    if (grids.empty()) {
        state.SkipWithError(("no puzzles in " + path).c_str());
        return;
    }
    for (auto _ : state) {
        for (const Grid& grid : grids) {
            benchmark::DoNotOptimize(CountSolutions(grid, 2));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grids.size()));
    state.counters["puzzles"] = static_cast<double>(grids.size());
}

std::string QqwingPuzzles() {
    const char* path = std::getenv("QQWING_PUZZLES");
    return path != nullptr && *path != '\0' ? path : NP_QQWING_PUZZLES;
}

const bool registered = [] {
    for (const Puzzle& puzzle : hardPuzzles) {
        const std::string name = puzzle.name;
        benchmark::RegisterBenchmark(("CountToTwo/" + name).c_str(), CountToTwo, puzzle)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OneSolution/" + name).c_str(), OneSolution, puzzle)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("CheckAnswers/" + name).c_str(), CheckAnswers, puzzle)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Puzzle& puzzle : hardPuzzles) {
        const std::string name = puzzle.name;
        benchmark::RegisterBenchmark(("WindowCheckPuzzle/" + name).c_str(), WindowCheckPuzzle,
                                     puzzle)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("WindowCheckAnswers/" + name).c_str(), WindowCheckAnswers,
                                     puzzle)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("WindowHintWarning/" + name).c_str(), WindowHintWarning,
                                     puzzle)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("WindowLastCorrect/" + name).c_str(), WindowLastCorrect,
                                     puzzle, 40)
            ->Unit(benchmark::kMicrosecond);
    }
    // The longest history there is: every state but the first holds the
    // wrong answer, and the first has dropped out, so the search reads all.
    benchmark::RegisterBenchmark("WindowLastCorrect/full_history", WindowLastCorrect,
                                 hardPuzzles[0],
                                 static_cast<int>(marvik::UndoHistory::defaultCapacity))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    for (const Puzzle& grid : sparseGrids) {
        benchmark::RegisterBenchmark(("SparseCountToTwo/" + std::string(grid.name)).c_str(),
                                     CountToTwo, grid)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("CountBatch/fixtures", CountBatch, std::string(NP_FIXTURE_PUZZLES))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CountBatch/qqwing", CountBatch, QqwingPuzzles())
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace exact_solver::bench
