// The 9x9 table of bytes that the puzzle files read and write, indexed
// [row][col] from the top left.
#pragma once

#include <array>
#include <cstdint>

namespace puzzle_files {

using DigitGrid = std::array<std::array<std::uint8_t, 9>, 9>;

}  // namespace puzzle_files
