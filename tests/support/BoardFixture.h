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

// All 81 cells in the token form of SetCandidates, one row per line, "-" for
// none and "." for all nine.
std::string CandidateGrid(const Board& board);

// ---- Candidate states written as entries ----
//
// A state is a list of entries, separated by white space, applied in order to
// a board on which every digit is a candidate in every cell:
//   r4c1=2369   the cells hold exactly these candidates ("." all nine, "-" none)
//   r0c26-48    these digits are ruled out of the cells
//   r7c5+12     these digits are candidates again
// The cells are named by rows and columns: "r4c1" is one cell, "r0c26" two
// cells of row 0, "r012c345" the top-middle box, "r4" all of row 4 and "c3"
// all of column 3. Entries before a "|" set the cube and the masks, as a
// refresh would leave them; entries after it change the cube only, so the
// masks lag behind it as during a technique press.
Board BoardFromCandidates(std::string_view state);

// The place of one cell in entries: "r4c1".
std::string CellPlace(int r, int c);

// Applies entries (without "|") to the cube only.
void ApplyCandidates(Board& board, std::string_view entries);

// The same entries with rows and columns exchanged.
std::string TransposedCandidates(std::string_view entries);

// One digit's slice of the cube as a picture, row by row: '.' where d is a
// candidate, 'x' where it is ruled out; white space is ignored, rows left out
// at the bottom hold d everywhere. Returns the picture as entries.
std::string DigitLayer(int d, std::string_view picture);

// How the cube went from `from` to `to`, as entries: one "-" entry per cell
// that lost digits and one "+" entry per cell that got digits back,
// row-major; "" when nothing changed.
std::string CandidateChanges(const Board& from, const Board& to);
// The same for the masks.
std::string MaskChanges(const Board& from, const Board& to);

}  // namespace marvik::testing
