/*
 * Reads the fixture puzzles from puzzles.txt in NP_FIXTURES_DIR, pairs them with their known
 * levels after a few built-in puzzles, checks a solution against its givens and the row, column
 * and box rules, and builds a board through the same digit entry the user goes through.
 * PartlySolved enters every given in problem entry before switching to answer entry, and Enter
 * throws whenever a digit is not placed.
 */
#include "tests/support/Puzzles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "solver_session/CellEntry.h"

namespace marvik::testing {

namespace {

// Enters digit character ch in cell i (row-major) as the user does.
void Enter(Board& board, int i, char ch) {
    // Any result other than Placed counts as a clash, so a puzzle that contradicts itself fails
    // loudly here.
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
        // Blank lines and '#' lines are skipped; a 163-character line splits as 81 givens, one
        // separator at index 81 and 81 solution digits from index 82, and any other line becomes
        // givens with an empty solution.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A line of another length fails the check in the test.
        puzzles.push_back(line.size() == 163 ? Puzzle{line.substr(0, 81), line.substr(82)}
                                             : Puzzle{line, ""});
    }
    return puzzles;
}

std::vector<LevelPuzzle> LevelPuzzles() {
    std::vector<LevelPuzzle> puzzles = {
        {"fills",
         "..4.3152..75...1...3.5...7.7...82.....9...8.....17...2.5...9.8...6...34..9246.7..", 1},
        {"pairs",
         ".8.7..6..1..3..9.4....4.7....153..9...8...4...9..645....5.8....3.2..1..9..9..3.5.", 3},
        {"triples and quads",
         "...6....9....2.74.8..9...1.5..2..9....3.5.2....4..3..1.8...5..7.75.4....1....6...", 4},
        // marvik-solve finishes it, with "横5" or "縦5".
        {"quints",
         "..4.9....68937......3.4.....68.........9...2.....2.47.......2..37.....85.91..86..", 6},
    };
    // Levels of the fixture puzzles in file order; the count check below throws unless the file
    // holds exactly these 8.
    const int fixtureLevels[] = {6, 6, 6, 6, 6, 6, 5, 2};
    const std::vector<Puzzle> fixtures = ReadPuzzles();
    if (fixtures.size() != std::size(fixtureLevels)) {
        throw std::runtime_error("the fixture puzzles are not the ones whose levels are known");
    }
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        puzzles.push_back(
            {"fixture " + std::to_string(i + 1), fixtures[i].givens, fixtureLevels[i]});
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
            // Digits 1 to 9 set bits 1 to 9, giving 0x3FE (1022) only when all nine appear; a
            // repeat leaves a bit clear and a '0' sets bit 0.
            row |= 1u << (puzzle.solution[u * 9 + k] - '0');
            column |= 1u << (puzzle.solution[k * 9 + u] - '0');
            // Box u, cell k: for u=4, k=5 the index is (3+1)*9+3+2 = 41, row 4 column 5, inside
            // the centre box.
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
    // Givens go in under problem entry so the board holds them as givens, not answers.
    board.inputMode = problemEntry;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] != '.') {
            Enter(board, i, puzzle.givens[i]);
        }
    }
    board.inputMode = answerEntry;
    int empties = 0;
    for (int i = 0; i < 81; ++i) {
        // step 0 short-circuits before the modulo; with step 3 the empty cells counted 0, 3, 6 and
        // so on are answered.
        if (puzzle.givens[i] == '.' && step != 0 && empties++ % step == 0) {
            Enter(board, i, puzzle.solution[i]);
        }
    }
    return board;
}

}  // namespace marvik::testing
