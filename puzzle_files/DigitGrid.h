// The 9x9 tables of the puzzle files, indexed [row][col] from the top left:
// a byte a cell, and a set of digits a cell.
#pragma once

#include <array>
#include <cstdint>

namespace puzzle_files {

using DigitGrid = std::array<std::array<std::uint8_t, 9>, 9>;

// Candidates a cell: bit d - 1 is set when digit d is one.
using CandidateGrid = std::array<std::array<std::uint16_t, 9>, 9>;

}  // namespace puzzle_files
