// The recovery keeper: one file per run, written a moment after a change,
// removed at a normal end; the newest file of a run that ended abnormally is
// offered at the next start.
#include "platform/Recovery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ScriptedDialogs.h"
#include "tests/support/RecoveryRuns.h"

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

    // Starts a run and offers what earlier runs left, answering answer; what
    // was restored, if anything.
    std::optional<std::string> StartAndOffer(Run& run, bool answer) {
        dialogs.askAnswers = {answer};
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

// Yes restores the newest readable file, a damaged newer one included; every
// file that dead runs left is gone afterwards, with their locks; a file
// that no run made stays.
TEST_F(RecoveryKeeperTest, OffersTheNewestReadableAbandonedFileAndRemovesThemAll) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        LeaveAbandonedRun(folder, "oldest", 30);
        LeaveAbandonedRun(folder, "newest", 10);
        LeaveAbandonedRun(folder, "bad", 5);
        LeaveAbandonedRun(folder, "", 0);  // a lock without a file
        ASSERT_EQ(FilesIn(folder).size(), 7);
        QFile notes(QDir(folder).filePath("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.close();

        Run run(folder);
        dialogs.shown.clear();
        const std::optional<std::string> restored = StartAndOffer(run, yes);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "ask");
        EXPECT_EQ(dialogs.shown[0].text, "前回の盤面が残っています。復元しますか?");
        EXPECT_EQ(dialogs.shown[0].title, "Title");
        std::vector<std::string> left = FilesOf(run);
        if (yes) {
            EXPECT_EQ(restored, "newest");
            // Written at once, before the old file went.
            EXPECT_EQ(FileText(run.keeper.Path()), "newest");
        } else {
            EXPECT_EQ(restored, std::nullopt);
            left.pop_back();  // nothing written
        }
        left.push_back("notes.txt");
        std::sort(left.begin(), left.end());
        EXPECT_EQ(FilesIn(folder), left);
        notes.remove();
    }
}

TEST_F(RecoveryKeeperTest, OnlyDamagedFilesAreRemovedWithoutAQuestion) {
    LeaveAbandonedRun(folder, "bad");
    LeaveAbandonedRun(folder, "bad", 5);
    Run run(folder);
    EXPECT_EQ(StartAndOffer(run, true), std::nullopt);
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
    EXPECT_EQ(StartAndOffer(third, true), std::nullopt);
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
            EXPECT_EQ(StartAndOffer(meanwhile, true), std::nullopt);
        });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.reports.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    const QString other = QString::fromStdString(run.reports[0]);
    EXPECT_EQ(FileText(other), "other");

    Run next(folder);
    EXPECT_EQ(StartAndOffer(next, true), "other");
    EXPECT_FALSE(QFile::exists(other));
    Run later(folder);
    dialogs.shown.clear();
    EXPECT_EQ(StartAndOffer(later, true), std::nullopt);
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
