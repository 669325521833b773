// The recovery file on the real window: every change of the board and the
// snapshot is kept a moment later, a normal end removes the file, and the
// next start offers what a run that ended abnormally left.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "WindowFixture.h"
#include "puzzle_files/PuzzleText.h"
#include "solver_session/BoardPuzzle.h"
#include "solver_session/RecoveryFile.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/PuzzleLines.h"
#include "tests/support/RecoveryRuns.h"

namespace marvik::testing {
namespace {

using test_support::FilesIn;
using test_support::FileText;
using test_support::LeaveAbandonedRun;

// The state folder is set before any window starts and put back after the
// last one has ended.
struct WithStateFolder {
    test_support::StateFolder state;
};

class Recovery : protected WithStateFolder, public WindowTest {
  protected:
    QString Folder() { return platform::RecoveryFolder("marvik"); }
    // What the run of window keeps, once its pending change is written.
    std::string Kept(SolverWindow& window) {
        window.recovery().WriteNow();
        return FileText(window.recovery().Path());
    }
    static std::string TextOf(const SolverWindow& window) {
        return WriteRecoveryFile(KeptPuzzleOf(window.session().board()));
    }

    // A window started as main() starts it, with the program's arguments.
    struct Run {
        explicit Run(std::deque<bool> answers, const QStringList& arguments = {"marvik"}) {
            dialogs.askAnswers = std::move(answers);
            window.show();
            window.start(arguments);
        }
        platform::ScriptedDialogs dialogs;
        SolverWindow window{&dialogs};
    };

    // Opens the puzzle in window through the File menu.
    void OpenIn(SolverWindow& window, platform::ScriptedDialogs& answers,
                const PuzzleData& puzzle) {
        const QString path = QDir(files.path()).filePath("open.kvr");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(puzzle_files::WritePuzzleFile(puzzle)));
        file.close();
        answers.fileAnswers.push_back(path);
        window.findChild<QAction*>("openPuzzleAction")->trigger();
    }

    // A restart answered Yes: it asks once and shows kept as a file open
    // shows its puzzle.
    std::unique_ptr<Run> RestartShowing(const KeptPuzzle& kept) {
        auto restarted = std::make_unique<Run>(std::deque<bool>{true});
        EXPECT_TRUE(test_support::AskedOnce(restarted->dialogs, "Kivaro"));
        EXPECT_EQ(KeptPuzzleOf(restarted->window.session().board()), kept);
        platform::ScriptedDialogs openAnswers;
        SolverWindow opened(&openAnswers);
        opened.show();
        OpenIn(opened, openAnswers, kept.puzzle);
        EXPECT_TRUE(SameState(StateOf(restarted->window), StateOf(opened)));
        return restarted;
    }

    // Givens, answers, a snapshot and a later answer, by the window's own
    // commands.
    KeptPuzzle SampleKept() {
        Press(Button::ProblemEntry);
        Place(5, 0, 0);
        Place(7, 4, 4);
        Press(Button::AnswerEntry);
        Place(3, 1, 0);
        Press(Button::KeepSnapshot);
        Place(9, 8, 8);
        return KeptPuzzleOf(board());
    }
};

// Every kind of change is kept, and never inside the click that made it:
// it waits for the event loop. Back at the start there is nothing to keep.
TEST_F(Recovery, EveryChangeOfTheBoardAndTheSnapshotIsKeptAMomentLater) {
    form.startRecovery();
    EXPECT_EQ(FilesIn(Folder()).size(), 1u);  // the run's lock
    const struct {
        const char* name;
        std::function<void()> act;
    } changes[] = {
        {"問題入力", [&] { Press(Button::ProblemEntry); }},
        {"a given", [&] { Place(5, 0, 0); }},
        {"another", [&] { Place(6, 2, 2); }},
        {"答え入力", [&] { Press(Button::AnswerEntry); }},
        {"an answer", [&] { Place(3, 1, 0); }},
        {"a candidate ruled out", [&] { form.toggleCandidate(1, 1, 2); }},
        {"一時保存", [&] { Press(Button::KeepSnapshot); }},
        {"an erase", [&] { ClickCell(Qt::RightButton, 1, 0); }},
        {"undo", [&] { Trigger("undoAction"); }},
        {"redo", [&] { Trigger("redoAction"); }},
        {"戻す", [&] { Press(Button::RestoreSnapshot); }},
        {"a file opened", [&] { OpenBoard(BoardFromDigits(std::string(80, '.') + "4")); }},
    };
    std::string before;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.act();
        EXPECT_TRUE(form.recovery().Pending());
        EXPECT_EQ(FileText(form.recovery().Path()), before);
        before = Kept(form);
        EXPECT_EQ(before, TextOf(form));
    }
    // A palette choice changes nothing that is kept.
    ChooseDigit(2);
    EXPECT_FALSE(form.recovery().Pending());
}

