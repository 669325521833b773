// The path window beside the real window: its rows and copy against the
// built marvik-solve --path, the preview that changes nothing, "ここまで進める"
// as one step that leaves the board the rounds leave, the list following
// every change of the board, and the keyboard.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "WindowFixture.h"
#include "puzzle_files/PuzzleText.h"
#include "solution_path/PathTexts.h"
#include "solution_path/SolutionPath.h"
#include "solver_session/BoardPuzzle.h"
#include "solver_window/PathWindow.h"
#include "tests/support/CommandRun.h"
#include "tests/support/PathRows.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class PathWindowTest : public WindowTest {
  protected:
    // Opens the path window from its menu item and waits for the whole path.
    PathWindow& OpenPath() {
        Trigger("pathAction");
        PathWindow* path = form.pathWindow();
        EXPECT_NE(path, nullptr);
        path->finish();
        return *path;
    }
    static std::vector<std::string> RowLines(PathWindow& path) {
        return test_support::PathRows(path.list());
    }
    static void Choose(PathWindow& path, int row) {
        path.list().setCurrentItem(path.list().topLevelItem(row));
    }
    // The path as the rounds find it from the board on show.
    std::vector<std::string> RoundsLines() { return PathLines(FindPath(board())); }
};

// The rounds of marvik-solve on the givens: the board after the press that
// made the step'th change (1 for the first), or after the last round.
Board RoundsBoardAfter(const Puzzle& puzzle, int step) {
    Board board = PartlySolved(puzzle, 0);
    int changes = 0;
    Board after;
    PressButtonsToTheEnd(board, [&](const PressRecord& press, const Board& now) {
        changes += press.ruledOut + press.placed > 0 ? 1 : 0;
        if (changes == step) {
            after = now;
            return false;
        }
        return true;
    });
    return changes == step ? after : board;
}

// Every fixture puzzle opened as a file: the rows are the lines marvik-solve
// --path prints after the puzzle's header, the copy puts exactly those lines
// on the clipboard, and "ここまで進める" on the end's row leaves the board
// marvik-solve ends with.
TEST_F(PathWindowTest, RowsAndCopyAreWhatMarvikSolvePrints) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    const std::string input = files.filePath("givens.txt").toStdString();
    {
        std::ofstream out(input);
        for (const Puzzle& puzzle : puzzles) {
            out << puzzle.givens << '\n';
        }
    }
    const CommandOutput cli = RunCommand(MARVIK_SOLVE, {"--path", input});
    ASSERT_EQ(cli.status, 0) << cli.err;
    const CommandOutput csv = RunCommand(MARVIK_SOLVE, {"--csv", input});
    const auto records = ReadCsv(csv.out);
    ASSERT_EQ(records.size(), puzzles.size() + 1);
    // The blocks: a header line, then the path's lines.
    std::vector<std::string> blocks;
    std::istringstream lines(cli.out);
    const std::regex header(".*:[0-9]+: (解けた|行き詰まり)、[0-9]+ 巡.*");
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, header)) {
            blocks.emplace_back();
        } else {
            ASSERT_FALSE(blocks.empty()) << line;
            blocks.back() += line + "\n";
        }
    }
    ASSERT_EQ(blocks.size(), puzzles.size());

    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        OpenBoard(PartlySolved(puzzles[i], 0));
        PathWindow& path = OpenPath();
        std::string shown;
        for (const std::string& line : RowLines(path)) {
            shown += line + "\n";
        }
        EXPECT_EQ(shown, blocks[i]);
        QGuiApplication::clipboard()->setText("old");
        path.copyButton().click();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), blocks[i]);
        EXPECT_EQ(path.status().text(),
                  QString::fromStdString(path_texts::StepCount(path.steps().size())));

        Choose(path, path.list().topLevelItemCount() - 1);
        path.advanceButton().click();
        EXPECT_EQ(puzzle_files::WritePuzzleLine(board().cellDigit), records[i + 1][2]);
    }
}

