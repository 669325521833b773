#include "platform/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "puzzle_files/PuzzleText.h"

namespace platform {

namespace {

constexpr std::size_t pieceBytes = 64 * 1024;

// A regular file open for reading, closed with the object.
class RegularFile {
  public:
    // The file is looked at before it is opened, so that a named pipe or a
    // device is never opened, and once more after, in case another file took
    // its name in between; opening does not wait either way.
    explicit RegularFile(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        struct stat status {};
        if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return;
        }
        fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        size_ = static_cast<std::uint64_t>(status.st_size);
    }
    ~RegularFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The size when it was opened.
    std::uint64_t Size() const { return size_; }

    // The next piece of at most pieceBytes into piece, empty at the end;
    // false when reading fails.
    bool ReadPiece(std::string& piece) {
        piece.resize(pieceBytes);
        for (;;) {
            const ssize_t count = ::read(fd_, piece.data(), piece.size());
            if (count >= 0) {
                piece.resize(static_cast<std::size_t>(count));
                return true;
            }
            if (errno != EINTR) {
                return false;
            }
        }
    }

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const QString& path) {
    RegularFile file(path);
    if (!file.IsOpen() || file.Size() > maxReadBytes) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(file.Size());
    std::string piece;
    do {
        if (!file.ReadPiece(piece)) {
            return std::nullopt;
        }
        text += piece;
        // A file that grew while it was read.
        if (text.size() > maxReadBytes) {
            return std::nullopt;
        }
    } while (!piece.empty());
    return text;
}

std::optional<puzzle_files::PuzzleData> ReadPuzzleFromFile(
    const QString& path, std::optional<puzzle_files::CandidateGrid>* candidates) {
    RegularFile file(path);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    puzzle_files::PuzzleFileOrTextReader reader;
    std::string piece;
    for (std::size_t read = 0; !reader.Decided(); read += piece.size()) {
        if (read >= maxReadBytes || !file.ReadPiece(piece)) {
            return std::nullopt;
        }
        if (piece.empty()) {
            reader.Finish();
        } else {
            reader.Read(piece);
        }
    }
    if (candidates != nullptr) {
        *candidates = reader.Candidates();
    }
    return reader.Puzzle();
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
