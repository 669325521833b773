// Recovery files. While a program runs, what a crash would lose is kept in a
// file of that run, written atomically a moment after each change; a normal
// end removes it. A later start finds the files of runs that ended any other
// way and offers them one by one, newest first.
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

namespace platform {

class RunLock;

// The question at start when an earlier run left its state behind.
inline const QString recoveryQuestion = QStringLiteral("前回の盤面が残っています。復元しますか?");

// The folder of program's recovery files: program/recovery in the user's
// state folder ($XDG_STATE_HOME, by default ~/.local/state); on desktops
// without one, in the user's local data folder.
QString RecoveryFolder(const QString& program);

// Keeps one run's recovery file. Each run has a file and a lock named by a
// new run id. The lock is held for as long as the run lives and the system
// lets it go when the process ends, however it ends; a file whose lock no
// process holds was left by a run that ended abnormally.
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
    // run id there. False when that fails; nothing is kept then. Removes what
    // ended runs left that holds nothing: a lock without a file, and the
    // unfinished write of a run killed while it wrote.
    bool Start(const QString& folder);
    bool Started() const { return lock_ != nullptr; }

    // After Start: offers the files that runs no longer running left, newest
    // first, each with the question titled title, as long as the answer is
    // No; read takes a file's text and returns an optional value. Yes gives
    // the value to restore and ends the offers: this run's file is written at
    // once, and only once it is does the file restored go. No removes that
    // file. Files not reached stay for a later start; a damaged file, which
    // read does not take, is removed without a question.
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
    // A file left by a run that is no longer running; its lock is held
    // meanwhile.
    struct Abandoned {
        QString id;
        std::optional<std::string> text;  // nothing when it cannot be read
    };
    // Takes the locks of the runs that are no longer running and have left
    // a file; those files, newest first.
    std::vector<Abandoned> ClaimAbandoned();
    // Removes the file of an abandoned run and its lock.
    void Discard(const QString& id);
    // Lets the locks of the abandoned runs go; their files stay.
    void ReleaseAbandoned();
    void Write();
    // Whether the file holds the state as it is now.
    bool Kept() const { return !timer_.isActive() && written_ == current_(); }
    QString FileOf(const QString& id, const char* suffix) const;

    struct Run {
        QString id;
        std::unique_ptr<RunLock> lock;
    };

    std::function<std::string()> current_;
    QString folder_;
    QString id_;
    std::unique_ptr<RunLock> lock_;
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
    for (const Abandoned& left : ClaimAbandoned()) {
        auto kept = left.text ? read(*left.text) : decltype(read(*left.text))();
        if (!kept || !dialogs.Ask(recoveryQuestion, title, DefaultAnswer::Yes)) {
            Discard(left.id);
            continue;
        }
        restore(*kept);
        Changed();
        WriteNow();
        if (Kept()) {
            Discard(left.id);
        }
        break;
    }
    ReleaseAbandoned();
}

}  // namespace platform
