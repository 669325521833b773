// Reading the puzzles of one input of marvik-solve (a file, or standard input
// for "-") piece by piece, so that an input of any size needs little memory.
// A puzzle file ("*.kvr") is told by its content; anything else is puzzle
// text. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_files/DigitGrid.h"
#include "puzzle_files/PuzzleText.h"

namespace marvik::solve_cli {

// One puzzle as read, good or refused.
struct InputPuzzle {
    int line = 0;                      // where the puzzle starts (1 for a puzzle file)
    puzzle_files::DigitGrid givens{};  // 0 for an empty cell
    std::string reason;                // the reader's refusal, empty when read
    bool puzzleFile = false;           // read from a "*.kvr" puzzle file
    // The candidates the text wrote (a pencil-mark grid or a candidate line).
    std::optional<puzzle_files::CandidateGrid> candidates;
    // The text is a puzzle but for its givens, which clash (TextPuzzle).
    bool givensClash = false;
};

// The line of a "*.kvr" puzzle file that holds cell (row, col): the mode is
// line 1 and the cells follow column by column.
inline int PuzzleFileLine(int row, int col) {
    return 2 + 9 * col + row;
}

class InputReader {
  public:
    // How much a puzzle file may hold before its puzzle: a puzzle file is
    // told by what the puzzle-file reader makes of the first this many bytes
    // (cut after their last line end when the input is longer).
    static constexpr std::size_t sniffBytes = 64 * 1024;

    InputReader() = default;
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Opens the input; "-" is standard input. False, with why, when it
    // cannot be opened.
    bool Open(const std::string& name, std::string& error);

    // Appends the next puzzles to out (none at times). False once the input
    // is done (what its last piece completed is appended all the same), with
    // error set when reading failed.
    bool Next(std::vector<InputPuzzle>& out, std::string& error);

    // Bytes read so far and the input's size (0 when unknown, as for a pipe).
    std::uint64_t BytesRead() const { return bytesRead_; }
    std::uint64_t Size() const { return size_; }

  private:
    // Reads up to size bytes into buffer; false on a read error.
    bool ReadSome(std::string& buffer, std::size_t size, bool& end, std::string& error);
    void TakePuzzles(std::vector<puzzle_files::TextPuzzle>& read, std::vector<InputPuzzle>& out);

    int fd_ = -1;
    bool ownFd_ = false;
    bool started_ = false;
    bool done_ = false;
    std::uint64_t bytesRead_ = 0;
    std::uint64_t size_ = 0;
    puzzle_files::PuzzleListReader text_;
    std::string buffer_;
    std::vector<puzzle_files::TextPuzzle> read_;
};

}  // namespace marvik::solve_cli
