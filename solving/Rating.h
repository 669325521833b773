// How hard a puzzle is by marvik's own buttons: its level is the first of
// five growing sets of buttons whose rounds (as marvik-solve presses them,
// the buttons outside the set left out) finish it, or 6 when it has one
// solution and none of them does. A puzzle without exactly one solution has
// no level. No Qt.
#pragma once

#include <array>
#include <string_view>

#include "board/Board.h"
#include "puzzle_files/DigitGrid.h"
#include "solving/ButtonSet.h"

namespace marvik {

inline constexpr int lowestLevel = 1;
inline constexpr int highestLevel = 6;
// The highest level that some set of buttons finishes.
inline constexpr int highestButtonLevel = 5;

struct Level {
    int number;             // 1 to 6
    std::string_view name;  // short Japanese name, as menus and results show it
    // The buttons pressed for this level: those of the level before and its
    // own. Level 6 adds none; its puzzles are those the buttons of 5 leave.
    ButtonSet buttons;
};

// Levels 1 to 6 in order: levels[n - 1] is level n.
extern const std::array<Level, 6> levels;

// The name of level 1 to 6; empty for any other number.
std::string_view LevelName(int level);

struct Rating {
    // Solutions of the givens by the exact solver: 0, 1, or 2 for two or more.
    int solutions = 0;
    // 1 to 6 when the givens have exactly one solution; 0 (no level) else.
    int level = 0;

    bool HasLevel() const { return level != 0; }
};

// The level of the givens (0 or 1 to 9 a cell; other values are no given).
Rating RatePuzzle(const puzzle_files::DigitGrid& givens);

// The level of a board as the rounds start from it: its digits (givens, no
// clash among them) and the candidates its cube leaves, such as candidates
// written with the puzzle and ruled out by hand. Its solutions are those
// that keep to those candidates; its level is by the buttons pressed from
// that board. For a board of givens alone it is RatePuzzle's.
Rating RateBoard(const Board& board);

// The board as marvik-solve leaves it before its first press: the givens
// entered as givens on a cleared board, answer entry chosen. The givens must
// not clash.
Board BoardFromGivens(const puzzle_files::DigitGrid& givens);

// The rounds of the buttons of level 1 to 5 finish the givens, pressed from
// the start. The exact solver is not asked: with several solutions the
// buttons finish nothing.
bool LevelFinishes(const puzzle_files::DigitGrid& givens, int level);

// The level by the buttons alone, for givens known to have one solution: the
// first level 1 to 5 whose buttons finish them, else 6. Each level carries on
// from the board the level before left, which ends as pressing its buttons
// from the start would (the solving tests compare the two). With a highest
// level below 5 the levels above it are not tried: highest + 1 then stands
// for any level above highest.
int ButtonLevel(const puzzle_files::DigitGrid& givens, int highest = highestButtonLevel);

}  // namespace marvik
