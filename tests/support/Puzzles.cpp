#include "tests/support/Puzzles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "solver_session/CellEntry.h"

namespace marvik::testing {

namespace {

// Enters digit character ch in cell i (row-major) as the user does.
void Enter(Board& board, int i, char ch) {
    if (EnterDigit(board, i / 9, i % 9, ch - '0').change != CellChange::Placed) {
        throw std::invalid_argument("the digit clashes with the board");
    }
}

}  // namespace

std::vector<Puzzle> ReadPuzzles() {
    const auto path = std::filesystem::path(NP_FIXTURES_DIR) / "puzzles.txt";
    std::ifstream in(path);
    std::vector<Puzzle> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A line of another length fails the check in the test.
        puzzles.push_back(line.size() == 163 ? Puzzle{line.substr(0, 81), line.substr(82)}
                                             : Puzzle{line, ""});
    }
    return puzzles;
}

bool SolvesGivens(const Puzzle& puzzle) {
    if (puzzle.givens.size() != 81 || puzzle.solution.size() != 81) {
        return false;
    }
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] != '.' && puzzle.givens[i] != puzzle.solution[i]) {
            return false;
        }
    }
    for (int u = 0; u < 9; ++u) {
        unsigned row = 0, column = 0, box = 0;
        for (int k = 0; k < 9; ++k) {
            row |= 1u << (puzzle.solution[u * 9 + k] - '0');
            column |= 1u << (puzzle.solution[k * 9 + u] - '0');
            box |= 1u << (puzzle.solution[(u / 3 * 3 + k / 3) * 9 + u % 3 * 3 + k % 3] - '0');
        }
        if (row != 0x3FE || column != 0x3FE || box != 0x3FE) {
            return false;
        }
    }
    return true;
}

Board PartlySolved(const Puzzle& puzzle, int step) {
    Board board;
    board.inputMode = problemEntry;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] != '.') {
            Enter(board, i, puzzle.givens[i]);
        }
    }
    board.inputMode = answerEntry;
    int empties = 0;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] == '.' && step != 0 && empties++ % step == 0) {
            Enter(board, i, puzzle.solution[i]);
        }
    }
    return board;
}

}  // namespace marvik::testing
