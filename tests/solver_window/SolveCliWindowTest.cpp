// marvik-solve against the real window: each fixture puzzle entered with the
// palette and the mouse after "問題入力", then "答え入力", then the real
// buttons clicked in marvik-solve's order, round after round until a round
// changes neither the cube nor a digit. The final board, the rounds, what
// each button ruled out or placed and the "重複" message must be what the
// built marvik-solve prints for the same givens.
#include <QTemporaryDir>
#include <cctype>
#include <fstream>
#include <map>

#include "WindowFixture.h"
#include "puzzle_files/PuzzleText.h"
#include "solving/ButtonRounds.h"
#include "tests/support/CommandRun.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

// What the window shows after the rounds, in marvik-solve's CSV columns.
struct WindowRun {
    std::string board;
    bool solved = false;
    int rounds = 0;
    bool duplicate = false;
    std::map<int, int> counts;  // by button number: ruled out, or placed by a fill
};

int FilledCells(const Board& board) {
    int filled = 0;
    for (const auto& row : board.cellDigit) {
        for (const std::uint8_t digit : row) {
            filled += digit != 0 ? 1 : 0;
        }
    }
    return filled;
}

class SolveCliInTheWindow : public WindowTest {
  protected:
    WindowRun PressToTheEnd(const std::string& givens) {
        Press(Button::ProblemEntry);
        for (int i = 0; i < 81; ++i) {
            if (givens[i] != '.') {
                Place(givens[i] - '0', i / 9, i % 9);
            }
        }
        Press(Button::AnswerEntry);
        WindowRun run;
        for (bool changed = true; changed;) {
            ++run.rounds;
            const ExclusionCube cube = board().excluded;
            const ByteGrid digits = board().cellDigit;
            for (const Button button : roundButtons) {
                // marvik-solve presses every button, as a user may after
                // making it enabled again.
                SetEnabled(button, true);
                Board refreshed = board();
                refreshed.RefreshCandidates();
                const int filled = FilledCells(board());
                Press(button);
                run.counts[NumberOf(button)] +=
                    IsFillButton(button) ? FilledCells(board()) - filled
                                         : board().CountExclusions() - refreshed.CountExclusions();
            }
            changed = board().excluded != cube || board().cellDigit != digits;
        }
        run.board = puzzle_files::WritePuzzleLine(board().cellDigit);
        run.solved = IsSolved(board());
        for (const auto& shown : dialogs.shown) {
            run.duplicate = run.duplicate || shown.title == "重複";
        }
        dialogs.shown.clear();
        return run;
    }
};

TEST_F(SolveCliInTheWindow, PrintsWhatTheWindowsButtonsDo) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    ASSERT_GE(puzzles.size(), 8u);
    const std::string input = files.filePath("givens.txt").toStdString();
    {
        std::ofstream out(input);
        for (const Puzzle& puzzle : puzzles) {
            out << puzzle.givens << '\n';
        }
    }
    const CommandOutput cli = RunCommand(MARVIK_SOLVE, {"--csv", "--jobs", "2", input});
    ASSERT_EQ(cli.status, 0) << cli.err;
    const auto records = ReadCsv(cli.out);
    ASSERT_EQ(records.size(), puzzles.size() + 1);
    const std::vector<std::string>& header = records[0];

    int solved = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SCOPED_TRACE(puzzles[i].givens);
        const WindowRun window = PressToTheEnd(puzzles[i].givens);
        std::map<std::string, std::string> row;
        for (std::size_t k = 0; k < header.size() && k < records[i + 1].size(); ++k) {
            row[header[k]] = records[i + 1][k];
        }
        EXPECT_EQ(row["line"], std::to_string(i + 1));
        EXPECT_EQ(row["board"], window.board);
        EXPECT_EQ(row["status"], window.solved ? "solved" : "stuck");
        EXPECT_EQ(row["rounds"], std::to_string(window.rounds));
        EXPECT_EQ(row["duplicate"], window.duplicate ? "1" : "0");
        // The buttons' columns: their number, then their caption.
        int columns = 0;
        for (const auto& [name, value] : row) {
            if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
                ++columns;
                const int number = std::stoi(name);
                EXPECT_EQ(value, std::to_string(window.counts.at(number))) << name;
            }
        }
        EXPECT_EQ(columns, 20);
        solved += window.solved ? 1 : 0;
    }
    // The fixtures are mostly solved by the buttons: the counts above are not
    // all zeros.
    EXPECT_GT(solved, 0);
}

}  // namespace
}  // namespace marvik::testing
