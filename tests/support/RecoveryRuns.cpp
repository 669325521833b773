/*
 * Support for the recovery tests. StateFolder points XDG_STATE_HOME at a temporary folder and
 * restores the previous value. RunUntilKilled forks a child that runs play and sends report lines
 * through a pipe, ending with "played"; the parent then runs meanwhile and kills the child with
 * SIGKILL. LeaveAbandonedRun uses it to leave a backdated recovery file. ForEachWriteFault repeats
 * a test for each fault kind, and AskedOnce checks the recorded dialogs.
 */
#include "tests/support/RecoveryRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <csignal>
#include <stdexcept>

#include "platform/Recovery.h"

namespace test_support {

namespace {

constexpr const char* stateVariable = "XDG_STATE_HOME";

// Loops over partial writes and stops quietly when write returns zero or an error.
void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

// hadOld_ tells an unset variable from one set to empty, so the destructor can unset it or restore
// the exact old value.
StateFolder::StateFolder()
    : old_(qgetenv(stateVariable)), hadOld_(qEnvironmentVariableIsSet(stateVariable)) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make a temporary state folder");
    }
    qputenv(stateVariable, dir_.path().toUtf8());
}

StateFolder::~StateFolder() {
    if (hadOld_) {
        qputenv(stateVariable, old_);
    } else {
        qunsetenv(stateVariable);
    }
}

std::vector<std::string> FilesIn(const QString& folder) {
    std::vector<std::string> names;
    // Hidden files count, directories do not, and names come sorted.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

std::string FileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

KilledRun RunUntilKilled(const std::function<void(const Report& report)>& play,
                         const std::function<void()>& meanwhile) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        close(fds[0]);
        // Each report gets its own line end; a report that reads exactly "played" would be taken
        // by the parent as the end marker.
        play([&](const std::string& line) { WriteAll(fds[1], line + "\n"); });
        WriteAll(fds[1], "played\n");
        // Waits to be killed, as a program waits for input.
        for (;;) {
            pause();
        }
    }
    // The parent drops its write end so that read returns 0 once the child is gone, instead of
    // blocking forever.
    close(fds[1]);
    KilledRun run;
    std::string pending;
    bool played = false;
    char buffer[256];
    while (!played) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;  // the child ended by itself
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        // A line split across reads waits in pending until its line end arrives.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "played") {
                played = true;
            } else {
                run.reports.push_back(line);
            }
        }
    }
    if (played && meanwhile) {
        meanwhile();
    }
    // The kill is sent even when the child has already ended; waitpid then reaps it in either
    // case.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    // A child that ended on its own before "played" leaves killed false.
    run.killed = played && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

QString LeaveAbandonedRun(const QString& folder, const std::string& text, int secondsAgo) {
    const KilledRun run = RunUntilKilled([&](const Report& report) {
        // Never ended: the child is killed with it.
        auto& keeper = *new platform::RecoveryKeeper([text] { return text; });
        // Without a report, the size check below throws.
        if (!keeper.Start(folder)) {
            return;
        }
        keeper.Changed();
        keeper.WriteNow();
        QFile file(keeper.Path());
        if (file.exists() && file.open(QIODevice::ReadWrite)) {
            // With secondsAgo 3600 the file appears modified an hour before now.
            file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime);
        }
        report(keeper.Path().toStdString());
    });
    if (!run.killed || run.reports.size() != 1) {
        throw std::runtime_error("the abandoned run did not leave its file");
    }
    return QString::fromStdString(run.reports[0]);
}

void ForEachWriteFault(const std::function<void(WriteFault& fault)>& test) {
    for (const WriteFault::Kind wanted :
         {WriteFault::Kind::fullDisk, WriteFault::Kind::fileSizeLimit}) {
        WriteFault fault(wanted);
        SCOPED_TRACE(fault.Name());
        // Each fault kind gets its state folder at the fault's path "state".
        qputenv(stateVariable, QByteArray::fromStdString(fault.Path("state")));
        test(fault);
    }
}

::testing::AssertionResult AskedOnce(const platform::ScriptedDialogs& dialogs,
                                     const QString& title) {
    std::string shown;
    for (const auto& dialog : dialogs.shown) {
        shown += (dialog.kind + " " + dialog.title + ": " + dialog.text + "; ").toStdString();
    }
    // Passes only for exactly one dialog, an "ask" with this title and the fixed recovery
    // question; on failure, every dialog shown is listed as "kind title: text; ".
    const bool asked = dialogs.shown.size() == 1 && dialogs.shown[0].kind == "ask" &&
                       dialogs.shown[0].title == title &&
                       dialogs.shown[0].text == "前回の盤面が残っています。復元しますか?";
    return asked ? ::testing::AssertionSuccess()
                 : ::testing::AssertionFailure() << "shown: " << shown;
}

}  // namespace test_support
