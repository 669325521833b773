// The sheet as the window keeps it, without Qt: its digits (sheetDigits), the
// rules of entry (which sheet pixel lands in which grid cell, the popup's
// place, a digit written, a puzzle put into a grid, the whole sheet shown or
// cleared) and a revision that changes with every change of the digits. Each
// operation says which places it wrote, so that whoever draws the sheet draws
// just those. The digit strip's tile geometry is here too.
#pragma once

#include <cstdint>

#include "print_sheet/SheetFile.h"
#include "print_sheet/SheetGrids.h"
#include "puzzle_files/DigitGrid.h"

namespace pressik {

// A pixel of the sheet, counted from its top-left corner: x to the right, y
// down.
struct SheetPixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const SheetPixel&, const SheetPixel&) = default;
};

// The digit strip's tiles are tileBlock pixels square, one every 28 pixels
// down. StripY: the strip's row of the tile for value, the digit's (1 to 9)
// or the blank tile (0). TilePixel: where a place's tile goes on the sheet.
inline constexpr int tileBlock = 24;
int StripY(std::uint8_t value);
SheetPixel TilePixel(SheetPlace place);

// What an operation wrote, for whoever draws the sheet.
struct SheetChange {
    enum class Kind {
        // Nothing was written.
        Nothing,
        // The block of rows x cols places from first (one cell, or the 81 of
        // a grid): each is drawn with its tile, the blank tile for 0.
        Places,
        // Every place anew: the empty sheet with the tile of every digit.
        WholeSheet,
    };
    Kind kind = Kind::Nothing;
    SheetPlace first{};
    int rows = 0;
    int cols = 0;
    friend bool operator==(const SheetChange&, const SheetChange&) = default;
};

class Sheet {
  public:
    const SheetDigits& sheetDigits() const { return sheetDigits_; }
    bool IsEmpty() const { return sheetDigits_ == SheetDigits{}; }
    // Counts the changes of the digits: a write that leaves them as they were
    // keeps it, so the sheet changed since an earlier revision exactly when
    // the two differ.
    std::uint64_t revision() const { return revision_; }

    // A right press at pixel opened the digit popup there: its choice goes to
    // the grid cell under that pixel.
    void PlacePopup(SheetPixel pixel) { popupPixel_ = pixel; }
    SheetPixel popupPixel() const { return popupPixel_; }

    // Writes value (1 to 9, or 0 for an empty cell) into the grid cell under
    // pixel; a pixel outside the grids writes nothing.
    SheetChange WriteDigitAt(SheetPixel pixel, std::uint8_t value);
    // The popup's choice: WriteDigitAt the popup's pixel.
    SheetChange WriteDigitAtPopup(std::uint8_t value);
    // Fills the grid that holds the grid cell place with givens (0 for an
    // empty cell): all 81 of its places are written.
    SheetChange PutPuzzle(SheetPlace cell, const puzzle_files::DigitGrid& givens);
    // The whole sheet replaced by digits, as opening a sheet file does.
    SheetChange ReplaceSheet(const SheetDigits& digits);
    // The empty sheet.
    SheetChange ClearSheet();

  private:
    // Takes digits, counting a change when they differ.
    void Take(const SheetDigits& digits);

    SheetDigits sheetDigits_{};
    SheetPixel popupPixel_{};
    std::uint64_t revision_ = 0;
};

}  // namespace pressik
