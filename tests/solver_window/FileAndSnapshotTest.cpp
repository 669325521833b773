// The File menu and the snapshot buttons on the real window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "hints/BoardPicture.h"
#include "puzzle_files/PuzzleFile.h"
#include "solver_session/BoardPuzzle.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/WriteFaults.h"

namespace marvik::testing {
namespace {

using puzzle_files::PuzzleData;
using puzzle_files::WritePuzzleFile;

// A complete solved grid, nine rows of nine digits separated by spaces, turned into a board by
// BoardFromDigits in the full-board test.
constexpr const char* solved =
    "534678912 672195348 198342567 859761423 426853791 713924856 961537284 287419635 345286179";

// Open and Save queue a path as the scripted dialog's next answer and then trigger the menu
// action. The cancelled-dialog test triggers the same actions with no answer queued.
class FileAndSnapshot : public WindowTest {
  protected:
    void Open(const QString& path) {
        // The answer has to be queued before the trigger, because the action asks the dialog while
        // the trigger runs.
        dialogs.fileAnswers.push_back(path);
        form.findChild<QAction*>("openPuzzleAction")->trigger();
    }
    void Save(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        form.findChild<QAction*>("savePuzzleAction")->trigger();
    }
    // Every path lies inside the fixture's temporary folder, so files from one test cannot reach
    // another.
    QString PathOf(const QString& name) { return QDir(folder.path()).filePath(name); }
    QByteArray Contents(const QString& path) {
        QFile file(path);
        // EXPECT rather than ASSERT because the helper returns a value. If the open fails, readAll
        // on the unopened file gives empty bytes, so the caller's comparison fails as well.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // Write returns void, so ASSERT can be used. A failed open ends only this helper, not the
        // test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A given 5 at (0, 0) and an answer 3 at (1, 0), in answer entry.
    void EnterSample() {
        // The 5 goes in during problem entry, so it is a given. The 3 goes in during answer entry,
        // so it is an answer.
        Press(Button::ProblemEntry);
        Place(5, 0, 0);
        Press(Button::AnswerEntry);
        Place(3, 1, 0);
    }

    // Everything a failed command must leave as it was.
    struct State {
        // Only these four parts are compared. The cursor, the selected digit and the history are
        // not part of it.
        Board board;
        QImage picture;
        QStringList labels;
        std::vector<bool> enabled;
    };
    State Capture() {
        // enabled starts empty and is filled in allButtons order, so two captures compare button
        // by button.
        State state{board(), form.board().image(), LabelTexts(form), {}};
        for (const Button n : allButtons) {
            state.enabled.push_back(Enabled(n));
        }
        return state;
    }
    void ExpectState(const State& state) {
        const Board& b = board();
        EXPECT_EQ(b.inputMode, state.board.inputMode);
        EXPECT_EQ(b.cellDigit, state.board.cellDigit);
        EXPECT_EQ(b.cellFilled, state.board.cellFilled);
        EXPECT_EQ(b.cellGiven, state.board.cellGiven);
        EXPECT_EQ(b.excluded, state.board.excluded);
        EXPECT_EQ(b.excludedMask, state.board.excludedMask);
        EXPECT_EQ(form.board().image(), state.picture);
        // A fresh Capture reads the labels and enabling as they are now, to compare with the saved
        // ones.
        const State now = Capture();
        EXPECT_EQ(now.labels, state.labels);
        EXPECT_EQ(now.enabled, state.enabled);
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so each
    // test starts with an empty folder. The cancelled-dialog test counts on that.
    QTemporaryDir folder;
};

TEST_F(FileAndSnapshot, SaveWritesTheExactFileWithTheOneFilter) {
    EnterSample();
    Save(PathOf("sample.kvr"));
    const QByteArray bytes = Contents(PathOf("sample.kvr"));
    // The mode line is 2 after answer entry. Then each cell is a line of digit, filled flag and
    // given flag: "5,1,1" is the given 5 and "3,1,0" the answer 3, which comes directly after it
    // in file order.
    EXPECT_TRUE(bytes.startsWith("2\r\n5,1,1\r\n3,1,0\r\n0,0,0\r\n"));
    // Size check: the 3-byte mode line plus 81 cell lines of 7 bytes each ("d,f,g\r\n") gives 3 +
    // 567 = 570 bytes.
    EXPECT_EQ(bytes.size(), 3 + 81 * 7);
    // 82 line ends: one for the mode line and one for each of the 81 cells.
    EXPECT_EQ(bytes.count("\r\n"), 82);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "save");
    EXPECT_EQ(dialogs.shown[0].text, "問題ファイル(*.kvr)|*.kvr");
}

TEST_F(FileAndSnapshot, OpenBringsBackDigitsFlagsAndModeButNoTechniqueResults) {
    EnterSample();
    board().RefreshCandidates();
    // An exclusion is set by hand. After the round trip CountExclusions must be 0, so technique
    // results do not survive a save and open.
    board().excluded[6][8][8] = 1;  // as a technique would
    const Board saved = board();
    Save(PathOf("round.kvr"));

    Press(Button::ProblemEntry);
    // ShowSolved sets the solved label, which opening the file has to clear.
    ShowSolved();
    Open(PathOf("round.kvr"));
    EXPECT_EQ(board().inputMode, answerEntry);
    EXPECT_EQ(board().cellDigit, saved.cellDigit);
    EXPECT_EQ(board().cellFilled, saved.cellFilled);
    EXPECT_EQ(board().cellGiven, saved.cellGiven);
    EXPECT_EQ(board().CountExclusions(), 0);
    EXPECT_EQ(CellPixels(0, 0), Sprite(redDigitSprite(5)));
    EXPECT_EQ(CellPixels(1, 0), Sprite(blackDigitSprite(3)));
    EXPECT_EQ(SolvedText(), "");
    // Each count drops by one for each placement: 5 and 3 are placed once each (9 - 1 = 8), and 1
    // not at all (9).
    EXPECT_EQ(CountText(3), "8");
    EXPECT_EQ(CountText(5), "8");
    EXPECT_EQ(CountText(1), "9");
    for (const Button n : toolButtons) {
        EXPECT_TRUE(Enabled(n)) << n;
    }
    EXPECT_EQ(dialogs.shown.back().kind, "open");
    EXPECT_EQ(dialogs.shown.back().text, "問題ファイル(*.kvr)|*.kvr");
}

TEST_F(FileAndSnapshot, OpenedProblemEntryDisablesTheToolButtons) {
    Press(Button::ProblemEntry);
    Place(8, 4, 4);
    Save(PathOf("problem.kvr"));
    Press(Button::AnswerEntry);
    Open(PathOf("problem.kvr"));
    EXPECT_EQ(board().inputMode, problemEntry);
    for (const Button n : toolButtons) {
        EXPECT_FALSE(Enabled(n)) << n;
    }
    EXPECT_EQ(CellPixels(4, 4), Sprite(redDigitSprite(8)));
}

// Mode 0 leaves the buttons as the command found them, and board clicks then
// change nothing.
TEST_F(FileAndSnapshot, FileSavedRightAfterStartKeepsTheButtons) {
    Save(PathOf("start.kvr"));
    // A fresh window saves mode 0 and empty cells.
    EXPECT_TRUE(Contents(PathOf("start.kvr")).startsWith("0\r\n0,0,0\r\n"));
    Press(Button::ProblemEntry);
    Place(2, 0, 0);
    Open(PathOf("start.kvr"));
    EXPECT_EQ(board().inputMode, noMode);
    EXPECT_EQ(board().cellFilled[0][0], 0);
    EXPECT_FALSE(Enabled(Button::MarkBoxHiddenSingles));
    EXPECT_TRUE(Enabled(Button::ProblemEntry));
    // In mode 0, placing a digit after the open changes no cell and no count.
    Place(2, 0, 0);
    EXPECT_EQ(board().cellFilled[0][0], 0);
    EXPECT_EQ(CountText(2), "9");
}

TEST_F(FileAndSnapshot, OpeningAFullBoardClearsSolved) {
    board() = BoardFromDigits(solved);
    // The board is assigned directly, so the mode is set by hand to make the file record answer
    // entry.
    board().inputMode = answerEntry;
    Save(PathOf("full.kvr"));
    ShowSolved();
    Open(PathOf("full.kvr"));
    EXPECT_EQ(SolvedText(), "");
    EXPECT_EQ(CellPixels(8, 8), Sprite(blackDigitSprite(9)));
}

TEST_F(FileAndSnapshot, BrokenFilesChangeNothingAndAreReported) {
    // good is the file of a default PuzzleData: mode line "0\r\n", with the first cell's digit at
    // byte 3. "1\r\n12" + substr(4) puts in mode 1 and a first digit of 12. "1\r\n0,2" + substr(6)
    // gives the first cell a filled flag of 2. "3" + substr(1) changes only the mode.
    const std::string good = WritePuzzleFile({});
    const struct {
        const char* what;
        const char* name;
        std::string bytes;  // not written when empty
    } cases[] = {
        {"missing", "missing.kvr", ""},
        {"short", "short.kvr", good.substr(0, 100)},
        {"mode 3", "mode.kvr", "3" + good.substr(1)},
        {"digit 12", "digit.kvr", "1\r\n12" + good.substr(4)},
        {"flag 2", "flag.kvr", "1\r\n0,2" + good.substr(6)},
        {"not a number", "text.kvr", "1\r\nfive" + good.substr(4)},
    };
    EnterSample();
    board().RefreshCandidates();
    ShowSolved();
    // A button is disabled beforehand, so the check also catches a failed open that enables
    // buttons again.
    SetEnabled(Button::BoxHiddenPairs, false);
    const State before = Capture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = PathOf(c.name);
        if (!c.bytes.empty()) {
            Write(path, QByteArray::fromStdString(c.bytes));
        }
        // Cleared so that entry 0 is the open dialog and entry 1 is the message.
        dialogs.shown.clear();
        Open(path);
        ExpectState(before);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].kind, "message");
        // The message gives the fixed text, a newline, and then the full path.
        EXPECT_EQ(dialogs.shown[1].text, "ファイルを開けませんでした。\n" + path);
        EXPECT_EQ(dialogs.shown[1].title, "Kivaro");
    }
}

