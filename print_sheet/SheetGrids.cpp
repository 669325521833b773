#include "print_sheet/SheetGrids.h"

namespace pressik {

namespace {

// A grid is 9 places followed by one gap place.
constexpr int gridStride = 10;
constexpr int gridCells = 9;

// Strictly inside one of the grids' pixel spans along one axis: the span of
// grid k runs from its outline at 10 + 280k to 262 + 280k.
bool InsideGridSpan(int v, int grids) {
    for (int k = 0; k < grids; ++k) {
        const int first = sheetMargin + gridStride * placePitch * k;
        if (first < v && v < first + gridCells * placePitch) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<SheetPlace> GridCellAt(int x, int y) {
    if (!InsideGridSpan(x, 2) || !InsideGridSpan(y, 3)) {
        return std::nullopt;
    }
    return SheetPlace{(y - sheetMargin) / placePitch, (x - sheetMargin) / placePitch};
}

SheetPlace GridOrigin(SheetPlace cell) {
    return {cell.row / gridStride * gridStride, cell.col / gridStride * gridStride};
}

SheetPlace GridOriginOf(int grid) {
    return {(grid - 1) / 2 * gridStride, (grid - 1) % 2 * gridStride};
}

puzzle_files::DigitGrid GridDigits(const SheetDigits& digits, int grid) {
    const SheetPlace origin = GridOriginOf(grid);
    puzzle_files::DigitGrid cells{};
    for (int r = 0; r < gridCells; ++r) {
        for (int c = 0; c < gridCells; ++c) {
            cells[r][c] = digits[origin.row + r][origin.col + c];
        }
    }
    return cells;
}

void PutGrid(SheetDigits& digits, SheetPlace origin, const puzzle_files::DigitGrid& givens) {
    for (int r = 0; r < gridCells; ++r) {
        for (int c = 0; c < gridCells; ++c) {
            digits[origin.row + r][origin.col + c] = givens[r][c];
        }
    }
}

}  // namespace pressik
