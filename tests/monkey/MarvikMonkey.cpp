// The monkey on marvik's window: presses on the board and the palette, every
// button and menu item (候補を編集 among them, which turns left presses into
// candidate toggles), keys (the window's shortcuts, Alt and a digit among
// them) and clipboard texts (with candidates too), the path window's keys,
// buttons and rows, with dialogs that answer at random; after every event
// the count labels and the board picture must agree with the board, the
// marks of the checks with the solution, the path window with the board, and
// the person's exclusions with the cube.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "appearance/Zoom.h"
#include "hints/BoardPicture.h"
#include "platform/Recovery.h"
#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"
#include "solution_path/SolutionPath.h"
#include "solver_session/AnswerCheck.h"
#include "solver_session/BoardPuzzle.h"
#include "solver_session/RecoveryFile.h"
#include "solver_window/PathWindow.h"
#include "solver_window/SolverWindow.h"
#include "solving/PressEffect.h"
#include "tests/monkey/Monkey.h"
#include "tests/support/PathRows.h"
#include "tests/support/Puzzles.h"
#include "tests/support/RecoveryRuns.h"
#include "tests/support/SpecialFiles.h"

namespace marvik::testing {
namespace {

using puzzle_files::WritePuzzleFile;

using monkey::WriteFile;

// Whether the cell's block of the board shows the sprite at source.
bool Shows(const QImage& board, PixelPoint at, const QImage& sheet, PixelPoint source) {
    return monkey::SameBlock(board, {at.x, at.y}, sheet, {source.x, source.y});
}

// Files for the file dialogs: puzzles, a file the reader takes although the
// program never writes it so, broken files, a missing file, a folder, a named
// pipe, a 64 MB file with a puzzle first, a place where nothing can be saved,
// and a cancelled dialog.
std::vector<QString> FileAnswers(const QTemporaryDir& dir) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    WriteFile(dir.filePath("problem.kvr"),
              QByteArray::fromStdString(WritePuzzleFile(TakePuzzle(PartlySolved(puzzles[0], 0)))));
    WriteFile(dir.filePath("answering.kvr"),
              QByteArray::fromStdString(WritePuzzleFile(TakePuzzle(PartlySolved(puzzles[1], 2)))));
    Board solved = PartlySolved(puzzles[2], 1);
    solved.cellDigit[0][0] = 0;  // one cell left, so that a press can solve it
    solved.cellFilled[0][0] = 0;
    solved.cellGiven[0][0] = 0;
    WriteFile(dir.filePath("nearly.kvr"),
              QByteArray::fromStdString(WritePuzzleFile(TakePuzzle(solved))));
    // Flags that disagree with the digits otherwise are left out: cell entry
    // then shows what it defines for a board it never makes (a digit placed
    // where only a given flag stood is drawn black, a rejected placement over
    // a digit without its flag leaves that digit drawn).
    PuzzleData odd;
    odd.inputMode = answerEntry;
    odd.cellFilled[1][1] = 1;     // no digit
    for (const int c : {0, 5}) {  // two givens that clash
        odd.cellDigit[0][c] = 5;
        odd.cellFilled[0][c] = 1;
        odd.cellGiven[0][c] = 1;
    }
    WriteFile(dir.filePath("odd.kvr"), QByteArray::fromStdString(WritePuzzleFile(odd)));
    const std::string good = WritePuzzleFile(odd);
    WriteFile(dir.filePath("short.kvr"),
              QByteArray::fromStdString(good.substr(0, good.size() / 2)));
    WriteFile(dir.filePath("letters.kvr"), "2\r\n5,1,x\r\n");
    WriteFile(dir.filePath("binary.kvr"), monkey::Junk(4096));
    QDir(dir.path()).mkdir("folder.kvr");
    test_support::MakeNamedPipe(dir.filePath("pipe.kvr").toStdString());
    test_support::MakeSparseFile(dir.filePath("long.txt").toStdString(), puzzles[3].givens + "\n",
                                 64 << 20);
    std::vector<QString> answers;
    for (const char* name : {"problem.kvr", "answering.kvr", "nearly.kvr", "odd.kvr", "short.kvr",
                             "letters.kvr", "binary.kvr", "missing.kvr", "folder.kvr", "pipe.kvr",
                             "long.txt", "saved.kvr", "no folder/saved.kvr"}) {
        answers.push_back(dir.filePath(name));
    }
    answers.push_back(QString());
    return answers;
}

std::vector<QString> ClipboardTexts() {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    QString grid;
    for (int r = 0; r < 9; ++r) {
        grid += QString::fromStdString(puzzles[1].givens.substr(9 * r, 9)) + "\n";
    }
    // The first puzzle with its candidates, in both forms, and a pencil-mark
    // grid with a cell of no candidates.
    const Board board = PartlySolved(puzzles[0], 3);
    const DigitSets candidates = RemainingCandidates(board);
    const std::string marks = puzzle_files::WritePencilMarkGrid(board.cellDigit, candidates);
    std::string noCandidates = marks;
    noCandidates.replace(noCandidates.find_first_of("123456789", noCandidates.find('\n') + 1), 1,
                         ".");
    return {QString::fromStdString(puzzles[0].givens),
            grid,
            QString::fromStdString(marks),
            QString::fromStdString(puzzle_files::WriteCandidateLine(board.cellDigit, candidates)),
            QString::fromStdString(noCandidates),
            QString::fromStdString(puzzles[3].solution),
            QString::fromStdString(WritePuzzleFile(TakePuzzle(PartlySolved(puzzles[4], 2)))),
            "12345",
            QString(81, 'x'),
            QString(81, '5'),
            QString()};
}

class MarvikMonkey : public ::testing::Test {
  protected:
    // What is wrong with the window now, or "".
    std::string Check() {
        if (!form->isVisible()) {
            return "the window is gone";
        }
        // The whole window at the zoom, the palette in the scheme's colours.
        const int zoom = form->appearance().zoom();
        if (form->centralWidget()->size() !=
            QSize(appearance::Scaled(464, zoom), appearance::Scaled(448, zoom))) {
            return "the client area is not the layout's at " + std::to_string(zoom) + " %";
        }
        if (std::string wrong = monkey::CheckAppearance(form->appearance(), form->palette());
            !wrong.empty()) {
            return wrong;
        }
        const Board& b = form->session().board();
        int placed[10] = {};
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                ++placed[b.cellDigit[r][c] <= 9 ? b.cellDigit[r][c] : 0];
            }
        }
        for (int d = 1; d <= 9; ++d) {
            const QString label = form->remainingCount(d).text();
            if (!label.isEmpty() && label != QString::number(9 - placed[d])) {
                return "the count label of " + std::to_string(d) + " says " + label.toStdString() +
                       " but " + std::to_string(9 - placed[d]) + " remain";
            }
        }
        // What the person ruled out is ruled out in the cube the buttons read.
        for (int d = 1; d <= 9; ++d) {
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    if ((b.excludedByPerson[r][c] & digitBit[d - 1]) != 0 &&
                        b.excluded[d - 1][r][c] == 0) {
                        return "the person ruled " + std::to_string(d) + " out of (" +
                               std::to_string(r) + ", " + std::to_string(c) +
                               ") but the cube has it";
                    }
                }
            }
        }
        const QImage& shown = form->board().image();
        const QImage& sheet = form->spriteSheet().image();
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const PixelPoint at = cellOrigin(r, c);
                const int d = b.cellDigit[r][c];
                bool ok = false;
                if (d != 0) {
                    const PixelPoint sprite =
                        b.cellGiven[r][c] == 1 ? redDigitSprite(d) : blackDigitSprite(d);
                    ok = Shows(shown, at, sheet, sprite);
                } else {
                    ok = Shows(shown, at, background, at);
                    for (const PixelPoint sprite : {blankSprite, circleMark, horizontalBarMark,
                                                    verticalBarMark, squareMark}) {
                        ok = ok || Shows(shown, at, sheet, sprite);
                    }
                }
                if (!ok) {
                    return "cell (" + std::to_string(r) + ", " + std::to_string(c) + ") holds " +
                           std::to_string(d) + " (given " + std::to_string(b.cellGiven[r][c]) +
                           ") but shows another picture";
                }
            }
        }
        if (std::string wrong = CheckMarks(b); !wrong.empty()) {
            return wrong;
        }
        if (std::string wrong = CheckPath(); !wrong.empty()) {
            return wrong;
        }
        // Now and then: the recovery file holds the board and the snapshot.
        if (monkey.Current() % 997 == 996) {
            form->recovery().WriteNow();
            const KeptPuzzle kept = KeptPuzzleOf(b);
            const std::string expected = kept == KeptPuzzle{} ? "" : WriteRecoveryFile(kept);
            if (test_support::FileText(form->recovery().Path()) != expected) {
                return "the recovery file does not hold the board and the snapshot";
            }
        }
        return {};
    }

    // The marks on show agree with the exact solver's solution: a crossed
    // cell holds an answer that is not the solution's, a bracketed cell is
    // empty with its solution digit ruled out; with "間違いをすぐに示す" on and
    // the count at hand, every wrong answer is crossed.
    std::string CheckMarks(const Board& b) {
        const AnswerMarks marks = form->board().answerMarks();
        const bool live = form->findChild<QAction*>("showMistakesAction")->isChecked() &&
                          form->session().SolutionsAtHand() && HasGivens(b) &&
                          b.inputMode != problemEntry;
        if (!marks.Any() && !live) {
            return {};
        }
        const exact_solver::Solutions solutions = exact_solver::CountSolutions(GivensGrid(b), 2);
        if (solutions.count != 1) {
            return marks.Any() ? "cells are marked, but the givens have no single solution" : "";
        }
        const ExclusionCube cube = RefreshedCube(b);
        for (int cell = 0; cell < 81; ++cell) {
            const int r = cell / 9;
            const int c = cell % 9;
            const int digit = b.cellDigit[r][c];
            const int right = solutions.first[cell];
            const bool wrongAnswer = digit != 0 && b.cellGiven[r][c] == 0 && digit != right;
            const std::string place = "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
            if (marks.wrongAnswer[r][c] != 0 && !wrongAnswer) {
                return "cell " + place + " is crossed, but it holds no wrong answer";
            }
            if (marks.solutionRuledOut[r][c] != 0 && (digit != 0 || cube[right - 1][r][c] == 0)) {
                return "cell " + place + " is bracketed, but its solution digit is not ruled out";
            }
            if (live && wrongAnswer && marks.wrongAnswer[r][c] == 0) {
                return "the wrong answer in cell " + place + " is not crossed";
            }
        }
        return {};
    }

    // The path window, while it shows: a preview exactly while a row is
    // chosen, "ここまで進める" only then; now and then, once its search is
    // done, the rows are the path from the board as it is.
    std::string CheckPath() {
        if (!pathFailure.empty()) {
            return pathFailure;
        }
        PathWindow* path = form->pathWindow();
        if (path == nullptr || !path->isVisible()) {
            return form->board().previewShown() ? "a preview without the path window" : "";
        }
        const bool chosen = !path->list().selectedItems().isEmpty();
        if (form->board().previewShown() != (chosen && !path->steps().empty())) {
            return "the board's preview does not follow the chosen row";
        }
        if (path->advanceButton().isEnabled() != (chosen && !path->steps().empty())) {
            return "ここまで進める is enabled without a step chosen, or disabled with one";
        }
        if (monkey.Current() % 7 != 6) {
            return {};
        }
        path->finish();
        const Board& b = form->session().board();
        std::vector<std::string> expected;
        if (b.inputMode != problemEntry) {
            expected = PathLines(FindPath(b));
        }
        const std::vector<std::string> shown = test_support::PathRows(path->list());
        if (shown != expected) {
            return "the path window shows " + std::to_string(shown.size()) + " rows, not the " +
                   std::to_string(expected.size()) + " lines of the path from the board";
        }
        return {};
    }

    // The path window: opened from its menu item when it is not showing,
    // else keys to its focused control, its buttons, a row chosen, or a wait
    // for its search.
    std::string PathEvent() {
        PathWindow* path = form->pathWindow();
        if (path == nullptr || !path->isVisible()) {
            form->findChild<QAction*>("pathAction")->trigger();
            return "path window opened";
        }
        const int kind = monkey.Below(10);
        if (kind < 5) {
            static const std::vector<QKeySequence> keys = [] {
                std::vector<QKeySequence> all;
                for (const char* key :
                     {"Up", "Down", "Down", "Home", "End", "PgDown", "Return", "Space", "Tab",
                      "Ctrl+Return", "Ctrl+Enter", "Ctrl+C", "Esc", "1", "Ctrl+Z"}) {
                    all.push_back(QKeySequence::fromString(key, QKeySequence::PortableText));
                }
                return all;
            }();
            const QKeySequence key = monkey.Any(keys);
            if (QApplication::activeWindow() != path) {
                path->activateWindow();
                QCoreApplication::processEvents();
            }
            QWidget* focus = QApplication::focusWidget();
            QWidget* target = focus != nullptr && focus->window() == path ? focus : path;
            QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
            return "path key " + key.toString(QKeySequence::PortableText).toStdString() + " to " +
                   target->objectName().toStdString();
        }
        if (kind < 8) {
            QPushButton* buttons[] = {&path->advanceButton(), &path->advanceButton(),
                                      &path->copyButton(), &path->closeButton()};
            QPushButton* button = buttons[monkey.Below(4)];
            QTest::mouseClick(button, Qt::LeftButton);
            return "path click " + button->objectName().toStdString() +
                   (button->isEnabled() ? "" : " (disabled)");
        }
        if (kind < 9) {
            path->finish();
            return "path search waited for";
        }
        const int rows = path->list().topLevelItemCount();
        if (rows == 0) {
            return "path row: none to choose";
        }
        const int row = monkey.Below(rows);
        path->list().setCurrentItem(path->list().topLevelItem(row));
        if (monkey.Chance(0.5)) {
            return "path row " + std::to_string(row) + " chosen";
        }
        // Advanced to at once, before anything else changes the board.
        const bool toStep = row < static_cast<int>(path->steps().size());
        const Board expected =
            toStep ? path->steps()[static_cast<std::size_t>(row)].after : Board{};
        const std::size_t steps = form->session().history().UndoCount();
        path->advanceButton().click();
        const Board& now = form->session().board();
        if (toStep &&
            (now.cellDigit != expected.cellDigit || now.cellFilled != expected.cellFilled ||
             now.excluded != expected.excluded || now.excludedMask != expected.excludedMask)) {
            pathFailure = "ここまで進める to row " + std::to_string(row) +
                          " left another board than its step";
        }
        if (toStep && form->session().history().UndoCount() !=
                          std::min(steps + 1, UndoHistory::defaultCapacity)) {
            pathFailure = "ここまで進める to row " + std::to_string(row) + " was not one step";
        }
        return "path row " + std::to_string(row) + " chosen and advanced to";
    }

    std::string Event() {
        if (std::string done = monkey.AnswerOpenPopup(); !done.empty()) {
            return done;
        }
        const int kind = monkey.Below(100);
        std::string done;
        if (kind < 40) {
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton};
            const Qt::MouseButton button = buttons[monkey.Below(4)];
            const bool board = kind < 29;
            platform::Picture& picture =
                board ? static_cast<platform::Picture&>(form->board()) : form->palette();
            const QPoint at = monkey.PointIn(picture.rect());
            QTest::mouseClick(&picture, button, {}, at);
            done = std::string(board ? "board" : "palette") + " press " +
                   monkey::ButtonName(button) + " at " + monkey::PointText(at);
        } else if (kind < 60) {
            done = monkey.ClickAnyButton(*form);
        } else if (kind < 68) {
            done = monkey.TriggerAnyAction(*form);
        } else if (kind < 72) {
            done = monkey.ChangeAppearance(*form);
        } else if (kind < 89) {
            done = monkey.TypeAnyKey(*form, keys);
        } else if (kind < 97) {
            done = PathEvent();
        } else {
            done = monkey.SetAnyClipboardText();
        }
        return done.empty() ? "nothing" : done;
    }

    monkey::Monkey monkey{"marvik"};
    // What an event of the path window found wrong, for the check after it.
    std::string pathFailure;
    test_support::StateFolder state;
    QTemporaryDir files;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<SolverWindow> form = std::make_unique<SolverWindow>(&dialogs);
    QImage background = QImage(":/marvik/board_grid.png").convertToFormat(QImage::Format_RGB32);
    const std::vector<QKeySequence> keys = [] {
        std::vector<QKeySequence> all;
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) {
            all.emplace_back(k);
        }
        for (const char* key :
             {"Up",     "Down",      "Left",  "Right", "Return", "Enter",  "Space",
              "Del",    "Backspace", "Esc",   "Tab",   "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z",
              "Ctrl+V", "Ctrl+C",    "Alt+F", "Alt+E", "Alt+V",  "Alt+T"}) {
            all.push_back(QKeySequence::fromString(key, QKeySequence::PortableText));
        }
        return all;
    }();
};

TEST_F(MarvikMonkey, RandomEventsKeepTheWindowWholeAndExitLeavesNoRecoveryFile) {
    monkey.fileAnswers = FileAnswers(files);
    monkey.clipboardTexts = ClipboardTexts();
    monkey.inputAnswers = {"1", "", QString(), "abc"};
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->startRecovery();
    ASSERT_TRUE(form->recovery().Started());
    if (!monkey.Run(
            dialogs, [&] { return Event(); }, [&] { return Check(); })) {
        return;
    }
    // At last "終了", which ends the run normally: no recovery file stays.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr) {
        popup->close();
    }
    const auto buttons = form->findChildren<QPushButton*>();
    const auto exit = std::find_if(buttons.begin(), buttons.end(),
                                   [](QPushButton* b) { return monkey::IsExit(b->text()); });
    ASSERT_NE(exit, buttons.end());
    QTest::mouseClick(*exit, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    const QString folder = QFileInfo(form->recovery().Path()).path();
    form.reset();
    EXPECT_EQ(test_support::FilesIn(folder), std::vector<std::string>());
}

}  // namespace
}  // namespace marvik::testing