TEST_F(FileAndSnapshot, CancelledDialogsChangeNothing) {
    EnterSample();
    const State before = Capture();
    // No answer is queued for either action, so both dialogs show and are taken as cancelled. The
    // board and the folder must stay as they were.
    form.findChild<QAction*>("openPuzzleAction")->trigger();
    form.findChild<QAction*>("savePuzzleAction")->trigger();
    ExpectState(before);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

// A save that cannot be completed keeps the old file whole and says so. The
// temporary file beside the target cannot be made: in a missing folder, and
// beside a name so long that only the target itself fits the file system's
// name limit (a way to fail that holds even for the superuser).
TEST_F(FileAndSnapshot, FailedSaveKeepsTheOldFileAndIsReported) {
    EnterSample();
    // 247 letters plus ".kvr" make a name of 251 characters.
    const QString longName = QString(247, QChar('k')) + ".kvr";
    Write(PathOf(longName), "old contents");
    // The missing folder is tried first, then the long name. Each must show the save dialog and
    // then the failure message.
    for (const QString& path : {PathOf("no such folder/puzzle.kvr"), PathOf(longName)}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.shown.clear();
        Save(path);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].kind, "message");
        EXPECT_EQ(dialogs.shown[1].text, "ファイルを保存できませんでした。\n" + path);
        EXPECT_EQ(dialogs.shown[1].title, "Kivaro");
    }
    // The long-named file was written before both saves and must still hold exactly what was
    // written.
    EXPECT_EQ(Contents(PathOf(longName)), "old contents");
}

