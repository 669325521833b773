#include "platform/Recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <map>

#include "platform/TextFiles.h"

namespace platform {

namespace {

constexpr const char* fileSuffix = ".recovery";
constexpr const char* lockSuffix = ".lock";
// A change is written no sooner than this after it...
constexpr qint64 settleMs = 200;
// ...and no sooner than this after the last write.
constexpr qint64 writeIntervalMs = 1000;

// A lock of a run: taken only while that run lives. A lock whose process has
// ended is stale and can be taken over; age alone never makes it stale, since
// a run keeps its lock for as long as the program is open.
std::unique_ptr<QLockFile> TryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

// The run id of a file of the folder, or an empty string for a file that no
// run made.
QString RunIdOf(const QString& name) {
    QString id;
    for (const char* suffix : {fileSuffix, lockSuffix}) {
        if (name.endsWith(QLatin1String(suffix))) {
            id = name.chopped(static_cast<qsizetype>(qstrlen(suffix)));
        }
    }
    return QUuid::fromString(id).isNull() ? QString() : id;
}

}  // namespace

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
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lock_ = TryLock(FileOf(id_, lockSuffix));
    // No file yet.
    written_ = std::string();
    return Started();
}

QString RecoveryKeeper::FileOf(const QString& id, const char* suffix) const {
    return folder_ + "/" + id + QLatin1String(suffix);
}

QString RecoveryKeeper::Path() const {
    return Started() ? FileOf(id_, fileSuffix) : QString();
}

std::vector<std::string> RecoveryKeeper::ClaimAbandoned() {
    std::vector<std::string> texts;
    if (!Started()) {
        return texts;
    }
    QStringList ids;
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden)) {
        const QString id = RunIdOf(name);
        if (!id.isEmpty() && id != id_ && !ids.contains(id)) {
            ids << id;
        }
    }
    // Newest first: by the time of the last write.
    std::multimap<QDateTime, QString, std::greater<>> byAge;
    for (const QString& id : ids) {
        if (auto lock = TryLock(FileOf(id, lockSuffix))) {
            abandoned_.push_back({id, std::move(lock)});
            const QFileInfo file(FileOf(id, fileSuffix));
            if (file.exists()) {
                byAge.emplace(file.lastModified(), id);
            }
        }
    }
    for (const auto& [time, id] : byAge) {
        if (auto text = ReadWholeFile(FileOf(id, fileSuffix))) {
            texts.push_back(std::move(*text));
        }
    }
    return texts;
}

void RecoveryKeeper::DropAbandoned() {
    for (Run& run : abandoned_) {
        QFile::remove(FileOf(run.id, fileSuffix));
        run.lock->unlock();
    }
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
    DropAbandoned();
    if (Started()) {
        QFile::remove(Path());
        lock_->unlock();
        lock_.reset();
    }
}

}  // namespace platform
