// Puzzles written as text for the tests: a line of 81 cells read into givens,
// and the same puzzle as a 9-line grid.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle_files/DigitGrid.h"

namespace test_support {

// The givens of a line of 81 cells, '.' empty.
inline puzzle_files::DigitGrid Grid(const std::string& line) {
    puzzle_files::DigitGrid grid{};
    for (int i = 0; i < 81; ++i) {
        grid[i / 9][i % 9] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
    }
    return grid;
}

// The same puzzle as 9 rows of 9 with a comment and separators, as "*.sdk"
// and "*.ss" files hold it.
inline std::string GridText(const std::string& line) {
    std::string text = "#A sample\r\n";
    for (int r = 0; r < 9; ++r) {
        text += line.substr(r * 9, 3) + "|" + line.substr(r * 9 + 3, 3) + "|" +
                line.substr(r * 9 + 6, 3) + "\r\n";
        if (r == 2 || r == 5) {
            text += "---+---+---\r\n";
        }
    }
    return text;
}

}  // namespace test_support
