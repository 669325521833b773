// Puzzles as text on the real window: the two copies and the paste of the
// 編集 menu, puzzle text opened through "開く(&O)...", a file named when the
// program starts, and files dropped on the window.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "WindowFixture.h"
#include "hints/BoardPicture.h"
#include "platform/TextFiles.h"
#include "puzzle_files/PuzzleText.h"
#include "tests/support/PuzzleLines.h"
#include "tests/support/Puzzles.h"
#include "tests/support/SpecialFiles.h"

namespace marvik::testing {
namespace {

using puzzle_files::DigitGrid;
using puzzle_files::PuzzleData;
using puzzle_files::PuzzleDataFromGivens;
using puzzle_files::WritePuzzleFile;

const QString kvrFilter = "問題ファイル(*.kvr)|*.kvr";
const QString textFilter = "テキストの問題(*.sdk *.ss *.txt)|*.sdk *.ss *.txt";

using test_support::Grid;
using test_support::GridText;

// A puzzle file in problem entry with a given and an answer, as no puzzle
// text could give it.
PuzzleData ProblemEntryFile() {
    PuzzleData data;
    data.inputMode = problemEntry;
    data.cellDigit[2][6] = 7;
    data.cellFilled[2][6] = data.cellGiven[2][6] = 1;
    data.cellDigit[5][1] = 4;
    data.cellFilled[5][1] = 1;
    return data;
}

class TextAndDrops : public WindowTest {
  protected:
    TextAndDrops() : puzzles(ReadPuzzles()) { EXPECT_GE(puzzles.size(), 3u); }

    QString Write(const QString& name, const std::string& bytes) {
        const QString path = QDir(files.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    void Open(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        Trigger("openPuzzleAction");
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static void SetClipboard(const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    QString Messages() { return dialogs.Messages(); }
    // Drags data over the window point and drops it there, as the window
    // system delivers a drag: to the widget under the point or the nearest of
    // its parents that takes drops. A file manager offers to move the file
    // too. Whether the window took it.
    bool DropAt(QMimeData& data, QPoint windowPoint) {
        QWidget* target = form.childAt(windowPoint);
        while (target != nullptr && !target->acceptDrops()) {
            target = target->parentWidget();
        }
        if (target == nullptr) {
            return false;
        }
        const QPoint at = target->mapFrom(&form, windowPoint);
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(target, &drop);
        const bool taken = enter.isAccepted() && move.isAccepted() && drop.isAccepted();
        EXPECT_EQ(enter.isAccepted(), move.isAccepted());
        if (taken) {
            EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        }
        return taken;
    }
    // The history's size and the enabling of its two menu items.
    std::string History() {
        return std::to_string(form.session().history().UndoCount()) + " undo, " +
               std::to_string(form.session().history().RedoCount()) + " redo, items " +
               (form.findChild<QAction*>("undoAction")->isEnabled() ? "on" : "off") + "/" +
               (form.findChild<QAction*>("redoAction")->isEnabled() ? "on" : "off");
    }

    // What a fresh window shows after opening a puzzle file of data through
    // the menu: the picture, labels and enabling a good open must give.
    WindowState OpenedInFreshWindow(const PuzzleData& data) {
        const QString path = Write("reference.kvr", WritePuzzleFile(data));
        platform::ScriptedDialogs otherDialogs;
        SolverWindow other(&otherDialogs);
        other.show();
        otherDialogs.fileAnswers.push_back(path);
        other.findChild<QAction*>("openPuzzleAction")->trigger();
        EXPECT_TRUE(otherDialogs.shown.size() == 1) << "the reference file did not open";
        return StateOf(other);
    }

    // A state that an open must replace whole: problem entry with digits,
    // "正解" shown, a technique button disabled, candidates ruled out.
    void MakeBusyState() {
        Press(Button::ProblemEntry);
        Place(6, 0, 0);
        Place(2, 8, 8);
        ShowSolved();
        board().RefreshCandidates();
        board().excluded[0][4][4] = 1;
        SetEnabled(Button::RowTriples, false);
    }

    const std::vector<Puzzle> puzzles;
};

// Keys as the user types them, to the active window.
class TextKeys : public TextAndDrops {
  protected:
    TextKeys() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &form, key, modifiers);
    }
};

TEST_F(TextAndDrops, CopiesPutOneLineOnTheClipboardAndChangeNothing) {
    // Nothing on the board yet: 81 empty cells either way.
    for (const char* item : {"copyProblemAction", "copyBoardAction"}) {
        SetClipboard("old");
        Trigger(item);
        EXPECT_EQ(Clipboard(), QString(81, '.')) << item;
    }

    // Givens and every 4th empty cell answered, in answer entry.
    const Puzzle& puzzle = puzzles[0];
    OpenBoard(PartlySolved(puzzle, 4));
    std::string answered = puzzle.givens;
    int empties = 0;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.givens[i] == '.' && empties++ % 4 == 0) {
            answered[i] = puzzle.solution[i];
        }
    }
    ASSERT_NE(answered, puzzle.givens);
    const WindowState before = State();
    const std::string history = History();

