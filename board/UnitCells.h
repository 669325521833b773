// The nine cells of a row, a column or a box as one list, so that a search
// over lines is written once for rows and columns alike.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/Geometry.h"

namespace marvik {

using UnitCells = std::array<Cell, 9>;

// The cells of row or column index, by position 0..8 along the line.
constexpr UnitCells MakeLineCells(LineKind kind, int index) {
    UnitCells cells{};
    for (int k = 0; k < 9; ++k) {
        cells[k] = lineCell(kind, index, k);
    }
    return cells;
}

template <LineKind kind>
inline constexpr std::array<UnitCells, 9> allLineCells{
    MakeLineCells(kind, 0), MakeLineCells(kind, 1), MakeLineCells(kind, 2),
    MakeLineCells(kind, 3), MakeLineCells(kind, 4), MakeLineCells(kind, 5),
    MakeLineCells(kind, 6), MakeLineCells(kind, 7), MakeLineCells(kind, 8)};

constexpr const UnitCells& lineCells(LineKind kind, int index) {
    return kind == LineKind::Row ? allLineCells<LineKind::Row>[index]
                                 : allLineCells<LineKind::Column>[index];
}

// The cells of a box by box position 0..8 (row-major).
constexpr UnitCells boxCells(Box box) {
    UnitCells cells{};
    for (int n = 0; n < 9; ++n) {
        cells[n] = boxCell(box, n);
    }
    return cells;
}

// The cells of the nine boxes in reading order.
inline constexpr std::array<UnitCells, 9> allBoxCells = [] {
    std::array<UnitCells, 9> units{};
    for (int b = 0; b < 9; ++b) {
        units[b] = boxCells(boxesInReadingOrder[b]);
    }
    return units;
}();

// Ruled-out count of digit d over the cells, on the live cube: 7 means d is a
// candidate in exactly two of them.
inline int ruledOutCount(const Board& board, int d, const UnitCells& cells) {
    int count = 0;
    for (const Cell cell : cells) {
        count += board.excluded[d - 1][cell.row][cell.col];
    }
    return count;
}

// The mask of the last refresh of a cell.
inline std::int16_t maskOf(const Board& board, Cell cell) {
    return board.excludedMask[cell.row][cell.col];
}

}  // namespace marvik