// Choosing rows shows each step's board over the board, and changes nothing
// of the session, the history or the board's own picture; without a chosen
// row the board shows as before.
TEST_F(PathWindowTest, PreviewChangesNothing) {
    const Puzzle puzzle = ReadPuzzles().at(0);
    OpenBoard(PartlySolved(puzzle, 0));
    PathWindow& path = OpenPath();
    ASSERT_GT(path.steps().size(), 4u);
    const WindowState before = State();
    const std::size_t steps = form.session().history().UndoCount();
    const QImage plain = form.board().shown();
    EXPECT_FALSE(form.board().previewShown());

    // The first fill: the cells it fills show a digit from its row on, not
    // in the row before it.
    const auto fill = std::find_if(path.steps().begin(), path.steps().end(),
                                   [](const PathStep& s) { return IsFillButton(s.button); });
    ASSERT_NE(fill, path.steps().end());
    ASSERT_NE(fill, path.steps().begin());
    const int fillRow = static_cast<int>(fill - path.steps().begin());
    std::vector<QImage> shown;
    for (int row = 0; row < path.list().topLevelItemCount(); ++row) {
        Choose(path, row);
        ASSERT_TRUE(form.board().previewShown());
        EXPECT_TRUE(SameState(State(), before)) << "row " << row;
        EXPECT_EQ(form.session().history().UndoCount(), steps);
        shown.push_back(form.board().shown());
        EXPECT_NE(shown.back(), plain) << "row " << row;
        EXPECT_TRUE(path.advanceButton().isEnabled());
    }
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (fill->effect.filled[r][c] == 0) {
                continue;
            }
            const QRect cell(cellOrigin(r, c).x, cellOrigin(r, c).y, 24, 24);
            EXPECT_NE(shown[fillRow].copy(cell), shown[fillRow - 1].copy(cell));
            EXPECT_NE(shown[fillRow].copy(cell), plain.copy(cell));
        }
    }

    path.list().clearSelection();
    EXPECT_FALSE(form.board().previewShown());
    EXPECT_EQ(form.board().shown(), plain);
    EXPECT_FALSE(path.advanceButton().isEnabled());
    Choose(path, 1);
    path.close();
    EXPECT_FALSE(form.board().previewShown());
    EXPECT_EQ(form.board().shown(), plain);
    EXPECT_TRUE(SameState(State(), before));
}

// "ここまで進める" makes the presses up to the chosen row as one step: the
// board is the one the rounds of marvik-solve leave after that step's press
// and the one the window's own buttons leave when clicked in that order; one
// undo gives back everything as it was. The list then follows the new board.
TEST_F(PathWindowTest, AdvanceIsOneUndoStepAndLeavesTheRoundsBoard) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    for (const std::size_t i : {std::size_t{0}, std::size_t{7}}) {
        const int count = static_cast<int>(FindPath(PartlySolved(puzzles[i], 0)).steps.size());
        ASSERT_GT(count, 4);
        for (const int row : {0, 3, count - 1, count}) {
            SCOPED_TRACE("puzzle " + std::to_string(i + 1) + " row " + std::to_string(row));
            OpenBoard(PartlySolved(puzzles[i], 0));
            PathWindow& path = OpenPath();
            Choose(path, row);
            const std::vector<Button> presses = path.pressesToChosenRow();
            const WindowState before = State();
            const std::size_t steps = form.session().history().UndoCount();
            dialogs.shown.clear();
            path.advanceButton().click();
            EXPECT_EQ(form.session().history().UndoCount(), steps + 1);
            const Board rounds = RoundsBoardAfter(puzzles[i], row + 1);
            EXPECT_EQ(board().cellDigit, rounds.cellDigit);
            EXPECT_EQ(board().cellFilled, rounds.cellFilled);
            if (row < count) {
                EXPECT_EQ(board().excluded, rounds.excluded);
                EXPECT_EQ(board().excludedMask, rounds.excludedMask);
            }
            EXPECT_FALSE(form.board().previewShown());
            // No message box for each technique on the way.
            for (const auto& dialog : dialogs.shown) {
                EXPECT_NE(dialog.text, "変化あり");
            }
            dialogs.shown.clear();
            path.finish();
            EXPECT_EQ(RowLines(path), RoundsLines());
            const WindowState advanced = State();

            form.undo();
            EXPECT_TRUE(SameState(State(), before));
            // The same presses, clicked on the window's own buttons.
            for (const Button button : presses) {
                SetEnabled(button, true);
                Press(button);
            }
            EXPECT_EQ(board().cellDigit, advanced.digits);
            EXPECT_EQ(board().excluded, advanced.excluded);
            EXPECT_EQ(board().excludedMask, advanced.masks);
            EXPECT_EQ(form.board().image(), advanced.picture);
        }
    }
}

