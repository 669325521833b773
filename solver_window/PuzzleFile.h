// The "*.kvr" puzzle file as text: line 1 the input mode, then one line
// "digit,filled,given" per cell in column-major order, every line ended by
// CR LF. Pure functions: no Qt, no I/O.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/Board.h"

namespace marvik {

// What a puzzle file holds: the same as the snapshot.
struct PuzzleData {
    std::uint8_t inputMode = noMode;
    ByteGrid cellDigit{};
    ByteGrid cellFilled{};
    ByteGrid cellGiven{};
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

}  // namespace marvik