    Trigger("copyProblemAction");
    EXPECT_EQ(Clipboard().toStdString(), puzzle.givens);
    Trigger("copyBoardAction");
    EXPECT_EQ(Clipboard().toStdString(), answered);
    EXPECT_TRUE(SameState(State(), before));
    EXPECT_EQ(History(), history);
    EXPECT_TRUE(dialogs.shown.size() == 1);  // the open dialog only
}

// Copy and paste through the keys: each copy pastes back as a puzzle whose
// givens are what was copied, and copies again to the same line.
TEST_F(TextKeys, WhatIsCopiedPastesBack) {
    const Puzzle& puzzle = puzzles[1];
    OpenBoard(PartlySolved(puzzle, 3));
    const ByteGrid digits = board().cellDigit;
    Key(Qt::Key_C, Qt::ControlModifier);
    const QString problem = Clipboard();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString whole = Clipboard();
    ASSERT_EQ(problem.toStdString(), puzzle.givens);
    ASSERT_NE(whole, problem);

    const struct {
        const char* copy;
        QString line;
        DigitGrid givens;
    } cases[] = {{"problem", problem, Grid(puzzle.givens)}, {"board", whole, digits}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        QGuiApplication::clipboard()->setText(c.line);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(board().inputMode, answerEntry);
        EXPECT_EQ(board().cellDigit, c.givens);
        EXPECT_EQ(board().cellGiven, PuzzleDataFromGivens(c.givens).cellGiven);
        SetClipboard("");
        Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), c.line);
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Clipboard(), c.line);
    }
    EXPECT_EQ(Messages(), "");
}

// A pasted puzzle, in any layout, shows as the file of its givens opened in
// answer entry would; it is one step that undo takes back whole.
TEST_F(TextAndDrops, APastedPuzzleOpensAsItsFileInAnswerEntryAsOneStep) {
    const std::string& line = puzzles[2].givens;
    const DigitGrid givens = Grid(line);
    const WindowState opened = OpenedInFreshWindow(PuzzleDataFromGivens(givens));
    const struct {
        const char* layout;
        std::string text;
    } layouts[] = {
        {"one line", line},
        {"one line with a line end", line + "\r\n"},
        {"grid with comment and separators", GridText(line)},
        {"byte order mark and blanks", "\xEF\xBB\xBF  " + line + "  \n\n"},
    };
    MakeBusyState();
    const WindowState before = State();
    const std::size_t steps = form.session().history().UndoCount();
    for (const auto& c : layouts) {
        SCOPED_TRACE(c.layout);
        SetClipboard(c.text);
        Trigger("pasteAction");
        const WindowState pasted = State();
        EXPECT_TRUE(SameState(pasted, opened));
        EXPECT_EQ(board().inputMode, answerEntry);
        EXPECT_EQ(board().cellDigit, givens);
        EXPECT_EQ(board().CountExclusions(), 0);
        EXPECT_EQ(SolvedText(), "");
        for (const Button n : toolButtons) {
            EXPECT_TRUE(Enabled(n)) << n;
        }
        const int given = static_cast<int>(line.find_first_not_of('.'));
        const int row = given / 9;
        const int col = given % 9;
        EXPECT_EQ(CellPixels(row, col), Sprite(redDigitSprite(givens[row][col])));

        EXPECT_EQ(form.session().history().UndoCount(), steps + 1);
        Trigger("undoAction");
        EXPECT_TRUE(SameState(State(), before));
        Trigger("redoAction");
        EXPECT_TRUE(SameState(State(), pasted));
        Trigger("undoAction");
    }
    EXPECT_EQ(Messages(), "");
}

