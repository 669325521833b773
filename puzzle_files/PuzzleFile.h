// The "*.kvr" puzzle file as text: line 1 the input mode, then one line
// "digit,filled,given" per cell in column-major order, every line ended by
// CR LF. Pure functions: no Qt, no I/O.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle_files/DigitGrid.h"

namespace puzzle_files {

// The input modes a file holds, numbered as on the board.
inline constexpr std::uint8_t noMode = 0;
inline constexpr std::uint8_t problemEntry = 1;
inline constexpr std::uint8_t answerEntry = 2;

// What a puzzle file holds: the same as the snapshot.
struct PuzzleData {
    std::uint8_t inputMode = noMode;
    DigitGrid cellDigit{};
    DigitGrid cellFilled{};
    DigitGrid cellGiven{};
    friend bool operator==(const PuzzleData&, const PuzzleData&) = default;
};

// The 82 lines of the file.
std::string WritePuzzleFile(const PuzzleData& puzzle);

// Reads 244 numbers separated by commas or line ends (CR LF, LF or CR); blanks
// around a number are skipped and anything after the 244th is ignored.
// Nothing when the text is not a puzzle file: fewer than 244 numbers, an item
// that is not a decimal number, a mode other than 0 to 2, a digit other than
// 0 to 9 or a flag other than 0 or 1.
std::optional<PuzzleData> ReadPuzzleFile(std::string_view text);

// ReadPuzzleFile for a text that arrives in pieces: the same answer however
// the text is cut, known as soon as the text read so far tells it (at the
// 244th number, or at the first item that is no number), so that the rest
// need not be read.
class PuzzleFileReader {
  public:
    PuzzleFileReader();
    ~PuzzleFileReader();
    PuzzleFileReader(const PuzzleFileReader&) = delete;
    PuzzleFileReader& operator=(const PuzzleFileReader&) = delete;

    // The next piece of the text; nothing more is read once the answer is known.
    void Read(std::string_view piece);
    // The end of the text: the answer is known then.
    void Finish();
    bool Decided() const { return decided_; }
    // The puzzle, once the answer is known and the text is a puzzle file.
    const std::optional<PuzzleData>& Puzzle() const { return puzzle_; }

  private:
    static constexpr int itemCount = 1 + 3 * 81;
    struct State;
    std::unique_ptr<State> state_;
    bool decided_ = false;
    std::optional<PuzzleData> puzzle_;
};

}  // namespace puzzle_files