TEST_F(Recovery, NothingIsKeptWhileTheBoardIsAsAtStart) {
    form.startRecovery();
    Press(Button::ProblemEntry);
    ASSERT_EQ(Kept(form), TextOf(form));
    Trigger("undoAction");  // mode 0 and an empty board, no snapshot
    Kept(form);
    EXPECT_FALSE(QFile::exists(form.recovery().Path()));
}

// Yes shows the board as a file open shows it, with the snapshot, as one
// step that undo takes back to the start.
TEST_F(Recovery, YesShowsTheLeftBoardAsAFileOpenWouldAndUndoTakesItBack) {
    const KeptPuzzle kept = SampleKept();
    LeaveAbandonedRun(Folder(), WriteRecoveryFile(kept));

    const auto restarted = RestartShowing(kept);
    // Kept at once by the new run; the old file is gone.
    EXPECT_EQ(FileText(restarted->window.recovery().Path()), WriteRecoveryFile(kept));
    EXPECT_EQ(FilesIn(Folder()).size(), 2u);

    restarted->window.undo();
    platform::ScriptedDialogs startAnswers;
    SolverWindow start(&startAnswers);
    start.show();
    EXPECT_TRUE(SameState(StateOf(restarted->window), StateOf(start)));
    EXPECT_FALSE(restarted->window.session().history().CanUndo());
}

TEST_F(Recovery, NoKeepsTheStartAndRemovesTheLeftFile) {
    LeaveAbandonedRun(Folder(), WriteRecoveryFile(SampleKept()));
    Run restarted({false});
    EXPECT_TRUE(test_support::AskedOnce(restarted.dialogs, "Kivaro"));
    EXPECT_EQ(KeptPuzzleOf(restarted.window.session().board()), KeptPuzzle{});
    EXPECT_FALSE(restarted.window.session().history().CanUndo());
    EXPECT_EQ(FilesIn(Folder()).size(), 1u);  // the new run's lock alone
    Run later({true});
    EXPECT_TRUE(later.dialogs.shown.empty());
}

TEST_F(Recovery, DamagedFilesAreRemovedWithoutAQuestion) {
    const std::string text = WriteRecoveryFile(SampleKept());
    for (const std::string& damaged :
         {text.substr(0, text.size() / 2), text.substr(0, text.size() - 1), text + text,
          std::string("\0\0\0", 3), std::string(2000, 'x')}) {
        LeaveAbandonedRun(Folder(), damaged);
    }
    Run restarted({true});
    EXPECT_TRUE(restarted.dialogs.shown.empty());
    EXPECT_EQ(KeptPuzzleOf(restarted.window.session().board()), KeptPuzzle{});
    EXPECT_EQ(FilesIn(Folder()).size(), 1u);
}

// "終了" and closing the window end the program normally: the run's file
// goes with the window.
TEST_F(Recovery, ANormalEndLeavesNoFile) {
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "終了" : "closing the window");
        auto run = std::make_unique<Run>(std::deque<bool>{});
        QTest::mouseClick(&run->window.button(Button::ProblemEntry), Qt::LeftButton);
        EXPECT_EQ(Kept(run->window), TextOf(run->window));
        if (button) {
            QTest::mouseClick(&run->window.button(Button::Quit), Qt::LeftButton);
        } else {
            run->window.close();
        }
        EXPECT_FALSE(run->window.isVisible());
        run.reset();
        EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>());
    }
}

