#include "platform/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/TextFiles.h"

namespace platform {

namespace {

constexpr const char* fileSuffix = ".recovery";
constexpr const char* lockSuffix = ".lock";
// A change is written no sooner than this after it...
constexpr qint64 settleMs = 200;
// ...and no sooner than this after the last write.
constexpr qint64 writeIntervalMs = 1000;

// What a name of the folder is to a run.
enum class Part { none, file, lock, unfinished };

// The run id and the part of a name of the folder; an empty id for a name
// that no run made. An unfinished write is the file's name and a suffix
// that the atomic save adds (".XXXXXX").
std::pair<QString, Part> PartOf(const QString& name) {
    const auto id = [](const QString& text) {
        return QUuid::fromString(text).isNull() ? QString() : text;
    };
    if (name.endsWith(QLatin1String(fileSuffix))) {
        return {id(name.chopped(static_cast<qsizetype>(qstrlen(fileSuffix)))), Part::file};
    }
    if (name.endsWith(QLatin1String(lockSuffix))) {
        return {id(name.chopped(static_cast<qsizetype>(qstrlen(lockSuffix)))), Part::lock};
    }
    const qsizetype at = name.indexOf(QLatin1String(fileSuffix) + QLatin1Char('.'));
    if (at > 0) {
        return {id(name.left(at)), Part::unfinished};
    }
    return {QString(), Part::none};
}

}  // namespace

// The lock of a run: a file held with flock(2) while it is open. The system
// lets the lock go when the process ends, however it ends, so a lock is held
// exactly while its run lives: no process id is involved, which another
// process may have by the next start (as in a sandbox with a process
// namespace of its own, where every run is process 1).
class RunLock {
  public:
    // The lock of path, held; nothing when another process holds it or it
    // cannot be taken. fresh: a new file that must not exist yet, else the
    // file is made when missing.
    static std::unique_ptr<RunLock> Take(const QString& path, bool fresh) {
        const QByteArray name = QFile::encodeName(path);
        const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | (fresh ? O_EXCL : 0);
        const int fd = ::open(name.constData(), flags, 0600);
        if (fd < 0) {
            return nullptr;
        }
        std::unique_ptr<RunLock> lock(new RunLock(fd, path));
        // Still the file of that name once locked: a run that took it over
        // meanwhile may have removed it.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 ||
            ::stat(name.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino) {
            return nullptr;
        }
        return lock;
    }

    ~RunLock() { ::close(fd_); }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Removes the lock's file; the lock goes with the object.
    void Remove() { QFile::remove(path_); }

  private:
    RunLock(int fd, QString path) : fd_(fd), path_(std::move(path)) {}

    int fd_;
    QString path_;
};

QString RecoveryFolder(const QString& program) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + "/.local/state";
    }
#else
    const QString state = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return state + "/" + program + "/recovery";
}

RecoveryKeeper::RecoveryKeeper(std::function<std::string()> current)
    : current_(std::move(current)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Write(); });
}

RecoveryKeeper::~RecoveryKeeper() {
    End();
}

bool RecoveryKeeper::Start(const QString& folder) {
    if (Started()) {
        return true;
    }
    if (!QDir().mkpath(folder)) {
        return false;
    }
    folder_ = folder;
    // A new id whose lock file another start took in the instant between
    // making it and locking it is given up for another.
    for (int tries = 0; tries < 3 && !lock_; ++tries) {
        id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        lock_ = RunLock::Take(FileOf(id_, lockSuffix), true);
    }
    if (!Started()) {
        return false;
    }
    // No file yet.
    written_ = std::string();
    // What ended runs left that holds nothing goes now.
    std::map<QString, std::vector<QString>> unfinished;
    std::map<QString, bool> hasFile;
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden)) {
        const auto [id, part] = PartOf(name);
        if (!id.isEmpty() && id != id_) {
            hasFile[id] = hasFile[id] || part == Part::file;
            if (part == Part::unfinished) {
                unfinished[id].push_back(name);
            }
        }
    }
    for (const auto& [id, file] : hasFile) {
        if (auto lock = RunLock::Take(FileOf(id, lockSuffix), false)) {
            for (const QString& name : unfinished[id]) {
                QFile::remove(folder_ + "/" + name);
            }
            if (!file) {
                lock->Remove();
            }
        }
    }
    return true;
}

QString RecoveryKeeper::FileOf(const QString& id, const char* suffix) const {
    return folder_ + "/" + id + QLatin1String(suffix);
}

QString RecoveryKeeper::Path() const {
    return Started() ? FileOf(id_, fileSuffix) : QString();
}

std::vector<RecoveryKeeper::Abandoned> RecoveryKeeper::ClaimAbandoned() {
    std::vector<Abandoned> left;
    if (!Started()) {
        return left;
    }
    // Newest first: by the time of the last write.
    std::multimap<QDateTime, QString, std::greater<>> byAge;
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden)) {
        const auto [id, part] = PartOf(name);
        if (part != Part::file || id.isEmpty() || id == id_) {
            continue;
        }
        if (auto lock = RunLock::Take(FileOf(id, lockSuffix), false)) {
            abandoned_.push_back({id, std::move(lock)});
            byAge.emplace(QFileInfo(FileOf(id, fileSuffix)).lastModified(), id);
        }
    }
    for (const auto& [time, id] : byAge) {
        left.push_back({id, ReadWholeFile(FileOf(id, fileSuffix))});
    }
    return left;
}

void RecoveryKeeper::Discard(const QString& id) {
    const auto run = std::find_if(abandoned_.begin(), abandoned_.end(),
                                  [&](const Run& claimed) { return claimed.id == id; });
    if (run != abandoned_.end()) {
        QFile::remove(FileOf(id, fileSuffix));
        run->lock->Remove();
        abandoned_.erase(run);
    }
}

void RecoveryKeeper::ReleaseAbandoned() {
    abandoned_.clear();
}

void RecoveryKeeper::Changed() {
    if (!Started() || timer_.isActive()) {
        return;
    }
    qint64 wait = settleMs;
    if (sinceWrite_.isValid()) {
        wait = std::max(wait, writeIntervalMs - sinceWrite_.elapsed());
    }
    timer_.start(static_cast<int>(wait));
}

void RecoveryKeeper::WriteNow() {
    if (timer_.isActive()) {
        Write();
    }
}

void RecoveryKeeper::Write() {
    timer_.stop();
    if (!Started()) {
        return;
    }
    const std::string text = current_();
    if (written_ == text) {
        return;
    }
    sinceWrite_.start();
    const QString path = Path();
    if (text.empty() ? QFile::remove(path) || !QFile::exists(path) : SaveWholeFile(path, text)) {
        written_ = text;
    } else {
        written_.reset();
        qWarning("The recovery file %s could not be written.", qPrintable(path));
    }
}

void RecoveryKeeper::End() {
    timer_.stop();
    ReleaseAbandoned();
    if (Started()) {
        QFile::remove(Path());
        lock_->Remove();
        lock_.reset();
    }
}

}  // namespace platform
