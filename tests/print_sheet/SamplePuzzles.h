// Real puzzles for the tests of puzzles put into the sheet, as lines of 81
// cells and as 9-line grids.
#pragma once

#include <string>

#include "tests/support/PuzzleLines.h"

namespace pressik::sheet_test {

inline const std::string firstPuzzle =
    "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.";
inline const std::string secondPuzzle =
    ".6...83...84.31...3....7.......649...7.9.....42.....8.9.......7.4.876.9.8.......6";
inline const std::string thirdPuzzle =
    "..3.7.24....14..7...........5..3...86.......7..268.....2...4........5..6.6.8..51.";

using test_support::Grid;
using test_support::GridText;

}  // namespace pressik::sheet_test