// Two runs at once each keep their own board; a third one started meanwhile
// neither offers nor removes their files.
TEST_F(Recovery, TwoRunsAtOnceKeepTheirOwnFiles) {
    Run first({});
    Run second({});
    QTest::mouseClick(&first.window.button(Button::ProblemEntry), Qt::LeftButton);
    second.window.pressButton(Button::ProblemEntry);
    second.window.choosePaletteDigit(1);
    second.window.pressCell(0, 0, Qt::LeftButton);
    const std::string firstText = Kept(first.window);
    const std::string secondText = Kept(second.window);
    ASSERT_NE(firstText, secondText);
    EXPECT_EQ(firstText, TextOf(first.window));
    EXPECT_EQ(secondText, TextOf(second.window));

    Run third({true});
    EXPECT_TRUE(third.dialogs.shown.empty());
    EXPECT_EQ(FileText(first.window.recovery().Path()), firstText);
    EXPECT_EQ(FileText(second.window.recovery().Path()), secondText);
}

// A recovery write that fails part-way (a full disk, a file-size limit)
// leaves the last file whole and says nothing; the window goes on, and once
// writing works again the next change is kept.
TEST_F(Recovery, AFailedWriteKeepsTheLastFileSilentlyAndTheNextChangeWritesAgain) {
    test_support::ForEachWriteFault([&](test_support::WriteFault& fault) {
        auto run = std::make_unique<Run>(std::deque<bool>{});
        SolverWindow& window = run->window;
        window.pressButton(Button::ProblemEntry);
        const std::string last = Kept(window);
        const QString path = window.recovery().Path();
        const bool wentOn = fault.Run([&] {
            window.choosePaletteDigit(2);  // 2
            window.pressCell(1, 1, Qt::LeftButton);
            const bool placed = window.session().board().cellDigit[1][1] == 2;
            const bool kept = Kept(window) == last && run->dialogs.shown.empty();
            fault.Lift();
            window.pressCell(4, 2, Qt::LeftButton);
            return placed && kept && Kept(window) == TextOf(window) &&
                   window.session().board().cellDigit[4][2] == 2 && run->dialogs.shown.empty();
        });
        EXPECT_TRUE(wentOn);
        EXPECT_EQ(FilesIn(QFileInfo(path).path()).size(), 2u);  // no half-written file beside
        run.reset();
    });
}

// What the person ruled out by hand comes back at the next start, as theirs,
// and the buttons go on from it.
TEST_F(Recovery, ThePersonsCandidatesComeBackAtARestart) {
    Press(Button::ProblemEntry);
    Place(5, 0, 0);
    Press(Button::AnswerEntry);
    form.toggleCandidate(0, 1, 2);
    form.toggleCandidate(4, 4, 9);
    const KeptPuzzle kept = KeptPuzzleOf(board());
    ASSERT_NE(kept.excludedByPerson, MaskGrid{});
    LeaveAbandonedRun(Folder(), WriteRecoveryFile(kept));

    Run restarted({true});
    EXPECT_TRUE(test_support::AskedOnce(restarted.dialogs, "Kivaro"));
    const Board& shown = restarted.window.session().board();
    EXPECT_EQ(KeptPuzzleOf(shown), kept);
    EXPECT_EQ(shown.excluded[1][0][1], 1);
    EXPECT_EQ(shown.excluded[8][4][4], 1);
    EXPECT_EQ(shown.excludedByPerson, board().excludedByPerson);
    // Ruled back in after the restart: the person's mark goes with it.
    restarted.window.toggleCandidate(0, 1, 2);
    EXPECT_EQ(shown.excluded[1][0][1], 0);
    EXPECT_EQ(shown.excludedByPerson[0][1], 0);
}