// Whatever changes the board, the list is the path from the board as it now
// is, and the row chosen before goes with its preview; two changes in a row
// leave the path of the last.
TEST_F(PathWindowTest, ListFollowsEveryChangeOfTheBoard) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    const Puzzle& puzzle = puzzles.at(1);
    OpenBoard(PartlySolved(puzzle, 0));
    PathWindow& path = OpenPath();
    const auto firstEmpty = [&] {
        int i = 0;
        while (board().cellDigit[i / 9][i % 9] != 0) {
            ++i;
        }
        return i;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"an answer placed",
         [&] {
             const int i = firstEmpty();
             Place(puzzle.solution[i] - '0', i / 9, i % 9);
         }},
        {"an answer erased",
         [&] {
             for (int i = 0; i < 81; ++i) {
                 if (board().cellDigit[i / 9][i % 9] != 0 && board().cellGiven[i / 9][i % 9] == 0) {
                     ClickCell(Qt::RightButton, i / 9, i % 9);
                     return;
                 }
             }
         }},
        // The earlier presses of the first step change nothing: its button
        // alone makes the same change.
        {"the first step's button",
         [&] {
             const Button button = path.steps().front().button;
             SetEnabled(button, true);
             Press(button);
         }},
        {"undo", [&] { Trigger("undoAction"); }},
        {"redo", [&] { Trigger("redoAction"); }},
        {"another puzzle opened", [&] { OpenBoard(PartlySolved(puzzles.at(2), 3)); }},
        {"a puzzle pasted",
         [&] {
             QGuiApplication::clipboard()->setText(QString::fromStdString(puzzles.at(3).givens));
             Trigger("pasteAction");
         }},
        {"two changes at once",
         [&] {
             const int i = firstEmpty();
             Place(puzzles.at(3).solution[i] - '0', i / 9, i % 9);
             Trigger("undoAction");
             Trigger("undoAction");
         }},
    };
    for (const auto& test : changes) {
        SCOPED_TRACE(test.name);
        path.finish();
        const std::vector<std::string> was = RowLines(path);
        Choose(path, 0);
        ASSERT_TRUE(form.board().previewShown());
        test.change();
        EXPECT_EQ(path.list().selectedItems().size(), 0);
        EXPECT_FALSE(form.board().previewShown());
        path.finish();
        EXPECT_EQ(RowLines(path), RoundsLines());
        EXPECT_NE(RowLines(path), was);
    }

    // In problem entry there is no path, only a note.
    Press(Button::ProblemEntry);
    path.finish();
    EXPECT_EQ(path.list().topLevelItemCount(), 0);
    EXPECT_EQ(path.status().text(), Utf8Text(path_texts::problemEntry));
    EXPECT_FALSE(path.advanceButton().isEnabled());
    EXPECT_FALSE(path.copyButton().isEnabled());
}

