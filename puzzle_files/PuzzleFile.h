// The "*.kvr" puzzle file as text: line 1 the input mode, then one line
// "digit,filled,given" per cell in column-major order, every line ended by
// CR LF. Pure functions: no Qt, no I/O.
#pragma once

#include <cstdint>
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

}  // namespace puzzle_files
