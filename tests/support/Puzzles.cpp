#include "tests/support/Puzzles.h"

#include <filesystem>
#include <fstream>

#include "tests/support/BoardFixture.h"

namespace marvik::testing {

std::vector<Puzzle> ReadPuzzles() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path() / ".." / "fixtures" / "puzzles.txt";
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
    Board board = BoardFromDigits(puzzle.givens, /*given=*/true);
    int empties = 0;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] == '.' && step != 0 && empties++ % step == 0) {
            board.cellDigit[i / 9][i % 9] = static_cast<std::uint8_t>(puzzle.solution[i] - '0');
            board.cellFilled[i / 9][i % 9] = 1;
        }
    }
    return board;
}

}  // namespace marvik::testing
