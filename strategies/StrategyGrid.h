// The candidate state the strategies reason from, taken from a Board as a
// refresh leaves it: each empty cell's candidates, each digit's candidate
// cells, and each unit's places of each digit. No Qt.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "strategies/CellSet.h"

namespace marvik::strategies {

struct StrategyGrid {
    // The digit in each cell (given or answered), 0 for an empty cell.
    std::array<std::uint8_t, 81> digits{};
    // The candidates of each empty cell (bit d - 1 for digit d); 0 for a
    // filled cell.
    std::array<std::uint16_t, 81> candidates{};
    // The cells where each digit is a candidate, indexed d - 1.
    std::array<CellSet, 9> digitCells{};
    CellSet emptyCells;

    bool HasCandidate(int cell, int d) const { return (candidates[cell] & DigitMask(d)) != 0; }
    // The places (positions 0..8 as bits) of digit d in a unit.
    std::uint16_t PlacesIn(int unit, int d) const;
    // The cells of digit d in a unit.
    CellSet CellsIn(int unit, int d) const { return digitCells[d - 1] & unitCells[unit]; }
};

// The grid of a board: the digits of cellDigit, and for each empty cell the
// digits the cube leaves that no digit placed in its row, column or box
// rules out (what RefreshCandidates would leave). The board is not changed.
StrategyGrid GridFromBoard(const Board& board);

// No digit stands twice in a unit, every empty cell has a candidate, and
// every digit not placed in a unit has a place left in it. A grid without
// this has no solution; no strategy is looked for on it.
bool HasNoVisibleContradiction(const StrategyGrid& grid);

}  // namespace marvik::strategies
