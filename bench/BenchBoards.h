// Board states for the benchmarks: well-known puzzles entered as givens, with
// the candidates of the placed digits propagated, as at the start of a press.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "board/Board.h"
#include "solver_session/CellEntry.h"
#include "techniques/TechniqueFrame.h"

namespace marvik::bench {

struct NamedPuzzle {
    const char* name;
    std::string_view givens;  // 81 cells, row-major, '.' empty
};

inline constexpr std::array<NamedPuzzle, 4> benchPuzzles{{
    {"classic",
     "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"},
    {"hard", "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"},
    {"sparse", "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"},
    {"inkala", "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
}};

// Enters digit d in cell i (row-major) in the board's input mode, as the user
// does; a digit that the placement check takes back is an error in the
// benchmark's data.
inline void EnterCell(Board& board, int i, int d) {
    if (EnterDigit(board, i / 9, i % 9, d).change != CellChange::Placed) {
        throw std::invalid_argument("the digit clashes with the board");
    }
}

// The givens as the user enters them in problem entry, then answer entry;
// nothing refreshed yet.
inline Board EnteredGivens(std::string_view givens) {
    Board board;
    board.inputMode = problemEntry;
    for (int i = 0; i < 81; ++i) {
        const char ch = givens[i];
        if (ch >= '1' && ch <= '9') {
            EnterCell(board, i, ch - '0');
        }
    }
    board.inputMode = answerEntry;
    return board;
}

inline Board BoardFromGivens(std::string_view givens) {
    Board board = EnteredGivens(givens);
    board.RefreshCandidates();
    return board;
}

// One press of a technique button on a copy of start: the refresh and the
// button's searches, without the frame's message. Also reports what one press
// rules out on this state.
inline void PressOnCopy(benchmark::State& state, const Board& start, Button pressed) {
    const TechniqueButton& button = *FindTechniqueButton(pressed);
    Board board = start;
    for (auto _ : state) {
        board = start;
        board.RefreshCandidates();
        RunTechniqueProcedures(board, button);
        benchmark::DoNotOptimize(board);
    }
    Board refreshed = start;
    refreshed.RefreshCandidates();
    state.counters["ruledOut"] = board.CountExclusions() - refreshed.CountExclusions();
}

}  // namespace marvik::bench
