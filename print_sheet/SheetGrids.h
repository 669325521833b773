// The six grids of the sheet as places of sheetDigits, and puzzles put into
// them. Plain C++: the window only turns its events into sheet pixels.
#pragma once

#include <optional>

#include "print_sheet/SheetFile.h"
#include "puzzle_files/DigitGrid.h"

namespace pressik {

// Cell places stand every placePitch sheet pixels, the first sheetMargin
// pixels from the sheet's top and left edges.
constexpr int placePitch = 28;
constexpr int sheetMargin = 10;

// A cell place of sheetDigits: row 0..28, column 0..18.
struct SheetPlace {
    int row = 0;
    int col = 0;
    friend bool operator==(const SheetPlace&, const SheetPlace&) = default;
};

// The six grids, numbered 1 to 6 row by row, two to a row.
inline constexpr int sheetGrids = 6;

// The top-left place of grid 1 to 6: rows 0, 10 or 20 and columns 0 or 10.
SheetPlace GridOriginOf(int grid);

// The 81 places of grid 1 to 6 as digits holds them.
puzzle_files::DigitGrid GridDigits(const SheetDigits& digits, int grid);

// The grid cell that sheet pixel (x, y) lies strictly inside: 10 < x < 262 or
// 290 < x < 542, and 10 < y < 262, 290 < y < 542 or 570 < y < 822. A pixel on
// an inner grid line belongs to the cell right of or below it. Nothing for a
// pixel on a grid's left or top outline, in a gap between grids or in the
// margin.
std::optional<SheetPlace> GridCellAt(int x, int y);

// The top-left place of the grid that holds a grid cell place: rows 0, 10 or
// 20 and columns 0 or 10.
SheetPlace GridOrigin(SheetPlace cell);

// Writes the 81 givens (0 for an empty cell) into the grid whose top-left
// place is origin; the gaps and the other grids keep what they hold.
void PutGrid(SheetDigits& digits, SheetPlace origin, const puzzle_files::DigitGrid& givens);

}  // namespace pressik