// A save whose writes fail part-way, on a full disk or cut short by a file-size
// limit, keeps the old file byte for byte, leaves nothing beside it and says so;
// once writing works again, the next save succeeds.
TEST_F(FileAndSnapshot, SaveWhoseWritesFailKeepsTheOldFileAndSaysSo) {
    using test_support::WriteFault;
    for (const WriteFault::Kind wanted :
         {WriteFault::Kind::fullDisk, WriteFault::Kind::fileSizeLimit}) {
        WriteFault fault(wanted);
        SCOPED_TRACE(fault.Name());
        PuzzleData old;
        old.inputMode = problemEntry;
        old.cellDigit[4][4] = 7;
        old.cellFilled[4][4] = 1;
        old.cellGiven[4][4] = 1;
        const std::string oldBytes = WritePuzzleFile(old);
        fault.WriteFile("puzzle.kvr", oldBytes);
        EnterSample();
        dialogs.shown.clear();
        const QString path = QString::fromStdString(fault.Path("puzzle.kvr"));
        // The lambda gives back a bool instead of using EXPECT, and the result is checked after
        // Run returns. Inside it, Lift ends the fault before the second save.
        const bool reported = fault.Run([&] {
            Save(path);
            const bool said =
                dialogs.shown.size() == 2 && dialogs.shown[1].kind == "message" &&
                dialogs.shown[1].text == "ファイルを保存できませんでした。\n" + path &&
                dialogs.shown[1].title == "Kivaro";
            fault.Lift();
            Save(QString::fromStdString(fault.Path("again.kvr")));
            // Three entries: the first save's dialog, its failure message, and the second save's
            // dialog with no message after it.
            return said && dialogs.shown.size() == 3;  // no further message
        });
        EXPECT_TRUE(reported);
        EXPECT_EQ(fault.ReadFile("puzzle.kvr"), oldBytes);
        // The retried save must hold what WritePuzzleFile makes of the board as it is now.
        EXPECT_EQ(fault.ReadFile("again.kvr"), WritePuzzleFile(TakePuzzle(board())));
        // Only the two target names are listed, so no temporary file is left beside them.
        EXPECT_EQ(fault.Listing(), "again.kvr puzzle.kvr");
    }
}

