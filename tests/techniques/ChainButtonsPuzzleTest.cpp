// Real puzzles with known solutions: the buttons "複合1", "複合2", "＃4" and
// "変4", pressed until nothing changes, never rule out a cell's true digit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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
        // A line of another length fails the check in the test.
        puzzles.push_back(line.size() == 163 ? Puzzle{line.substr(0, 81), line.substr(82)}
                                             : Puzzle{line, ""});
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

// The givens plus the solution digits of every step-th empty cell (none for
// step 0), as placed answers.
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

// From the givens alone and from states with a third or a half of the empty
// cells answered, the buttons are pressed in turn until a whole round changes
// nothing; after every press each empty cell keeps its true digit.
TEST(ChainButtonsOnRealPuzzles, NeverRuleOutTheTrueDigit) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    ASSERT_GE(puzzles.size(), 8u);
    std::map<int, int> eliminationsByButton;
    for (const Puzzle& puzzle : puzzles) {
        ASSERT_TRUE(SolvesGivens(puzzle)) << puzzle.givens;
        for (const int step : {0, 3, 2}) {
            SCOPED_TRACE(puzzle.givens + " step " + std::to_string(step));
            Board board = PartlySolved(puzzle, step);
            for (int last = -1; last != board.CountExclusions();) {
                last = board.CountExclusions();
                for (const int command : {11, 12, 26, 28}) {
                    board.RefreshCandidates();
                    const int before = board.CountExclusions();
                    RunTechniqueProcedures(board, *FindTechniqueButton(command));
                    eliminationsByButton[command] += board.CountExclusions() - before;
                    for (int cell = 0; cell < 81; ++cell) {
                        const int r = cell / 9;
                        const int c = cell % 9;
                        if (board.cellDigit[r][c] == 0) {
                            ASSERT_EQ(board.excluded[puzzle.solution[cell] - '1'][r][c], 0)
                                << "button " << command << " ruled out the digit of (" << r << ","
                                << c << ")";
                        }
                    }
                }
            }
        }
    }
    for (const auto& [command, count] : eliminationsByButton) {
        ::testing::Test::RecordProperty("eliminationsCommand" + std::to_string(command), count);
    }
    // The buttons did work on these puzzles, so the check above had something
    // to judge for each. Pair chains ("変4") need four cells with the same two
    // candidates and do not arise in these states; the unit cases cover them.
    for (const int command : {11, 12, 26}) {
        EXPECT_GT(eliminationsByButton[command], 0) << "button " << command;
    }
}

}  // namespace
}  // namespace marvik