// Text that is no single good puzzle: the reader's reason in a message, and
// the board, picture, labels, enabling and history stay as they were.
TEST_F(TextAndDrops, ABadPasteSaysWhyAndChangesNothing) {
    const std::string& line = puzzles[0].givens;
    const std::string cases[] = {
        "",
        "no puzzle here",
        line + "\n" + puzzles[1].givens,
        line.substr(0, 80),
        GridText(line).substr(0, 60),
        "11" + line.substr(2),
    };
    OpenBoard(PartlySolved(puzzles[0], 0));
    const int empty = static_cast<int>(line.find('.'));
    Place(puzzles[0].solution[empty] - '0', empty / 9, empty % 9);
    Trigger("undoAction");  // a step to redo, which a failed paste must keep
    board().RefreshCandidates();
    board().excluded[3][7][7] = 1;
    ShowSolved();
    SetEnabled(Button::RowNakedPairs, false);
    const WindowState before = State();
    const std::string history = History();
    ASSERT_EQ(history, "1 undo, 1 redo, items on/on");
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const QString reason = QString::fromStdString(puzzle_files::ReadPuzzleText(text).reason);
        ASSERT_FALSE(reason.isEmpty());
        dialogs.shown.clear();
        SetClipboard(text);
        Trigger("pasteAction");
        EXPECT_EQ(Messages(), "Kivaro: 貼り付けた文字は問題として読めません。\n" + reason + ";");
        EXPECT_TRUE(SameState(State(), before));
        EXPECT_EQ(History(), history);
    }
    EXPECT_EQ(puzzle_files::ReadPuzzleText("").reason, "問題が見つかりません。");
}

// "開く(&O)..." offers puzzle files first and puzzle text second; a file is
// told by its content: a puzzle file opens as it is, any other file opens its
// first puzzle in answer entry. Saving still offers puzzle files only.
TEST_F(TextAndDrops, OpenTellsPuzzleFilesAndPuzzleTextApartByContent) {
    const std::string& first = puzzles[0].givens;
    const std::string& second = puzzles[1].givens;
    const std::string clash = "11" + first.substr(2);
    struct Case {
        const char* what;
        QString name;
        std::string bytes;
        std::optional<PuzzleData> opens;  // nothing: cannot be opened
    };
    const Case cases[] = {
        {"grid in .sdk", "grid.sdk", GridText(first), PuzzleDataFromGivens(Grid(first))},
        {"one line in .ss", "line.ss", second + "\n", PuzzleDataFromGivens(Grid(second))},
        {"first of many in .txt", "many.txt", "# two\n" + second + "\n" + first + "\n",
         PuzzleDataFromGivens(Grid(second))},
        {"puzzle file named .txt", "kvr.txt", WritePuzzleFile(ProblemEntryFile()),
         ProblemEntryFile()},
        {"puzzle text named .kvr", "text.kvr", first, PuzzleDataFromGivens(Grid(first))},
        {"first of many refused", "bad first.txt", clash + "\n" + second + "\n", std::nullopt},
        {"puzzle file cut short", "short.kvr", WritePuzzleFile(ProblemEntryFile()).substr(0, 150),
         std::nullopt},
        {"empty file", "empty.txt", "", std::nullopt},
        {"missing file", "missing.sdk", "-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path =
            c.bytes == "-" ? QDir(files.path()).filePath(c.name) : Write(c.name, c.bytes);
        const std::optional<WindowState> expected =
            c.opens ? std::optional(OpenedInFreshWindow(*c.opens)) : std::nullopt;
        MakeBusyState();
        const WindowState before = State();
        const std::size_t steps = form.session().history().UndoCount();
        dialogs.shown.clear();
        Open(path);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown[0].kind, "open");
        EXPECT_EQ(dialogs.shown[0].text, kvrFilter);
        EXPECT_EQ(dialogs.shown[0].filters, QStringList({kvrFilter, textFilter}));
        if (expected) {
            EXPECT_EQ(Messages(), "");
            EXPECT_TRUE(SameState(State(), *expected));
            EXPECT_EQ(PuzzleData({board().inputMode, board().cellDigit, board().cellFilled,
                                  board().cellGiven}),
                      *c.opens);
            EXPECT_EQ(form.session().history().UndoCount(), steps + 1);
        } else {
            EXPECT_EQ(Messages(), "Kivaro: ファイルを開けませんでした。\n" + path + ";");
            EXPECT_TRUE(SameState(State(), before));
            EXPECT_EQ(form.session().history().UndoCount(), steps);
        }
    }

    dialogs.shown.clear();
    Trigger("savePuzzleAction");  // cancelled
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "save");
    EXPECT_EQ(dialogs.shown[0].filters, QStringList({kvrFilter}));
}

