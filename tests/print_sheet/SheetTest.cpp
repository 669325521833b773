// The sheet without a window: which places each entry writes, what it says
// it wrote for the drawing, and the revision that tells whether the digits
// changed.
#include "print_sheet/Sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/print_sheet/SamplePuzzles.h"

namespace pressik::sheet_test {
namespace {

using Kind = SheetChange::Kind;

// The sheet pixel in the middle of place (row, col).
SheetPixel Middle(int row, int col) {
    return {28 * col + 10 + 12, 28 * row + 10 + 12};
}

SheetChange OneCell(int row, int col) {
    return {Kind::Places, {row, col}, 1, 1};
}

TEST(Sheet, StartsEmptyAtRevisionZero) {
    const Sheet sheet;
    EXPECT_TRUE(sheet.IsEmpty());
    EXPECT_EQ(sheet.sheetDigits(), SheetDigits{});
    EXPECT_EQ(sheet.revision(), 0u);
}

TEST(Sheet, TilesStandEvery28PixelsAndTheStripHasTheBlankTileLast) {
    EXPECT_EQ(tileBlock, 24);
    const struct {
        SheetPlace place;
        SheetPixel pixel;
    } places[] = {
        {{0, 0}, {10, 10}}, {{0, 1}, {38, 10}}, {{9, 4}, {122, 262}}, {{28, 18}, {514, 794}}};
    for (const auto& p : places) {
        EXPECT_EQ(TilePixel(p.place), p.pixel) << p.place.row << "," << p.place.col;
    }
    const int strip[] = {252, 0, 28, 56, 84, 112, 140, 168, 196, 224};
    for (std::uint8_t value = 0; value <= 9; ++value) {
        EXPECT_EQ(StripY(value), strip[value]) << int{value};
    }
}

// A digit lands in the grid cell under the pixel and is reported as that one
// place; outside the grids nothing is written or reported.
TEST(Sheet, ADigitGoesToTheGridCellUnderThePixelOnly) {
    const struct {
        SheetPixel pixel;
        std::optional<SheetPlace> place;
    } cases[] = {
        {{11, 11}, SheetPlace{0, 0}},       {{261, 261}, SheetPlace{8, 8}},
        {{291, 571}, SheetPlace{20, 10}},   {{541, 821}, SheetPlace{28, 18}},
        {Middle(3, 14), SheetPlace{3, 14}}, {{10, 20}, std::nullopt},
        {{276, 100}, std::nullopt},         {Middle(9, 4), std::nullopt},
        {{-5, 20}, std::nullopt},           {{545, 825}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.pixel.x << "," << c.pixel.y);
        Sheet sheet;
        const SheetChange change = sheet.WriteDigitAt(c.pixel, 7);
        SheetDigits expected{};
        if (c.place) {
            expected[c.place->row][c.place->col] = 7;
            EXPECT_EQ(change, OneCell(c.place->row, c.place->col));
            EXPECT_EQ(sheet.revision(), 1u);
        } else {
            EXPECT_EQ(change, SheetChange{});
            EXPECT_EQ(sheet.revision(), 0u);
        }
        EXPECT_EQ(sheet.sheetDigits(), expected);
    }
}

// The popup writes where the last right press was, however many choices
// follow; a press outside the grids makes its choices write nothing.
TEST(Sheet, ThePopupWritesAtTheLastPressPlace) {
    Sheet sheet;
    EXPECT_EQ(sheet.popupPixel(), (SheetPixel{0, 0}));
    EXPECT_EQ(sheet.WriteDigitAtPopup(4), SheetChange{});  // no press yet: the margin

    sheet.PlacePopup(Middle(12, 15));
    EXPECT_EQ(sheet.popupPixel(), Middle(12, 15));
    EXPECT_EQ(sheet.WriteDigitAtPopup(5), OneCell(12, 15));
    EXPECT_EQ(sheet.WriteDigitAtPopup(3), OneCell(12, 15));
    EXPECT_EQ(sheet.sheetDigits()[12][15], 3);

    sheet.PlacePopup(Middle(19, 4));  // a gap place
    EXPECT_EQ(sheet.WriteDigitAtPopup(9), SheetChange{});
    SheetDigits expected{};
    expected[12][15] = 3;
    EXPECT_EQ(sheet.sheetDigits(), expected);
    EXPECT_EQ(sheet.revision(), 2u);
}

// Any cell of a grid leads to the whole grid: its 81 places are written and
// reported, the gaps and the other grids keep what they hold.
TEST(Sheet, APuzzleFillsTheWholeGridOfTheCell) {
    const puzzle_files::DigitGrid givens = Grid(firstPuzzle);
    const struct {
        SheetPlace cell;
        SheetPlace origin;
    } cases[] = {{{0, 0}, {0, 0}}, {{8, 8}, {0, 0}}, {{4, 13}, {0, 10}}, {{28, 18}, {20, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell.row << "," << c.cell.col);
        SheetDigits before{};
        for (auto& row : before) {
            row.fill(6);
        }
        Sheet sheet;
        sheet.ReplaceSheet(before);
        const std::uint64_t revision = sheet.revision();
        EXPECT_EQ(sheet.PutPuzzle(c.cell, givens), (SheetChange{Kind::Places, c.origin, 9, 9}));
        SheetDigits expected = before;
        PutGrid(expected, c.origin, givens);
        EXPECT_EQ(sheet.sheetDigits(), expected);
        EXPECT_EQ(sheet.revision(), revision + 1);
    }
}

TEST(Sheet, ReplacingOrClearingRedrawsTheWholeSheet) {
    SheetDigits digits{};
    digits[0][0] = 1;
    digits[9][4] = 6;  // a gap place keeps its digit
    digits[28][18] = 9;
    Sheet sheet;
    const SheetChange whole{Kind::WholeSheet, {0, 0}, sheetRows, sheetCols};
    EXPECT_EQ(sheet.ReplaceSheet(digits), whole);
    EXPECT_EQ(sheet.sheetDigits(), digits);
    EXPECT_FALSE(sheet.IsEmpty());
    EXPECT_EQ(sheet.ClearSheet(), whole);
    EXPECT_TRUE(sheet.IsEmpty());
    EXPECT_EQ(sheet.ClearSheet(), whole);  // an empty sheet is drawn anew too
}

// The revision moves exactly when the digits change: a write that leaves
// them as they were, and a write outside the grids, keep it.
TEST(Sheet, TheRevisionChangesWithEveryChangeOfTheDigitsAndOnlyThen) {
    SheetDigits opened{};
    opened[0][0] = 4;
    const puzzle_files::DigitGrid givens = Grid(secondPuzzle);
    const struct {
        const char* what;
        std::function<void(Sheet&)> act;
        bool changes;
    } steps[] = {
        {"c on an empty cell", [](Sheet& s) { s.WriteDigitAt(Middle(0, 0), 0); }, false},
        {"a digit", [](Sheet& s) { s.WriteDigitAt(Middle(0, 0), 3); }, true},
        {"the same digit again", [](Sheet& s) { s.WriteDigitAt(Middle(0, 0), 3); }, false},
        {"a digit outside the grids", [](Sheet& s) { s.WriteDigitAt(Middle(9, 0), 3); }, false},
        {"another digit", [](Sheet& s) { s.WriteDigitAt(Middle(0, 0), 4); }, true},
        {"the sheet it already is", [&](Sheet& s) { s.ReplaceSheet(opened); }, false},
        {"a puzzle",
         [&](Sheet& s) {
             s.PutPuzzle({12, 3}, givens);
         },
         true},
        {"the same puzzle again",
         [&](Sheet& s) {
             s.PutPuzzle({18, 8}, givens);
         },
         false},
        {"cleared", [](Sheet& s) { s.ClearSheet(); }, true},
        {"cleared again", [](Sheet& s) { s.ClearSheet(); }, false},
        {"a sheet opened", [&](Sheet& s) { s.ReplaceSheet(opened); }, true},
        {"the popup's digit",
         [](Sheet& s) {
             s.PlacePopup(Middle(1, 1));
             s.WriteDigitAtPopup(2);
         },
         true},
    };
    Sheet sheet;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint64_t before = sheet.revision();
        const SheetDigits digits = sheet.sheetDigits();
        step.act(sheet);
        EXPECT_EQ(sheet.revision() != before, step.changes);
        EXPECT_EQ(sheet.sheetDigits() != digits, step.changes);
    }
}

}  // namespace
}  // namespace pressik::sheet_test
