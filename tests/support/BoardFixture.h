// Compact ways to set up and read back a Board in tests.
#pragma once

#include <string>
#include <string_view>

#include "board/Board.h"

namespace marvik::testing {

// A board from 81 digits in row-major order ('.' or '0' for an empty cell;
// white space is ignored). Digits are placed as filled cells; with given =
// true they are givens too. Nothing else is set.
Board BoardFromDigits(std::string_view digits, bool given = false);

// Sets the candidates of all 81 cells, row-major, from white-space separated
// tokens: the candidate digits ("48"), "." for all nine, "-" for none. The
// cube and the masks are set as a refresh would leave them.
void SetCandidates(Board& board, std::string_view cells);

// Sets the candidates of one cell in the cube only; the masks stay.
void SetCellCandidates(Board& board, int r, int c, std::string_view digits);

// The candidates of a cell on the live cube, ascending ("" for none).
std::string Candidates(const Board& board, int r, int c);

// The candidates of a cell according to its mask, ascending.
std::string MaskCandidates(const Board& board, int r, int c);

// All 81 cells in the token form of SetCandidates, one row per line, "-" for
// none and "." for all nine.
std::string CandidateGrid(const Board& board);

}  // namespace marvik::testing