// marvik's one argument opens as "開く(&O)..." would, with the same message
// when it cannot; a relative path is named in full.
TEST_F(TextAndDrops, AFileNamedAtStartOpensAsTheOpenCommandWould) {
    PuzzleData answered = PuzzleDataFromGivens(Grid(puzzles[0].givens));
    const int empty = static_cast<int>(puzzles[0].givens.find('.'));
    answered.cellDigit[empty / 9][empty % 9] = puzzles[0].solution[empty] - '0';
    answered.cellFilled[empty / 9][empty % 9] = 1;
    const QString kvr = Write("answered.kvr", WritePuzzleFile(answered));
    const QString sdk = Write("grid.sdk", GridText(puzzles[1].givens));
    const QString broken = Write("broken.kvr", WritePuzzleFile(answered).substr(0, 300));
    const QString missing = QDir(files.path()).filePath("missing.kvr");
    const WindowState fresh = State();

    form.openCommandLine({"marvik"});
    EXPECT_TRUE(SameState(State(), fresh));
    EXPECT_TRUE(dialogs.shown.empty());

    for (const QString& path : {broken, missing}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.shown.clear();
        form.openCommandLine({"marvik", path});
        EXPECT_EQ(Messages(), "Kivaro: ファイルを開けませんでした。\n" + path + ";");
        EXPECT_TRUE(SameState(State(), fresh));
    }

    const struct {
        QString path;
        PuzzleData opens;
    } good[] = {{kvr, answered}, {sdk, PuzzleDataFromGivens(Grid(puzzles[1].givens))}};
    for (const auto& c : good) {
        SCOPED_TRACE(c.path.toStdString());
        const WindowState expected = OpenedInFreshWindow(c.opens);
        dialogs.shown.clear();
        form.openCommandLine({"marvik", c.path});
        EXPECT_EQ(Messages(), "");
        EXPECT_TRUE(SameState(State(), expected));
    }

    // Relative to the working folder.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(files.path()));
    dialogs.shown.clear();
    form.openCommandLine({"marvik", "missing.kvr"});
    form.openCommandLine({"marvik", "answered.kvr"});
    QDir::setCurrent(working);
    EXPECT_EQ(Messages(), "Kivaro: ファイルを開けませんでした。\n" + missing + ";");
    EXPECT_EQ(board().cellDigit, answered.cellDigit);
}

