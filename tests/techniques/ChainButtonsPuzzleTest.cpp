// Real puzzles with known solutions: the buttons "複合1", "複合2", "＃4" and
// "変4", pressed until nothing changes, never rule out a cell's true digit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "techniques/TechniqueCommand.h"
#include "tests/support/BoardFixture.h"

namespace marvik {
namespace {

using testing::BoardFromDigits;

struct Puzzle {
    std::string givens;
    std::string solution;
};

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
        puzzles.push_back({line.substr(0, 81), line.substr(82)});
    }
    return puzzles;
}

// Every row, column and box of the solution holds 1 to 9, and it agrees with
// every given.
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

TEST(ChainButtonsOnRealPuzzles, NeverRuleOutTheTrueDigit) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    ASSERT_GE(puzzles.size(), 8u);
    int techniqueEliminations = 0;
    for (const Puzzle& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.givens);
        ASSERT_TRUE(SolvesGivens(puzzle));
        Board board = BoardFromDigits(puzzle.givens, /*given=*/true);
        board.RefreshCandidates();
        const int afterGivens = board.CountExclusions();
        for (int last = -1; last != board.CountExclusions();) {
            last = board.CountExclusions();
            for (const int command : {11, 12, 26, 28}) {
                board.RefreshCandidates();
                RunTechniqueProcedures(board, *FindTechniqueButton(command));
                for (int cell = 0; cell < 81; ++cell) {
                    const int r = cell / 9;
                    const int c = cell % 9;
                    if (board.cellDigit[r][c] == 0) {
                        ASSERT_EQ(board.excluded[puzzle.solution[cell] - '1'][r][c], 0)
                            << "button " << command << " ruled out the digit of (" << r << "," << c
                            << ")";
                    }
                }
            }
        }
        techniqueEliminations += board.CountExclusions() - afterGivens;
    }
    ::testing::Test::RecordProperty("techniqueEliminations", techniqueEliminations);
    // The buttons did work on these puzzles, so the check above had something
    // to judge.
    EXPECT_GT(techniqueEliminations, 0);
}

}  // namespace
}  // namespace marvik