// The menu item's key opens the window with the list in focus; the arrows
// choose rows and show them, Enter shows the row again, Ctrl+C copies,
// Ctrl+Enter advances, Tab goes list, advance, copy, close, and Escape
// closes the window and ends the preview.
TEST_F(PathWindowTest, KeyboardOnly) {
    OpenBoard(PartlySolved(ReadPuzzles().at(0), 0));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    PathWindow* path = form.pathWindow();
    ASSERT_NE(path, nullptr);
    // Activation comes through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return path->isActiveWindow(); }, 120000));
    EXPECT_EQ(QApplication::focusWidget(), &path->list());
    path->finish();
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };

    // The list takes its first row as current, without choosing it, when it
    // gets the focus with rows in it; else the first Down makes it current.
    const int before = path->list().indexOfTopLevelItem(path->list().currentItem());
    key(Qt::Key_Down);
    const int first = before < 0 ? 0 : before + 1;
    EXPECT_EQ(path->list().indexOfTopLevelItem(path->list().currentItem()), first);
    EXPECT_TRUE(form.board().previewShown());
    key(Qt::Key_End);
    EXPECT_EQ(path->list().indexOfTopLevelItem(path->list().currentItem()),
              static_cast<int>(path->steps().size()));
    key(Qt::Key_Home);
    key(Qt::Key_Down);
    const QImage secondShown = form.board().shown();
    path->list().clearSelection();
    EXPECT_FALSE(form.board().previewShown());
    key(Qt::Key_Return);
    EXPECT_TRUE(form.board().previewShown());
    EXPECT_EQ(form.board().shown(), secondShown);

    QGuiApplication::clipboard()->setText("old");
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path->text());

    const Board second = path->steps().at(1).after;
    const std::size_t steps = form.session().history().UndoCount();
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(form.session().history().UndoCount(), steps + 1);
    EXPECT_TRUE(board() == second);
    path->finish();
    EXPECT_EQ(RowLines(*path), RoundsLines());

    key(Qt::Key_Down);  // a row, so that every button takes the focus
    std::vector<QWidget*> order{QApplication::focusWidget()};
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(order,
              (std::vector<QWidget*>{&path->list(), &path->advanceButton(), &path->copyButton(),
                                     &path->closeButton(), &path->list()}));
    key(Qt::Key_Escape);
    EXPECT_FALSE(path->isVisible());
    EXPECT_FALSE(form.board().previewShown());
}

// The path window first opens right of the window, left of it where the
// screen ends, and inside the screen where neither side has room.
TEST(PathWindowPlace, BesideTheWindowOnItsScreen) {
    const QRect screen(0, 0, 1600, 900);
    const QSize size(560, 420);
    const struct {
        const char* name;
        QRect window;
        QPoint place;
    } cases[] = {
        {"room on the right", QRect(100, 50, 480, 500), QPoint(588, 50)},
        {"room on the left only", QRect(900, 50, 480, 500), QPoint(332, 50)},
        {"no room on either side", QRect(500, 50, 600, 500), QPoint(1040, 50)},
        {"low on the screen", QRect(100, 700, 480, 500), QPoint(588, 480)},
        {"above the screen", QRect(100, -40, 480, 500), QPoint(588, 0)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(PlaceBeside(test.window, size, screen), test.place);
        EXPECT_TRUE(screen.contains(QRect(PlaceBeside(test.window, size, screen), size)));
    }
}

// The list, the buttons and the status line are named for a screen reader,
// the buttons described; the window is titled, and what it shows as
// it first appears is unchanged by it.
TEST_F(PathWindowTest, NamedForAScreenReaderAndOutOfSightUntilOpened) {
    const QImage first = form.grab().toImage();
    EXPECT_EQ(form.pathWindow(), nullptr);
    PathWindow& path = OpenPath();
    EXPECT_EQ(path.windowTitle(), Utf8Text(path_texts::title));
    EXPECT_EQ(path.list().accessibleName(), Utf8Text(path_texts::listName));
    EXPECT_EQ(path.list().accessibleDescription(), Utf8Text(path_texts::listDescription));
    EXPECT_EQ(path.status().accessibleName(), Utf8Text(path_texts::statusName));
    const struct {
        QPushButton& button;
        std::string_view name;
        std::string_view description;
    } buttons[] = {{path.advanceButton(), path_texts::advanceName, path_texts::advanceDescription},
                   {path.copyButton(), path_texts::copyName, path_texts::copyDescription},
                   {path.closeButton(), path_texts::closeName, path_texts::closeDescription}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button.text(), Utf8Text(b.name));
        EXPECT_EQ(b.button.accessibleName(), Utf8Text(b.name));
        EXPECT_EQ(b.button.accessibleDescription(), Utf8Text(b.description));
    }
    path.close();
    QApplication::processEvents();
    EXPECT_EQ(form.grab().toImage(), first);
    // Closing the window closes the path window with it.
    OpenPath();
    form.close();
    EXPECT_FALSE(path.isVisible());
}

}  // namespace
}  // namespace marvik::testing