TEST_F(FileAndSnapshot, JapanesePathsWork) {
    // The folder name has Japanese characters and a space, and so does the file name.
    ASSERT_TRUE(QDir(folder.path()).mkdir("問題 集"));
    const QString path = PathOf("問題 集/難しい問題.kvr");
    EnterSample();
    Save(path);
    Press(Button::ProblemEntry);
    Open(path);
    EXPECT_EQ(board().cellDigit[0][0], 5);
    EXPECT_EQ(board().cellDigit[1][0], 3);
    // Two entries: the save dialog and the open dialog, with no failure message.
    EXPECT_EQ(dialogs.shown.size(), 2u);  // the two file dialogs, no message
}

TEST_F(FileAndSnapshot, RestoreBeforeAnySnapshotGivesAnEmptyBoardInModeZero) {
    EnterSample();
    // RowTriples is disabled first. It is still disabled after the restore while ColumnTriples
    // stays enabled, so the restore leaves the button enabling as it found it.
    SetEnabled(Button::RowTriples, false);
    Press(Button::RestoreSnapshot);
    EXPECT_EQ(board().inputMode, noMode);
    EXPECT_EQ(board().cellDigit, ByteGrid{});
    EXPECT_EQ(board().cellFilled, ByteGrid{});
    EXPECT_EQ(form.board().image(),
              QImage(":/marvik/board_grid.png").convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(Enabled(Button::RowTriples));
    EXPECT_TRUE(Enabled(Button::ColumnTriples));
    EXPECT_EQ(CountText(5), "9");
    // The restored board is in mode 0, so a click places nothing.
    Place(4, 4, 4);
    EXPECT_EQ(board().cellFilled[4][4], 0);
}

TEST_F(FileAndSnapshot, RestoreGivesBackTheSnapshotEveryTime) {
    EnterSample();
    Press(Button::KeepSnapshot);
    // The copy is taken right after KeepSnapshot. Everything done after this point must be undone
    // by each restore.
    const Board snapshot = board();
    Place(9, 8, 8);
    Press(Button::ProblemEntry);
    Place(1, 4, 4);
    board().RefreshCandidates();
    ShowSolved();
    // Two restores in a row. Between them a 6 is placed, which must not reach the kept snapshot.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        Press(Button::RestoreSnapshot);
        EXPECT_EQ(board().inputMode, answerEntry);
        EXPECT_EQ(board().cellDigit, snapshot.cellDigit);
        EXPECT_EQ(board().cellFilled, snapshot.cellFilled);
        EXPECT_EQ(board().cellGiven, snapshot.cellGiven);
        EXPECT_EQ(board().CountExclusions(), 0);
        EXPECT_EQ(CellPixels(0, 0), Sprite(redDigitSprite(5)));
        EXPECT_EQ(CellPixels(1, 0), Sprite(blackDigitSprite(3)));
        EXPECT_EQ(CellPixels(4, 4), Sprite(blankSprite));
        EXPECT_EQ(SolvedText(), "");
        EXPECT_EQ(CountText(1), "9");  // the 1 placed after the snapshot is gone
        EXPECT_EQ(CountText(5), "8");
        for (const Button n : toolButtons) {
            EXPECT_TRUE(Enabled(n)) << n;
        }
        Place(6, 5, 5);  // changes the board, not the snapshot
    }
}

}  // namespace
}  // namespace marvik::testing