// The program killed in the middle of a run of clicks, right after the last
// one was kept: the next start offers exactly the board and snapshot of that
// moment.
TEST_F(Recovery, AKilledRunIsOfferedAtTheNextStartExactlyAsItWasLast) {
    const std::vector<std::function<void(SolverWindow&)>> actions = {
        [](SolverWindow& w) { w.pressButton(Button::ProblemEntry); },
        [](SolverWindow& w) { w.choosePaletteDigit(1); },  // 1
        [](SolverWindow& w) { w.pressCell(0, 0, Qt::LeftButton); },
        [](SolverWindow& w) { w.pressCell(3, 4, Qt::LeftButton); },
        [](SolverWindow& w) { w.choosePaletteDigit(5); },  // 5
        [](SolverWindow& w) { w.pressCell(0, 1, Qt::LeftButton); },
        [](SolverWindow& w) { w.pressCell(8, 8, Qt::LeftButton); },
        [](SolverWindow& w) { w.pressButton(Button::AnswerEntry); },
        [](SolverWindow& w) { w.choosePaletteDigit(9); },  // 9
        [](SolverWindow& w) { w.pressCell(2, 2, Qt::LeftButton); },
        [](SolverWindow& w) { w.pressButton(Button::KeepSnapshot); },
        [](SolverWindow& w) { w.pressCell(6, 5, Qt::LeftButton); },
        [](SolverWindow& w) { w.pressCell(2, 2, Qt::RightButton); },
        [](SolverWindow& w) { w.undo(); },
        [](SolverWindow& w) { w.pressCell(0, 7, Qt::LeftButton); },
    };
    const auto run = test_support::RunUntilKilled([&](const test_support::Report& report) {
        auto& answers = *new platform::ScriptedDialogs;
        auto& window = *new SolverWindow(&answers);
        window.show();
        window.startRecovery();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            actions[i](window);
            report("action " + std::to_string(i));
        }
        // The program waits for input: the last change is written meanwhile.
        while (window.recovery().Pending()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        report("kept");
    });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.reports.size(), actions.size() + 1);
    EXPECT_EQ(run.reports.back(), "kept");

    for (const auto& action : actions) {
        action(form);
    }
    const KeptPuzzle last = KeptPuzzleOf(board());
    ASSERT_NE(last.puzzle, last.snapshot);
    RestartShowing(last);
}

// A file named at start (an argument, a double-click on a file) opens without
// a question; the boards that ended runs left stay for the next start
// without one, which offers them.
TEST_F(Recovery, AFileNamedAtStartOpensAndLeftBoardsWaitForAStartWithoutOne) {
    const KeptPuzzle kept = SampleKept();
    const QString left = LeaveAbandonedRun(Folder(), WriteRecoveryFile(kept));
    const PuzzleData named = puzzle_files::PuzzleDataFromGivens(test_support::Grid(
        "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641."));
    const QString path = QDir(files.path()).filePath("named.kvr");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(puzzle_files::WritePuzzleFile(named)));
    file.close();
    {
        Run opened({true}, {"marvik", path});
        EXPECT_TRUE(opened.dialogs.shown.empty());
        EXPECT_EQ(TakePuzzle(opened.window.session().board()), named);
        EXPECT_EQ(FileText(left), WriteRecoveryFile(kept));
    }
    RestartShowing(kept);
}

// Two windows killed together: each board is offered in turn, newest first.
// No removes one and offers the next, Yes shows it and asks no more; a board
// not reached waits for the next start.
TEST_F(Recovery, EveryLeftBoardIsOfferedInTurnNewestFirst) {
    const KeptPuzzle older = SampleKept();
    KeptPuzzle newer;
    newer.puzzle =
        puzzle_files::PuzzleDataFromGivens(test_support::Grid(std::string(80, '.') + "4"));
    for (const bool answerNoFirst : {true, false}) {
        SCOPED_TRACE(answerNoFirst ? "No, then Yes" : "Yes");
        LeaveAbandonedRun(Folder(), WriteRecoveryFile(older), 30);
        LeaveAbandonedRun(Folder(), WriteRecoveryFile(newer), 10);
        auto first = std::make_unique<Run>(answerNoFirst ? std::deque<bool>{false, true}
                                                         : std::deque<bool>{true});
        EXPECT_EQ(first->dialogs.shown.size(), answerNoFirst ? 2u : 1u);
        EXPECT_EQ(KeptPuzzleOf(first->window.session().board()), answerNoFirst ? older : newer);
        // This run's lock and file, and the board not reached with its lock.
        EXPECT_EQ(FilesIn(Folder()).size(), answerNoFirst ? 2u : 4u);
        first.reset();
        if (!answerNoFirst) {
            RestartShowing(older);
        }
        EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace marvik::testing
