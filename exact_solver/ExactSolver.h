// The exact solver: counts the ways to fill a 9x9 grid so that every row,
// column and box holds each digit once, up to a limit, and gives a solution.
// Shared by both programs and the command-line tool. No Qt, no I/O, no
// allocation, no recursion: a search keeps at most 81 saved states in a table
// of fixed size, whatever the grid; a count takes some 40 KB of stack.
//
// Each digit's possible cells are kept as three 27-bit sets, one per band of
// three rows; placing a digit clears its 20 peers with three masks. Between
// guesses the search fills naked singles (a cell with one digit left) and
// hidden singles (a digit with one cell left in a row, column or box) and
// rules out what box and line reduction does, band by band and stack by
// stack, until nothing changes. It guesses on a cell with two digits left,
// else on the fewest options of a cell's digits or a digit's cells in a unit.
// When the count is to two or less and the search is long, a second search
// that tries the options in the opposite order takes turns with it, so that
// one wrong turn near the start does not keep the count waiting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "puzzle_files/DigitGrid.h"

namespace exact_solver {

// 81 cells row by row from the top left: 0 for an empty cell, 1 to 9 for a
// digit. Any other value is a cell that no digit can fill.
using Grid = std::array<std::uint8_t, 81>;

// Per cell (row-major) the digits ruled out: bit d - 1 for digit d, as the
// Board's excludedMask holds them. Bits above the ninth are ignored.
using RuledOut = std::array<std::uint16_t, 81>;

inline constexpr int defaultLimit = 2;

struct Solutions {
    // Solutions found: 0 up to the limit, where the limit means "that many or
    // more". With a limit of 2: none, exactly one, or two or more.
    int count = 0;
    // A solution, the same each time for the same question; all 0 when there
    // is none. With a limit of 2 or more and a count of 1 it is the one
    // solution.
    Grid first{};
};

// Counts the solutions of the grid up to limit (1 at least). Givens that
// clash (a digit twice in a row, column or box) leave none.
Solutions CountSolutions(const Grid& grid, int limit = defaultLimit);

// The solutions that keep to the candidates left: every empty cell of the
// grid takes a digit that ruledOut leaves it. The masks of filled cells are
// not read, so the Board's masks (all nine bits set on a filled cell) can be
// passed as they are.
Solutions CountSolutions(const Grid& grid, const RuledOut& ruledOut, int limit = defaultLimit);

// The one solution of the grid; nothing when it has none or more than one.
std::optional<Grid> UniqueSolution(const Grid& grid);

// ---- The project's 9x9 tables ----

// puzzle_files::DigitGrid, which is also the type of the Board's cellDigit
// table, indexed [row][col].
Grid ToGrid(const puzzle_files::DigitGrid& digits);
puzzle_files::DigitGrid ToDigitGrid(const Grid& grid);

// The Board's excludedMask table (marvik::MaskGrid), indexed [row][col].
RuledOut ToRuledOut(const std::array<std::array<std::int16_t, 9>, 9>& masks);

inline Solutions CountSolutions(const puzzle_files::DigitGrid& digits, int limit = defaultLimit) {
    return CountSolutions(ToGrid(digits), limit);
}

}  // namespace exact_solver