// One local file dragged from a file manager is taken as a copy and opens as
// "開く(&O)..." would; anything else is not taken.
TEST_F(TextAndDrops, ADroppedFileOpensAsTheOpenCommandWould) {
    const QPoint overBoard = form.board().mapTo(&form, QPoint(100, 100));
    const QPoint overButtons = form.button(Button::BoxHiddenPairs).mapTo(&form, QPoint(5, 5));

    const QString kvr = Write("problem.kvr", WritePuzzleFile(ProblemEntryFile()));
    const QString txt = Write("many.txt", puzzles[2].givens + "\n" + puzzles[0].givens + "\n");
    const QString broken = Write("broken.sdk", GridText(puzzles[0].givens).substr(0, 70));
    const QString missing = QDir(files.path()).filePath("gone.kvr");
    struct Case {
        const char* what;
        QString path;
        QPoint at;
        std::optional<PuzzleData> opens;
    };
    const Case cases[] = {
        {"puzzle file on the board", kvr, overBoard, ProblemEntryFile()},
        {"file of many on the buttons", txt, overButtons,
         PuzzleDataFromGivens(Grid(puzzles[2].givens))},
        {"broken puzzle text", broken, overBoard, std::nullopt},
        {"missing file", missing, overButtons, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WindowState> expected =
            c.opens ? std::optional(OpenedInFreshWindow(*c.opens)) : std::nullopt;
        MakeBusyState();
        const WindowState before = State();
        dialogs.shown.clear();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.path)});
        EXPECT_TRUE(DropAt(data, c.at));
        if (expected) {
            EXPECT_EQ(Messages(), "");
            EXPECT_TRUE(SameState(State(), *expected));
        } else {
            EXPECT_EQ(Messages(), "Kivaro: ファイルを開けませんでした。\n" + c.path + ";");
            EXPECT_TRUE(SameState(State(), before));
        }
    }

    // Two files, a remote address, or dragged text: not taken, nothing read.
    MakeBusyState();
    const WindowState before = State();
    dialogs.shown.clear();
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(kvr), QUrl::fromLocalFile(txt)});
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/problem.kvr")});
    QMimeData text;
    text.setText(QString::fromStdString(puzzles[0].givens));
    for (QMimeData* data : {&two, &remote, &text}) {
        EXPECT_FALSE(DropAt(*data, overBoard));
    }
    EXPECT_TRUE(SameState(State(), before));
    EXPECT_EQ(Messages(), "");
}

// Whichever way a file comes in (opened, named at start, dropped), only a
// regular file is read: a named pipe, a folder or a device is refused at once
// as a file that cannot be opened, and a long file is read no further than its
// first puzzle, or than the most any puzzle could need.
TEST_F(TextAndDrops, OnlyRegularFilesOpenAndALongFileIsReadToItsFirstPuzzle) {
    const std::string& first = puzzles[0].givens;
    const QString pipe = QDir(files.path()).filePath("pipe.txt");
    ASSERT_TRUE(test_support::MakeNamedPipe(pipe.toStdString()));
    const QString folder = QDir(files.path()).filePath("folder.kvr");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString longText = QDir(files.path()).filePath("long.txt");
    ASSERT_TRUE(test_support::MakeSparseFile(longText.toStdString(), first + "\n", 64 << 20));
    const QString zeros = QDir(files.path()).filePath("zeros.txt");
    ASSERT_TRUE(test_support::MakeSparseFile(zeros.toStdString(), "", 64 << 20));
    const QPoint overBoard = form.board().mapTo(&form, QPoint(100, 100));
    const struct {
        const char* what;
        std::function<void(const QString& path)> bringIn;
    } ways[] = {
        {"opened", [&](const QString& path) { Open(path); }},
        {"named at start",
         [&](const QString& path) {
             form.openCommandLine({"marvik", path});
         }},
        {"dropped",
         [&](const QString& path) {
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(path)});
             EXPECT_TRUE(DropAt(data, overBoard));
         }},
    };
    const std::uint64_t piece = 64 << 10;
    const struct {
        const char* what;
        QString path;
        bool opens;
        std::uint64_t mostBytesRead;
    } cases[] = {
        {"a named pipe without a writer", pipe, false, 0},
        {"a folder", folder, false, 0},
        {"an endless device", "/dev/zero", false, 0},
        {"64 MB without a line end", zeros, false, platform::maxReadBytes + piece},
        {"64 MB after a puzzle", longText, true, piece},
    };
    const WindowState opened = OpenedInFreshWindow(PuzzleDataFromGivens(Grid(first)));
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.what) + ": " + c.what);
            MakeBusyState();
            const WindowState before = State();
            dialogs.shown.clear();
            const std::uint64_t bytesBefore = test_support::BytesReadByThisThread();
            EXPECT_TRUE(
                test_support::EndsWithoutAWriter(pipe.toStdString(), [&] { way.bringIn(c.path); }));
            // Reading the count reads a few bytes too.
            EXPECT_LE(test_support::BytesReadByThisThread() - bytesBefore, c.mostBytesRead + 4096);
            if (c.opens) {
                EXPECT_EQ(Messages(), "");
                EXPECT_TRUE(SameState(State(), opened));
            } else {
                EXPECT_EQ(Messages(), "Kivaro: ファイルを開けませんでした。\n" + c.path + ";");
                EXPECT_TRUE(SameState(State(), before));
            }
        }
    }
}

}  // namespace
}  // namespace marvik::testing
