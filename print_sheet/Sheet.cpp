/*
 * Maps digit values to rows of the strip and places to sheet pixels, and applies the sheet's
 * edits. Each edit bumps the revision only when the digits actually change, and reports the block
 * of places it wrote.
 */
#include "print_sheet/Sheet.h"

namespace pressik {

namespace {

// The digit strip holds a tile every 28 pixels down, "1" to "9" and then the
// blank tile.
constexpr int stripPitch = 28;

}  // namespace

int StripY(std::uint8_t value) {
    // Value 0 picks the blank tile after the nine digits, so 0 gives 252 and 5 gives 112.
    return value == 0 ? 9 * stripPitch : stripPitch * (value - 1);
}

SheetPixel TilePixel(SheetPlace place) {
    return {placePitch * place.col + sheetMargin, placePitch * place.row + sheetMargin};
}

SheetChange Sheet::WriteDigitAt(SheetPixel pixel, std::uint8_t value) {
    const std::optional<SheetPlace> place = GridCellAt(pixel.x, pixel.y);
    if (!place) {
        return {};
    }
    std::uint8_t& digit = sheetDigits_[place->row][place->col];
    // Writing the digit already there keeps the revision, though the cell is still reported as
    // written.
    if (digit != value) {
        digit = value;
        ++revision_;
    }
    return {SheetChange::Kind::Places, *place, 1, 1};
}

SheetChange Sheet::WriteDigitAtPopup(std::uint8_t value) {
    return WriteDigitAt(popupPixel_, value);
}

SheetChange Sheet::PutPuzzle(SheetPlace cell, const puzzle_files::DigitGrid& givens) {
    const SheetPlace origin = GridOrigin(cell);
    // PutGrid works on a copy so that Take can compare it with the sheet and count at most one
    // change.
    SheetDigits digits = sheetDigits_;
    PutGrid(digits, origin, givens);
    Take(digits);
    return {SheetChange::Kind::Places, origin, 9, 9};
}

SheetChange Sheet::ReplaceSheet(const SheetDigits& digits) {
    Take(digits);
    return {SheetChange::Kind::WholeSheet, {}, sheetRows, sheetCols};
}

SheetChange Sheet::ClearSheet() {
    return ReplaceSheet({});
}

void Sheet::Take(const SheetDigits& digits) {
    if (digits != sheetDigits_) {
        sheetDigits_ = digits;
        ++revision_;
    }
}

}  // namespace pressik
