#include "platform/TextFiles.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

std::optional<std::string> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool SaveWholeFile(const QString& path, std::string_view text) {
    QSaveFile file(path);
    const auto size = static_cast<qint64>(text.size());
    // write() only fills Qt's buffer, and commit() renames the file into place
    // even when writing that buffer out failed (a full disk, a file-size
    // limit), which would leave a short or empty file. So the buffer is
    // flushed and checked first, and the error state is checked after commit.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size &&
                         file.flush() && file.error() == QFileDevice::NoError;
    if (written && file.commit() && file.error() == QFileDevice::NoError) {
        return true;
    }
    file.cancelWriting();
    return false;
}

}  // namespace platform
