/*
 * Builds the candidate state the strategies read from a board, and checks it for plain
 * contradictions. GridFromBoard first gathers each unit's placed digits. It then gives each empty
 * cell the digits that none of its units holds and the cube does not exclude, and fills digitCells
 * from that same mask.
 */
#include "strategies/StrategyGrid.h"

namespace marvik::strategies {

// Sets bit PositionIn(unit, cell) for each candidate cell of d; candidates at positions 0 and 4
// give 0b10001.
std::uint16_t StrategyGrid::PlacesIn(int unit, int d) const {
    std::uint16_t places = 0;
    for (const int cell : CellsIn(unit, d)) {
        places = static_cast<std::uint16_t>(places | 1u << PositionIn(unit, cell));
    }
    return places;
}

StrategyGrid GridFromBoard(const Board& board) {
    StrategyGrid grid;
    // Each unit's placed digits must all be known before any cell's candidates are computed, so
    // the cells are walked twice.
    std::array<std::uint16_t, 27> placed{};
    for (int cell = 0; cell < 81; ++cell) {
        const int d = board.cellDigit[RowOf(cell)][ColumnOf(cell)];
        if (d >= 1 && d <= 9) {
            grid.digits[cell] = static_cast<std::uint8_t>(d);
            for (const int unit : UnitsOf(cell)) {
                placed[unit] = static_cast<std::uint16_t>(placed[unit] | DigitMask(d));
            }
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.digits[cell] != 0) {
            continue;
        }
        grid.emptyCells.Add(cell);
        // Starts from all nine digits (bits 0 to 8).
        unsigned left = 0x1FF;
        for (const int unit : UnitsOf(cell)) {
            left &= ~static_cast<unsigned>(placed[unit]);
        }
        for (int d = 1; d <= 9; ++d) {
            if (board.excluded[d - 1][RowOf(cell)][ColumnOf(cell)] != 0) {
                left &= ~static_cast<unsigned>(DigitMask(d));
            }
        }
        grid.candidates[cell] = static_cast<std::uint16_t>(left);
        // Clears the lowest set bit each pass, so the cell joins one digitCells set per candidate.
        for (unsigned rest = left; rest != 0; rest &= rest - 1) {
            grid.digitCells[FirstDigit(rest) - 1].Add(cell);
        }
    }
    return grid;
}

bool HasNoVisibleContradiction(const StrategyGrid& grid) {
    for (const int cell : grid.emptyCells) {
        if (grid.candidates[cell] == 0) {
            return false;
        }
    }
    for (int unit = 0; unit < unitCount; ++unit) {
        unsigned placed = 0;
        for (int pos = 0; pos < 9; ++pos) {
            const int d = grid.digits[UnitCell(unit, pos)];
            if (d == 0) {
                continue;
            }
            if ((placed & DigitMask(d)) != 0) {
                return false;
            }
            placed |= DigitMask(d);
        }
        // A digit missing from the unit that has no candidate cell there leaves the unit
        // unfillable.
        for (int d = 1; d <= 9; ++d) {
            if ((placed & DigitMask(d)) == 0 && grid.CellsIn(unit, d).Empty()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace marvik::strategies
