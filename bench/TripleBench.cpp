// One press of each triple, quad and quint button (refresh, then the button's
// searches) on a copy of a board, at the start of a puzzle and mid-solve.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/BenchBoards.h"
#include "techniques/TechniqueFrame.h"

namespace marvik::bench {
namespace {

using Digits = std::array<int, 81>;

bool Allowed(const Digits& grid, int cell, int d) {
    const int r = cell / 9;
    const int c = cell % 9;
    for (int i = 0; i < 9; ++i) {
        if (grid[r * 9 + i] == d || grid[i * 9 + c] == d) {
            return false;
        }
    }
    const int r0 = r - r % 3;
    const int c0 = c - c % 3;
    for (int i = 0; i < 9; ++i) {
        if (grid[(r0 + i / 3) * 9 + c0 + i % 3] == d) {
            return false;
        }
    }
    return true;
}

// Plain backtracking; only used to make the mid-solve states.
bool Solve(Digits& grid, int cell = 0) {
    if (cell == 81) {
        return true;
    }
    if (grid[cell] != 0) {
        return Solve(grid, cell + 1);
    }
    for (int d = 1; d <= 9; ++d) {
        if (Allowed(grid, cell, d)) {
            grid[cell] = d;
            if (Solve(grid, cell + 1)) {
                return true;
            }
        }
    }
    grid[cell] = 0;
    return false;
}

// The puzzle with every second empty cell (in reading order) filled from its
// solution, candidates refreshed.
Board MidSolve(const NamedPuzzle& puzzle) {
    Digits grid{};
    for (int i = 0; i < 81; ++i) {
        const char ch = puzzle.givens[i];
        grid[i] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    }
    Digits solution = grid;
    Solve(solution);
    Board board = BoardFromGivens(puzzle.givens);
    board.inputMode = answerEntry;
    int empty = 0;
    for (int i = 0; i < 81; ++i) {
        if (grid[i] == 0 && empty++ % 2 == 0) {
            EnterCell(board, i, solution[i]);
        }
    }
    board.RefreshCandidates();
    return board;
}

// The refresh alone, the part of every press that is not the searches.
void RefreshOnly(benchmark::State& state, Board start) {
    for (auto _ : state) {
        Board board = start;
        board.RefreshCandidates();
        benchmark::DoNotOptimize(board.excluded);
    }
}

struct NamedButton {
    Button button;
    const char* name;
};
constexpr std::array<NamedButton, 7> buttons{{{Button::BoxNakedTriples, "box3"},
                                              {Button::RowTriples, "row3"},
                                              {Button::ColumnTriples, "col3"},
                                              {Button::RowNakedQuads, "row4"},
                                              {Button::ColumnNakedQuads, "col4"},
                                              {Button::RowNakedQuints, "row5"},
                                              {Button::ColumnNakedQuints, "col5"}}};

const bool registered = [] {
    for (const NamedPuzzle& puzzle : benchPuzzles) {
        const Board start = BoardFromGivens(puzzle.givens);
        const Board mid = MidSolve(puzzle);
        benchmark::RegisterBenchmark((std::string("RefreshOnly/") + puzzle.name).c_str(),
                                     RefreshOnly, start)
            ->Unit(benchmark::kMicrosecond);
        for (const NamedButton& named : buttons) {
            const std::string name = std::string("Press/") + named.name + "/" + puzzle.name;
            benchmark::RegisterBenchmark((name + "/start").c_str(), PressOnCopy, start,
                                         named.button)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((name + "/mid").c_str(), PressOnCopy, mid, named.button)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace marvik::bench
