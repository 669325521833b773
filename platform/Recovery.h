// Recovery files. While a program runs, what a crash would lose is kept in a
// file of that run, written atomically a moment after each change; a normal
// end removes it. The next start finds the files of runs that ended any other
// way and offers the newest one.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

class QLockFile;

namespace platform {

// The question at start when an earlier run left its state behind.
inline const QString recoveryQuestion = QStringLiteral("前回の盤面が残っています。復元しますか?");

// The folder of program's recovery files: program/recovery in the user's
// state folder ($XDG_STATE_HOME, by default ~/.local/state); on desktops
// without one, in the user's local data folder.
QString RecoveryFolder(const QString& program);

// Keeps one run's recovery file. Each run has a file and a lock named by a
// new run id; a file whose lock no live run holds was left by a run that
// ended abnormally.
class RecoveryKeeper {
  public:
    // current gives the text to keep; an empty text means there is nothing
    // worth keeping, and the run's file is removed.
    explicit RecoveryKeeper(std::function<std::string()> current);
    // A normal end: see End().
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // Starts keeping in folder: makes the folder and takes the lock of a new
    // run id there. False when that fails; nothing is kept then.
    bool Start(const QString& folder);
    bool Started() const { return lock_ != nullptr; }

    // After Start: the newest file left by a run that is no longer running,
    // among those that read takes (read returns an optional value), is offered
    // with the question titled title; on Yes its value goes to restore and
    // this run's file is written at once. Then every file of those runs is
    // removed: the one offered, older ones, damaged ones and locks left
    // without a file.
    template <class Read, class Restore>
    void OfferAbandoned(Dialogs& dialogs, const QString& title, Read read, Restore restore);

    // The state changed. Its text is written a moment later, from the event
    // loop: no sooner than 200 ms after the change and a second after the
    // last write, so never inside the click that made the change and at most
    // once a second under rapid clicks, while the last change is always
    // written within about a second. A write that fails is not reported; the
    // next change writes again.
    void Changed();
    // Writes a pending change at once.
    void WriteNow();
    bool Pending() const { return timer_.isActive(); }
    // This run's file; empty before Start.
    QString Path() const;

    // The normal end: stops keeping and removes this run's file and lock.
    void End();

  private:
    // Takes the locks of the runs that are no longer running; the texts of
    // their files, newest first.
    std::vector<std::string> ClaimAbandoned();
    void DropAbandoned();
    void Write();
    QString FileOf(const QString& id, const char* suffix) const;

    struct Run {
        QString id;
        std::unique_ptr<QLockFile> lock;
    };

    std::function<std::string()> current_;
    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    std::vector<Run> abandoned_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    // The text the file holds ("" when there is none), unknown after a
    // failed write.
    std::optional<std::string> written_;
};

template <class Read, class Restore>
void RecoveryKeeper::OfferAbandoned(Dialogs& dialogs, const QString& title, Read read,
                                    Restore restore) {
    for (const std::string& text : ClaimAbandoned()) {
        if (auto kept = read(text)) {
            if (dialogs.Ask(recoveryQuestion, title)) {
                restore(*kept);
                WriteNow();
            }
            break;
        }
    }
    DropAbandoned();
}

}  // namespace platform
