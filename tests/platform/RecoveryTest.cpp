// The recovery keeper: one file per run, written a moment after a change,
// removed at a normal end; the files of runs that ended abnormally are offered
// at a later start, newest first.
#include "platform/Recovery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RecoveryRuns.h"
#include "tests/support/ScriptedDialogs.h"

namespace platform {
namespace {

using test_support::FilesIn;
using test_support::FileText;
using test_support::LeaveAbandonedRun;

// Reads every text but "bad".
std::optional<std::string> ReadGood(const std::string& text) {
    if (text == "bad") {
        return std::nullopt;
    }
    return text;
}

class RecoveryKeeperTest : public ::testing::Test {
  protected:
    // A keeper of text, started in folder.
    struct Run {
        explicit Run(const QString& folder, std::string start = {}) : text(std::move(start)) {
            EXPECT_TRUE(keeper.Start(folder));
        }
        void Keep(std::string now) {
            text = std::move(now);
            keeper.Changed();
            keeper.WriteNow();
        }
        std::string text;
        RecoveryKeeper keeper{[this] { return text; }};
    };

    // Offers in run what earlier runs left, answering with answers; what
    // was restored, if anything.
    std::optional<std::string> StartAndOffer(Run& run, std::deque<bool> answers) {
        dialogs.askAnswers = std::move(answers);
        std::optional<std::string> restored;
        run.keeper.OfferAbandoned(dialogs, "Title", ReadGood, [&](const std::string& text) {
            restored = text;
            run.text = text;
            run.keeper.Changed();
        });
        return restored;
    }
    // The run's lock and file.
    std::vector<std::string> FilesOf(const Run& run) {
        const QString name = QFileInfo(run.keeper.Path()).fileName();
        return {name.chopped(QString(".recovery").size()).toStdString() + ".lock",
                name.toStdString()};
    }

