// The board picture: what each cell of it shows (the grid alone, or the last
// 24x24 sprite drawn in it), and where the sprites lie on the sprite sheet
// and on the 270x270 board. Cell entry, the marks, the fills and an opened
// puzzle each say what a cell now shows; the window copies the sprite.
#pragma once

#include <array>
#include <cstdint>

#include "board/PressReport.h"

namespace marvik {

struct PixelPoint {
    int x;
    int y;
    friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

// Where the 24x24 sprites of cell (row, col) are drawn on the 270x270 board.
constexpr PixelPoint cellOrigin(int row, int col) {
    return {30 * col + 2, 30 * row + 2};
}

// What a cell of the board picture shows.
struct CellShows {
    enum class Kind : std::uint8_t {
        Grid,    // nothing drawn since the picture was cleared
        Blank,   // the blank sprite of an erase
        Given,   // a red digit
        Answer,  // a black digit: an answer or a fill
        Marked,  // a mark button's mark
    };
    Kind kind = Kind::Grid;
    // The digit, or the CellMark.
    std::uint8_t value = 0;

    static constexpr CellShows Digit(int digit, bool given) {
        return {given ? Kind::Given : Kind::Answer, static_cast<std::uint8_t>(digit)};
    }
    static constexpr CellShows Mark(CellMark mark) {
        return {Kind::Marked, static_cast<std::uint8_t>(mark)};
    }
    friend constexpr bool operator==(CellShows, CellShows) = default;
};

using BoardPicture = std::array<std::array<CellShows, 9>, 9>;

// ---- Source corners of the 24x24 sprites in the 90x300 sprite sheet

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

// The sprite a cell shows; nothing to copy for the grid alone.
constexpr PixelPoint SpriteOf(CellShows shows) {
    switch (shows.kind) {
        case CellShows::Kind::Blank:
        case CellShows::Kind::Grid:
            return blankSprite;
        case CellShows::Kind::Given:
            return redDigitSprite(shows.value);
        case CellShows::Kind::Answer:
            return blackDigitSprite(shows.value);
        case CellShows::Kind::Marked:
            switch (static_cast<CellMark>(shows.value)) {
                case CellMark::NakedSingle:
                    return circleMark;
                case CellMark::RowHiddenSingle:
                    return horizontalBarMark;
                case CellMark::ColumnHiddenSingle:
                    return verticalBarMark;
                case CellMark::BoxHiddenSingle:
                    return squareMark;
            }
    }
    return blankSprite;
}

}  // namespace marvik
