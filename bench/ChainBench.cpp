// One press of "複合1", "複合2", "＃4" and "変4" (refresh plus the button's
// searches, on a copy of the board) on a few board states.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchBoards.h"
#include "board/Board.h"
#include "techniques/TechniqueFrame.h"

namespace marvik::bench {
namespace {

struct SolvedPuzzle {
    std::string_view givens;
    std::string_view solution;
};

// Puzzles with their solutions, so a state halfway to the solution can be
// built.
constexpr std::array<SolvedPuzzle, 2> solvedPuzzles{{
    {"5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.",
     "587691234129534678643872591874953162296148753315267849431725986768419325952386417"},
    {".54......1..8......3.1.95..4..38......3.1674.9...........5.3...8.....4.5.9..7....",
     "754632189129857364638149527472385691583916742916724853241563978867291435395478216"},
}};

// The givens plus every other empty cell filled with its solution digit.
Board HalfSolved(const SolvedPuzzle& puzzle) {
    Board board = BoardFromGivens(puzzle.givens);
    board.inputMode = answerEntry;
    int empties = 0;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] == '.' && empties++ % 2 == 0) {
            EnterCell(board, i, puzzle.solution[i] - '0');
        }
    }
    board.RefreshCandidates();
    return board;
}

// The givens after one round of the four buttons, so the masks and the cube
// already carry technique exclusions.
Board AfterOneRound(std::string_view givens) {
    Board board = BoardFromGivens(givens);
    for (const Button button :
         {Button::Pointing, Button::Claiming, Button::CrossBandXWings, Button::PairChains}) {
        board.RefreshCandidates();
        RunTechniqueProcedures(board, *FindTechniqueButton(button));
    }
    return board;
}

const int registered = [] {
    struct NamedState {
        std::string name;
        Board board;
    };
    static const std::vector<NamedState> states{
        {"hard_round", AfterOneRound(benchPuzzles[1].givens)},
        {"inkala_round", AfterOneRound(benchPuzzles[3].givens)},
        {"expert_half", HalfSolved(solvedPuzzles[0])},
        {"expert2_half", HalfSolved(solvedPuzzles[1])},
    };
    for (const Button button :
         {Button::Pointing, Button::Claiming, Button::CrossBandXWings, Button::PairChains}) {
        for (const NamedState& named : states) {
            const std::string name =
                "Press/Button" + std::to_string(NumberOf(button)) + "/" + named.name;
            benchmark::RegisterBenchmark(name.c_str(), PressOnCopy, named.board, button);
        }
    }
    return 0;
}();

}  // namespace
}  // namespace marvik::bench
