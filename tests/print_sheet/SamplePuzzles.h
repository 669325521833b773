// Real puzzles for the tests of puzzles put into the sheet, as lines of 81
// cells and as 9-line grids.
#pragma once

#include <string>

#include "puzzle_files/DigitGrid.h"

namespace pressik::sheet_test {

inline const std::string firstPuzzle =
    "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.";
inline const std::string secondPuzzle =
    ".6...83...84.31...3....7.......649...7.9.....42.....8.9.......7.4.876.9.8.......6";
inline const std::string thirdPuzzle =
    "..3.7.24....14..7...........5..3...86.......7..268.....2...4........5..6.6.8..51.";

// The givens of a line of 81 cells, '.' empty.
inline puzzle_files::DigitGrid Grid(const std::string& line) {
    puzzle_files::DigitGrid grid{};
    for (int i = 0; i < 81; ++i) {
        grid[i / 9][i % 9] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
    }
    return grid;
}

// The same puzzle as 9 rows of 9 with a comment and separators, as "*.sdk"
// files hold it.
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

}  // namespace pressik::sheet_test
