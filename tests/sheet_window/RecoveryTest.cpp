// The recovery file on the real window: every change of the sheet is kept a
// moment later, a normal end removes the file, and the next start offers
// what a run that ended abnormally left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "tests/sheet_window/WindowFixture.h"
#include "tests/support/RecoveryRuns.h"

namespace pressik::sheet_test {
namespace {

using test_support::FilesIn;
using test_support::FileText;
using test_support::LeaveAbandonedRun;

// The state folder is set before any window starts and put back after the
// last one has ended.
struct WithStateFolder {
    test_support::StateFolder state;
};

// A sheet with a digit in each grid and one in a gap place.
SheetDigits SampleSheet() {
    SheetDigits digits{};
    digits[0][0] = 1;
    digits[4][14] = 5;
    digits[12][3] = 7;
    digits[28][18] = 9;
    digits[9][4] = 6;
    return digits;
}

class Recovery : protected WithStateFolder, public SheetWindowTest {
  protected:
    QString Folder() { return platform::RecoveryFolder("pressik"); }
    static std::string Kept(SheetWindow& w) {
        w.recovery().WriteNow();
        return FileText(w.recovery().Path());
    }

    // A window started as main() starts it, with the program's arguments.
    struct Run {
        explicit Run(std::deque<bool> answers, const QStringList& arguments = {"pressik"}) {
            dialogs.askAnswers = std::move(answers);
            window.show();
            window.start(arguments);
        }
        platform::ScriptedDialogs dialogs;
        FakePrinter printer;
        SheetWindow window{&dialogs, &printer};
    };

