// Box geometry shared by the searches: box starts, box positions, segments,
// outside lines and the diagonal cell pairs of a box.
#pragma once

#include <array>
#include <cstdint>

namespace marvik {

struct Cell {
    std::uint8_t row;
    std::uint8_t col;
    friend constexpr bool operator==(Cell, Cell) = default;
};

constexpr Cell cellAt(int row, int col) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
}

// For each index 0..8, the other two indices of its band (or stack):
// 0 -> 1, 2; 1 -> 0, 2; ... 8 -> 6, 7.
inline constexpr auto otherTwoInBlock = [] {
    std::array<std::array<std::uint8_t, 2>, 9> table{};
    for (int i = 0; i < 9; ++i) {
        const int start = i - i % 3;
        int k = 0;
        for (int j = start; j < start + 3; ++j) {
            if (j != i) {
                table[i][k++] = static_cast<std::uint8_t>(j);
            }
        }
    }
    return table;
}();

// Rows and columns as one kind of line, so that a search over lines is written
// once for both.
enum class LineKind { Row, Column };

// Position pos (0..8) along row or column `line`.
constexpr Cell lineCell(LineKind kind, int line, int pos) {
    const auto l = static_cast<std::uint8_t>(line);
    const auto p = static_cast<std::uint8_t>(pos);
    return kind == LineKind::Row ? Cell{l, p} : Cell{p, l};
}

// The start (R0 or C0) of the band or stack that holds row or column i.
constexpr int blockStart(int i) {
    return i - i % 3;
}

// A box, named by its band start R0 and stack start C0 (each 0, 3 or 6).
struct Box {
    std::uint8_t R0;
    std::uint8_t C0;
    friend constexpr bool operator==(Box, Box) = default;
};

// The nine boxes in reading order: band 0 left to right, then band 1, band 2.
inline constexpr std::array<Box, 9> boxesInReadingOrder{Box{0, 0}, Box{0, 3}, Box{0, 6},
                                                        Box{3, 0}, Box{3, 3}, Box{3, 6},
                                                        Box{6, 0}, Box{6, 3}, Box{6, 6}};

// Box position n = 0..8 of a box: (R0 + n div 3, C0 + n mod 3).
constexpr Cell boxCell(Box box, int n) {
    return {static_cast<std::uint8_t>(box.R0 + n / 3), static_cast<std::uint8_t>(box.C0 + n % 3)};
}

constexpr Box boxOf(int row, int col) {
    return {static_cast<std::uint8_t>(blockStart(row)), static_cast<std::uint8_t>(blockStart(col))};
}

// The three cells of row R0 + s inside the box, left to right.
constexpr std::array<Cell, 3> rowSegment(Box box, int s) {
    return {boxCell(box, 3 * s), boxCell(box, 3 * s + 1), boxCell(box, 3 * s + 2)};
}

// The three cells of column C0 + s inside the box, top to bottom.
constexpr std::array<Cell, 3> columnSegment(Box box, int s) {
    return {boxCell(box, s), boxCell(box, s + 3), boxCell(box, s + 6)};
}

// The row segment (kind Row) or column segment (kind Column) s of the box.
constexpr std::array<Cell, 3> lineSegment(LineKind kind, Box box, int s) {
    return kind == LineKind::Row ? rowSegment(box, s) : columnSegment(box, s);
}

// The six rows (or columns) outside the band (or stack) that starts at start,
// ascending.
constexpr std::array<std::uint8_t, 6> outsideLines(int start) {
    std::array<std::uint8_t, 6> lines{};
    int k = 0;
    for (int i = 0; i < 9; ++i) {
        if (blockStart(i) != start) {
            lines[k++] = static_cast<std::uint8_t>(i);
        }
    }
    return lines;
}
constexpr std::array<std::uint8_t, 6> outsideRows(Box box) {
    return outsideLines(box.R0);
}
constexpr std::array<std::uint8_t, 6> outsideColumns(Box box) {
    return outsideLines(box.C0);
}

// Two box positions of one box, first before second.
struct PositionPair {
    std::uint8_t first;
    std::uint8_t second;
    friend constexpr bool operator==(PositionPair, PositionPair) = default;
};

// The 18 pairs of box positions that share neither row nor column, in
// lexicographic order of their positions.
inline constexpr auto diagonalCellPairs = [] {
    std::array<PositionPair, 18> pairs{};
    int k = 0;
    for (int m = 0; m < 9; ++m) {
        for (int n = m + 1; n < 9; ++n) {
            if (m / 3 != n / 3 && m % 3 != n % 3) {
                pairs[k++] = {static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(n)};
            }
        }
    }
    return pairs;
}();

}  // namespace marvik
