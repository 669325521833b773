// Source corners of the 24x24 sprites in the 90x300 sprite sheet.
#pragma once

#include "board/Board.h"

namespace marvik {

// Answers and automatic fills.
constexpr PixelPoint blackDigitSprite(int d) {
    return {2, 30 * (d - 1) + 2};
}
// Givens.
constexpr PixelPoint redDigitSprite(int d) {
    return {32, 30 * (d - 1) + 2};
}
// Erasing a cell.
inline constexpr PixelPoint blankSprite{2, 270};
// Naked single.
inline constexpr PixelPoint circleMark{62, 2};
// Hidden single in a row.
inline constexpr PixelPoint horizontalBarMark{62, 32};
// Hidden single in a column.
inline constexpr PixelPoint verticalBarMark{62, 62};
// Hidden single in a box.
inline constexpr PixelPoint squareMark{62, 92};

}  // namespace marvik
