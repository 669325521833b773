/*
 * Reads one marvik-solve input in pieces through a POSIX file descriptor and turns it into
 * InputPuzzle values. Open sets the descriptor and, for a regular file, its size. Each Next call
 * reads a piece into buffer_: sniffBytes on the first call, pieceBytes after that. Only the first
 * piece is tried as a puzzle file, and a match ends the input with that one puzzle. Otherwise
 * every piece goes to the PuzzleListReader, which keeps a partial line across calls; Finish
 * completes it at end of input, and TakePuzzles moves the finished puzzles out.
 */
#include "solve_cli/PuzzleInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"

namespace marvik::solve_cli {

namespace {

// Pieces of text read at a time after the first: some eight hundred
// one-line puzzles.
constexpr std::size_t pieceBytes = 64 * 1024;

// The puzzle of a "*.kvr" puzzle file: its cells with the given flag.
InputPuzzle PuzzleOfFile(const puzzle_files::PuzzleData& file) {
    InputPuzzle puzzle;
    puzzle.line = 1;
    puzzle.puzzleFile = true;
    puzzle.givens = puzzle_files::GivensOf(file);
    return puzzle;
}

}  // namespace

InputReader::~InputReader() {
    // Standard input is left open; only a descriptor this reader opened itself is closed.
    if (ownFd_ && fd_ >= 0) {
        ::close(fd_);
    }
}

bool InputReader::Open(const std::string& name, std::string& error) {
    if (name == "-") {
        fd_ = STDIN_FILENO;
    } else {
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            error = std::strerror(errno);
            return false;
        }
        ownFd_ = true;
    }
    // A failing fstat is passed over: the size stays 0 (unknown) and reading goes on.
    struct stat status {};
    if (::fstat(fd_, &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            error = std::strerror(EISDIR);
            return false;
        }
        if (S_ISREG(status.st_mode)) {
            size_ = static_cast<std::uint64_t>(status.st_size);
        }
    }
    return true;
}

bool InputReader::ReadSome(std::string& buffer, std::size_t size, bool& end, std::string& error) {
    const std::size_t start = buffer.size();
    // The buffer grows by size first and is cut back to what was read, so bytes already in it are
    // kept.
    buffer.resize(start + size);
    std::size_t filled = start;
    end = false;
    while (filled < buffer.size()) {
        const ssize_t count = ::read(fd_, buffer.data() + filled, buffer.size() - filled);
        // An interrupted read is simply retried.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = std::strerror(errno);
            buffer.resize(filled);
            return false;
        }
        // A zero-byte read marks end of input; a short nonzero read keeps the loop going until the
        // piece is full.
        if (count == 0) {
            end = true;
            break;
        }
        filled += static_cast<std::size_t>(count);
        bytesRead_ += static_cast<std::uint64_t>(count);
    }
    buffer.resize(filled);
    return true;
}

void InputReader::TakePuzzles(std::vector<puzzle_files::TextPuzzle>& read,
                              std::vector<InputPuzzle>& out) {
    for (puzzle_files::TextPuzzle& puzzle : read) {
        out.push_back({puzzle.line, puzzle.givens, std::move(puzzle.reason), false,
                       puzzle.candidates, puzzle.givensClash});
    }
    read.clear();
}

bool InputReader::Next(std::vector<InputPuzzle>& out, std::string& error) {
    if (done_) {
        return false;
    }
    bool end = false;
    buffer_.clear();
    if (!ReadSome(buffer_, started_ ? pieceBytes : sniffBytes, end, error)) {
        done_ = true;
        return false;
    }
    if (!started_) {
        started_ = true;
        // A longer input is cut after its last whole line, so that a number
        // cut at the end of the piece is not read as a shorter one.
        std::string_view start = buffer_;
        if (!end) {
            const std::size_t lineEnd = start.find_last_of("\r\n");
            start = start.substr(0, lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
        }
        // Only this first piece is tried as a puzzle file. If that fails, the whole buffer is
        // parsed as text, bytes past the cut included, and so is every later piece.
        if (const auto file = puzzle_files::ReadPuzzleFile(start)) {
            out.push_back(PuzzleOfFile(*file));
            done_ = true;
            return false;
        }
    }
    text_.Read(buffer_, read_);
    if (end) {
        text_.Finish(read_);
        done_ = true;
    }
    TakePuzzles(read_, out);
    // True while more input may follow, so a caller loops until false.
    return !done_;
}

}  // namespace marvik::solve_cli