    QString SheetFile(const SheetDigits& digits) {
        const QString path = dir.filePath("sheet.lmp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(WriteSheetFile(digits)));
        return path;
    }

    QTemporaryDir dir;
};

// Every kind of change is kept, never inside the command that made it; an
// empty sheet leaves nothing to keep.
TEST_F(Recovery, EveryChangeOfTheSheetIsKeptAMomentLater) {
    ShowWithClientArea(600, 900);
    window.startRecovery();
    const QString path = SheetFile(SampleSheet());
    const struct {
        const char* name;
        std::function<void()> act;
    } changes[] = {
        {"a popup choice", [&] { Choose(20, 20, "writeDigit3"); }},
        {"a key",
         [&] {
             QCursor::setPos(view.sheetPicture().mapToGlobal(QPoint(300, 300)));
             window.writeDigitAtPointer(8);
         }},
        {"a paste",
         [&] {
             QGuiApplication::clipboard()->setText(QString(80, '.') + "2");
             window.pastePuzzleAtPointer();
         }},
        {"a file opened", [&] { window.openSheetFile(path); }},
        {"c", [&] { Choose(20, 20, "clearCell"); }},
    };
    std::string before;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        const SheetDigits old = window.sheetDigits();
        change.act();
        ASSERT_NE(window.sheetDigits(), old);
        EXPECT_TRUE(window.recovery().Pending());
        EXPECT_EQ(FileText(window.recovery().Path()), before);
        before = Kept(window);
        EXPECT_EQ(before, WriteSheetFile(window.sheetDigits()));
    }
    window.clearSheet();
    Kept(window);
    EXPECT_FALSE(QFile::exists(window.recovery().Path()));
}

// Yes shows the sheet as opening its file does, but the caption stays.
TEST_F(Recovery, YesShowsTheLeftSheetAsAFileOpenWouldUnderTheBareCaption) {
    LeaveAbandonedRun(Folder(), WriteSheetFile(SampleSheet()));
    Run restarted({true});
    EXPECT_TRUE(test_support::AskedOnce(restarted.dialogs, "Lumesta"));
    EXPECT_EQ(restarted.window.sheetDigits(), SampleSheet());
    EXPECT_EQ(restarted.window.windowTitle(), "Lumesta");
    window.openSheetFile(SheetFile(SampleSheet()));
    EXPECT_EQ(restarted.window.sheetView().sheetPicture().image(), view.sheetPicture().image());
    EXPECT_EQ(FileText(restarted.window.recovery().Path()), WriteSheetFile(SampleSheet()));
    EXPECT_EQ(FilesIn(Folder()).size(), 2u);
}

TEST_F(Recovery, NoKeepsTheEmptySheetAndRemovesTheLeftFile) {
    LeaveAbandonedRun(Folder(), WriteSheetFile(SampleSheet()));
    Run restarted({false});
    EXPECT_TRUE(test_support::AskedOnce(restarted.dialogs, "Lumesta"));
    EXPECT_EQ(restarted.window.sheetDigits(), SheetDigits{});
    EXPECT_EQ(restarted.window.sheetView().sheetPicture().image(), EmptySheet());
    EXPECT_EQ(FilesIn(Folder()).size(), 1u);  // the new run's lock alone
}

TEST_F(Recovery, DamagedFilesAreRemovedWithoutAQuestion) {
    std::string lineFeeds = WriteSheetFile(SampleSheet());
    std::erase(lineFeeds, '\r');
    const std::string text = WriteSheetFile(SampleSheet());
    for (const std::string& damaged :
         {lineFeeds, text.substr(0, 100), text + "x", std::string(3, '\0')}) {
        LeaveAbandonedRun(Folder(), damaged);
    }
    Run restarted({true});
    EXPECT_TRUE(restarted.dialogs.shown.empty());
    EXPECT_EQ(restarted.window.sheetDigits(), SheetDigits{});
    EXPECT_EQ(FilesIn(Folder()).size(), 1u);
}

// "終了" ends the program normally: the run's file goes with the window.
TEST_F(Recovery, ANormalEndLeavesNoFile) {
    auto run = std::make_unique<Run>(std::deque<bool>{});
    run->window.openSheetFile(SheetFile(SampleSheet()));
    ASSERT_EQ(Kept(run->window), WriteSheetFile(SampleSheet()));
    QTimer::singleShot(0, run->window.findChild<QAction*>("quit"), &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    run.reset();
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>());
}

TEST_F(Recovery, TwoRunsAtOnceKeepTheirOwnFiles) {
    Run first({});
    Run second({});
    first.window.openSheetFile(SheetFile(SampleSheet()));
    second.window.pressSheet(Qt::RightButton, 20, 20);
    second.window.writeDigitAtPopup(4);
    const std::string firstText = Kept(first.window);
    const std::string secondText = Kept(second.window);
    EXPECT_EQ(firstText, WriteSheetFile(SampleSheet()));
    EXPECT_EQ(secondText, WriteSheetFile(second.window.sheetDigits()));
    EXPECT_EQ(second.window.sheetDigits()[0][0], 4);

    Run third({true});
    EXPECT_TRUE(third.dialogs.shown.empty());
    EXPECT_EQ(FileText(first.window.recovery().Path()), firstText);
    EXPECT_EQ(FileText(second.window.recovery().Path()), secondText);
}

// A recovery write that fails part-way leaves the last file whole and says
// nothing; the window goes on, and once writing works again the next change
// is kept.
TEST_F(Recovery, AFailedWriteKeepsTheLastFileSilentlyAndTheNextChangeWritesAgain) {
    test_support::ForEachWriteFault([&](test_support::WriteFault& fault) {
        auto run = std::make_unique<Run>(std::deque<bool>{});
        SheetWindow& w = run->window;
        w.pressSheet(Qt::RightButton, 20, 20);
        w.writeDigitAtPopup(1);
        const std::string last = Kept(w);
        const QString path = w.recovery().Path();
        const bool wentOn = fault.Run([&] {
            w.writeDigitAtPopup(2);
            const bool kept = Kept(w) == last && w.sheetDigits()[0][0] == 2;
            w.pressSheet(Qt::RightButton, 48, 20);
            w.writeDigitAtPopup(3);
            const bool placed = w.sheetDigits()[0][1] == 3;
            fault.Lift();
            w.writeDigitAtPopup(5);
            return kept && placed && Kept(w) == WriteSheetFile(w.sheetDigits()) &&
                   w.sheetDigits()[0][1] == 5 && run->dialogs.shown.empty();
        });
        EXPECT_TRUE(wentOn);
        EXPECT_EQ(FilesIn(QFileInfo(path).path()).size(), 2u);  // no half-written file beside
        run.reset();
    });
}

// The program killed in the middle of a run of entries, right after the last
// one was kept: the next start offers exactly the sheet of that moment.
TEST_F(Recovery, AKilledRunIsOfferedAtTheNextStartExactlyAsItWasLast) {
    const auto play = [](SheetWindow& w, const test_support::Report& report) {
        const int places[][2] = {{20, 20}, {48, 48}, {300, 20}, {20, 300}, {540, 820}, {48, 48}};
        for (int i = 0; i < 6; ++i) {
            w.pressSheet(Qt::RightButton, places[i][0], places[i][1]);
            w.writeDigitAtPopup(i % 2 == 0 ? 7 : 0);
            report("entry " + std::to_string(i));
        }
        QGuiApplication::clipboard()->setText("12345678" + QString(73, '.'));
        QCursor::setPos(w.sheetView().sheetPicture().mapToGlobal(QPoint(320, 320)));
        w.pastePuzzleAtPointer();
        report("paste");
    };
    const auto run = test_support::RunUntilKilled([&](const test_support::Report& report) {
        auto& answers = *new platform::ScriptedDialogs;
        auto& w = *new SheetWindow(&answers, new FakePrinter);
        w.show();
        w.resize(600, 900);
        w.startRecovery();
        play(w, report);
        while (w.recovery().Pending()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        report("kept");
    });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.reports.size(), 8u);
    EXPECT_EQ(run.reports.back(), "kept");

    window.show();
    window.resize(600, 900);
    play(window, [](const std::string&) {});
    const SheetDigits last = window.sheetDigits();
    ASSERT_EQ(last[10][10], 1);
    Run restarted({true});
    EXPECT_TRUE(test_support::AskedOnce(restarted.dialogs, "Lumesta"));
    EXPECT_EQ(restarted.window.sheetDigits(), last);
    window.openSheetFile(SheetFile(last));
    EXPECT_EQ(restarted.window.sheetView().sheetPicture().image(), view.sheetPicture().image());
}

// A sheet file named at start (an argument, a double-click on it) opens
// without a question; the sheets that ended runs left stay for the next start
// without one, which offers them.
TEST_F(Recovery, AFileNamedAtStartOpensAndLeftSheetsWaitForAStartWithoutOne) {
    const QString left = LeaveAbandonedRun(Folder(), WriteSheetFile(SampleSheet()));
    SheetDigits named{};
    named[20][10] = 3;
    const QString path = SheetFile(named);
    {
        Run opened({true}, {"pressik", path});
        EXPECT_TRUE(opened.dialogs.shown.empty());
        EXPECT_EQ(opened.window.sheetDigits(), named);
        EXPECT_EQ(opened.window.windowTitle(), "Lumesta " + path);
        EXPECT_EQ(FileText(left), WriteSheetFile(SampleSheet()));
    }
    Run later({true});
    EXPECT_TRUE(test_support::AskedOnce(later.dialogs, "Lumesta"));
    EXPECT_EQ(later.window.sheetDigits(), SampleSheet());
}

// Two windows killed together: each sheet is offered in turn, newest first.
// No removes one and offers the next, Yes shows it and asks no more; a sheet
// not reached waits for the next start.
TEST_F(Recovery, EveryLeftSheetIsOfferedInTurnNewestFirst) {
    SheetDigits newer{};
    newer[28][18] = 2;
    for (const bool answerNoFirst : {true, false}) {
        SCOPED_TRACE(answerNoFirst ? "No, then Yes" : "Yes");
        LeaveAbandonedRun(Folder(), WriteSheetFile(SampleSheet()), 30);
        LeaveAbandonedRun(Folder(), WriteSheetFile(newer), 10);
        auto first = std::make_unique<Run>(answerNoFirst ? std::deque<bool>{false, true}
                                                         : std::deque<bool>{true});
        EXPECT_EQ(first->dialogs.shown.size(), answerNoFirst ? 2u : 1u);
        EXPECT_EQ(first->window.sheetDigits(), answerNoFirst ? SampleSheet() : newer);
        // This run's lock and file, and the sheet not reached with its lock.
        EXPECT_EQ(FilesIn(Folder()).size(), answerNoFirst ? 2u : 4u);
        first.reset();
        if (!answerNoFirst) {
            Run later({true});
            EXPECT_TRUE(test_support::AskedOnce(later.dialogs, "Lumesta"));
            EXPECT_EQ(later.window.sheetDigits(), SampleSheet());
        }
        EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace pressik::sheet_test