    QTemporaryDir dir;
    QString folder = dir.filePath("program/recovery");
    ScriptedDialogs dialogs;
};

// A change is written from the event loop, not inside the change; the
// keeper writes the text it gets when it writes, and only when it differs.
TEST_F(RecoveryKeeperTest, KeepsTheLastTextAfterAChangeAndNothingWhenThereIsNothingToKeep) {
    Run run(folder);
    run.text = "first";
    run.keeper.Changed();
    EXPECT_TRUE(run.keeper.Pending());
    EXPECT_FALSE(QFile::exists(run.keeper.Path()));
    run.text = "second";
    run.keeper.Changed();
    while (run.keeper.Pending()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_EQ(FileText(run.keeper.Path()), "second");
    EXPECT_EQ(FilesIn(folder), FilesOf(run));

    run.Keep("");
    EXPECT_FALSE(QFile::exists(run.keeper.Path()));
    run.Keep("third");
    EXPECT_EQ(FileText(run.keeper.Path()), "third");
}

TEST_F(RecoveryKeeperTest, ANormalEndRemovesTheRunsFileAndLock) {
    {
        Run run(folder);
        run.Keep("kept");
        ASSERT_EQ(FilesIn(folder).size(), 2);
        run.keeper.Changed();  // still pending at the end: not written
    }
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>());
}

// The files of ended runs are offered newest first, a question each, for as
// long as the answer is No: No removes that file, Yes restores it and ends
// the offers. The files not reached stay, with their locks, and the next
// start offers them; a damaged file and a lock without a file go without a
// question, and a file that no run made stays.
TEST_F(RecoveryKeeperTest, OffersEveryAbandonedFileNewestFirstUntilOneIsRestored) {
    const struct {
        const char* what;
        std::deque<bool> answers;
        std::optional<std::string> restored;
        std::vector<std::string> left;  // the texts still there afterwards
    } cases[] = {
        {"Yes", {true}, "newest", {"oldest"}},
        {"No, then Yes", {false, true}, "oldest", {}},
        {"No to both", {false, false}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString place = dir.filePath(c.what);
        std::map<std::string, std::vector<std::string>> filesOf;  // by text: file and lock
        for (const auto& [text, secondsAgo] :
             {std::pair{"oldest", 30}, {"newest", 10}, {"bad", 5}, {"", 0}}) {
            const QString name = QFileInfo(LeaveAbandonedRun(place, text, secondsAgo)).fileName();
            filesOf[text] = {name.toStdString(),
                             name.chopped(QString(".recovery").size()).toStdString() + ".lock"};
        }
        ASSERT_EQ(FilesIn(place).size(), 7u);
        QFile notes(QDir(place).filePath("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.close();

        Run run(place);
        dialogs.shown.clear();
        const std::optional<std::string> restored = StartAndOffer(run, c.answers);
        EXPECT_EQ(dialogs.shown.size(), c.answers.size());
        for (const auto& shown : dialogs.shown) {
            EXPECT_EQ(shown.kind, "ask");
            EXPECT_EQ(shown.text, "前回の盤面が残っています。復元しますか?");
            EXPECT_EQ(shown.title, "Title");
        }
        EXPECT_EQ(restored, c.restored);
        std::vector<std::string> expected = FilesOf(run);
        if (restored) {
            EXPECT_EQ(FileText(run.keeper.Path()), *restored);
        } else {
            expected.pop_back();  // nothing written
        }
        expected.push_back("notes.txt");
        for (const std::string& text : c.left) {
            expected.insert(expected.end(), filesOf[text].begin(), filesOf[text].end());
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesIn(place), expected);

        run.keeper.End();
        Run next(place);
        dialogs.shown.clear();
        EXPECT_EQ(StartAndOffer(next, {true}),
                  c.left.empty() ? std::nullopt : std::optional(c.left.front()));
        EXPECT_EQ(dialogs.shown.size(), c.left.size());
    }
}

// Yes on a file this run cannot keep (a full disk): the file it came from
// stays, to be offered again, rather than the board going with it.
TEST_F(RecoveryKeeperTest, ARestoredFileStaysWhenThisRunCannotKeepIt) {
    const std::string text(200, 'x');
    test_support::ForEachWriteFault([&](test_support::WriteFault& fault) {
        const QString place = QString::fromStdString(fault.Path("recovery"));
        const QString left = LeaveAbandonedRun(place, text);
        EXPECT_TRUE(fault.Run([&] {
            Run run(place);
            return StartAndOffer(run, {true}) == text && !QFile::exists(run.keeper.Path()) &&
                   FileText(left) == text;
        }));
        EXPECT_EQ(FileText(left), text);
    });
}

// A run killed in a sandbox where every run is process 1: its lock file names
// the very process that starts next, under the same program name. That
// proves nothing: only a lock that a running process holds does.
TEST_F(RecoveryKeeperTest, ALockThatNamesARunningProcessIsNoSignOfALiveRun) {
    ASSERT_TRUE(QDir().mkpath(folder));
    // What a lock file that records the process holding it says for this
    // process.
    QLockFile sample(dir.filePath("sample.lock"));
    ASSERT_TRUE(sample.tryLock(0));
    const std::string says = FileText(dir.filePath("sample.lock"));
    sample.unlock();
    ASSERT_FALSE(says.empty());
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (const auto& [suffix, text] : {std::pair{".lock", says}, {".recovery", "left"}}) {
        QFile file(QDir(folder).filePath(id + suffix));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    Run run(folder);
    EXPECT_EQ(StartAndOffer(run, {true}), "left");
    EXPECT_EQ(FilesIn(folder), FilesOf(run));
}

// A run killed while it wrote leaves an unfinished file beside its own: the
// name of its file and a suffix. A start removes those of runs no longer
// running, and nothing else.
TEST_F(RecoveryKeeperTest, AStartRemovesTheUnfinishedWritesOfEndedRuns) {
    Run live(folder);
    live.Keep("live");
    const QString left = LeaveAbandonedRun(folder, "left");
    const QString alone = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString unfinished[] = {live.keeper.Path() + ".a1B2c3", left + ".Zz9Yy8",
                                  QDir(folder).filePath(alone + ".recovery.Qq1Ww2")};
    for (const QString& path : unfinished) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("unfin");
    }
    std::vector<std::string> expected = FilesIn(folder);
    expected.erase(std::find(expected.begin(), expected.end(),
                             QFileInfo(unfinished[1]).fileName().toStdString()));
    expected.erase(std::find(expected.begin(), expected.end(),
                             QFileInfo(unfinished[2]).fileName().toStdString()));

    Run next(folder);
    for (const std::string& name : FilesOf(next)) {
        if (QFile::exists(QDir(folder).filePath(QString::fromStdString(name)))) {
            expected.push_back(name);
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder), expected);
    EXPECT_EQ(FileText(left), "left");
}

TEST_F(RecoveryKeeperTest, OnlyDamagedFilesAreRemovedWithoutAQuestion) {
    LeaveAbandonedRun(folder, "bad");
    LeaveAbandonedRun(folder, "bad", 5);
    Run run(folder);
    EXPECT_EQ(StartAndOffer(run, {true}), std::nullopt);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{FilesOf(run)[0]});
}

// Two runs at once: each keeps its own file, and a third run that starts
// meanwhile neither offers nor removes a file of a run that still runs.
TEST_F(RecoveryKeeperTest, RunsThatStillRunKeepTheirFiles) {
    Run first(folder);
    Run second(folder);
    first.Keep("first");
    second.Keep("second");
    EXPECT_NE(first.keeper.Path(), second.keeper.Path());
    Run third(folder);
    EXPECT_EQ(StartAndOffer(third, {true}), std::nullopt);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(FileText(first.keeper.Path()), "first");
    EXPECT_EQ(FileText(second.keeper.Path()), "second");
    first.keeper.End();
    EXPECT_FALSE(QFile::exists(first.keeper.Path()));
    EXPECT_EQ(FileText(second.keeper.Path()), "second");
}

// A run of another process keeps its file while it runs; once it is killed, the next start offers
// its file, and only that start.
TEST_F(RecoveryKeeperTest, AnotherProcesssFileIsOfferedOnlyOnceThatProcessIsGone) {
    std::string path;
    const auto run = test_support::RunUntilKilled(
        [&](const test_support::Report& report) {
            auto& other = *new Run(folder);
            other.Keep("other");
            report(other.keeper.Path().toStdString());
        },
        [&] {
            Run meanwhile(folder);
            EXPECT_EQ(StartAndOffer(meanwhile, {true}), std::nullopt);
        });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.reports.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    const QString other = QString::fromStdString(run.reports[0]);
    EXPECT_EQ(FileText(other), "other");

    Run next(folder);
    EXPECT_EQ(StartAndOffer(next, {true}), "other");
    EXPECT_FALSE(QFile::exists(other));
    Run later(folder);
    dialogs.shown.clear();
    EXPECT_EQ(StartAndOffer(later, {true}), std::nullopt);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Where no folder can be made nothing is kept, and nothing fails.
TEST_F(RecoveryKeeperTest, WithoutAFolderNothingIsKept) {
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::string text = "text";
    RecoveryKeeper keeper([&] { return text; });
    EXPECT_FALSE(keeper.Start(dir.filePath("file/recovery")));
    keeper.Changed();
    EXPECT_FALSE(keeper.Pending());
    keeper.WriteNow();
    EXPECT_TRUE(keeper.Path().isEmpty());
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"file"});
}

TEST(RecoveryFolder, IsTheProgramsFolderInTheUsersStateFolder) {
    const test_support::StateFolder state;
    EXPECT_EQ(RecoveryFolder("marvik"), state.Path() + "/marvik/recovery");
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(RecoveryFolder("pressik"), QDir::homePath() + "/.local/state/pressik/recovery");
}

}  // namespace
}  // namespace platform
