// The binding geometry of the empty sheet and the digit strip.
#include <gtest/gtest.h>

#include <QImage>

// The images are compiled into the window library as resources.
static void InitPressikResources() {
    // Load calls this before every image, so either test can run first and still find the
    // ":/pressik/" paths.
    Q_INIT_RESOURCE(pressik);
}

namespace {

QImage Load(const char* name) {
    InitPressikResources();
    return QImage(QString(":/pressik/") + name);
}

bool IsBlack(const QImage& image, int x, int y) {
    // The images here are one bit deep, so the threshold only tells the two colours apart.
    return qGray(image.pixel(x, y)) < 128;
}

// Offsets from a grid's origin covered by a grid line: every 28 pixels, and
// the pixel before for the outline and box borders.
bool OnLine(int offset) {
    // A grid spans offsets -1 to 252: nine cells of 28 pixels end at 252, and -1 is the extra
    // outline pixel.
    if (offset < -1 || offset > 252) {
        return false;
    }
    if (offset % 28 == 0) {
        return true;
    }
    // Adding one picks 83, 167 and 251, so box borders at 84 and 168 and the far outline at 252
    // are two pixels thick; -1 thickens the near outline the same way.
    return (offset + 1) % 84 == 0 || offset == -1;
}

TEST(SheetImages, EmptySheetHasSixGridsWithTheirLinesAndNothingElse) {
    const QImage sheet = Load("sheet.png");
    // Grid origins are 10 and 290 across and 10, 290 and 570 down, so the last grid ends at 542
    // and 822.
    ASSERT_EQ(sheet.size(), QSize(552, 832));
    EXPECT_EQ(sheet.depth(), 1);
    int wrong = 0;
    for (int y = 0; y < 832; ++y) {
        for (int x = 0; x < 552; ++x) {
            bool line = false;
            for (int gr = 0; gr < 3; ++gr) {
                for (int gc = 0; gc < 2; ++gc) {
                    const int dx = x - (10 + 280 * gc);
                    const int dy = y - (10 + 280 * gr);
                    // Without this bound, a grid's line offsets would also mark pixels in line
                    // with it but outside it.
                    const bool inside = dx >= -1 && dx <= 252 && dy >= -1 && dy <= 252;
                    line = line || (inside && (OnLine(dx) || OnLine(dy)));
                }
            }
            if (IsBlack(sheet, x, y) != line) {
                ADD_FAILURE_AT(__FILE__, __LINE__) << "pixel " << x << "," << y;
                // Stops after the eleventh wrong pixel so that a broken image does not flood the
                // log.
                if (++wrong > 10) {
                    return;
                }
            }
        }
    }
}

TEST(SheetImages, DigitStripHasTenFramedTilesWithGlyphsInTheirBox) {
    const QImage strip = Load("digit_strip.png");
    // Tile k spans rows 28k to 28k+28, and neighbours share their border row, so ten tiles need
    // 281 rows.
    ASSERT_EQ(strip.size(), QSize(29, 281));
    EXPECT_EQ(strip.depth(), 1);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(testing::Message() << "tile " << k);
        int glyphPixels = 0;
        for (int y = 28 * k; y <= 28 * k + 28; ++y) {
            for (int x = 0; x <= 28; ++x) {
                const int ty = y - 28 * k;
                const bool frame = ty == 0 || ty == 28 || x == 0 || x == 28;
                if (frame) {
                    EXPECT_TRUE(IsBlack(strip, x, y)) << x << "," << y;
                } else if (IsBlack(strip, x, y)) {
                    ++glyphPixels;
                    EXPECT_TRUE(k < 9 && x >= 10 && x <= 16 && ty >= 9 && ty <= 19)
                        << x << "," << y;
                }
            }
        }
        if (k < 9) {
            EXPECT_GT(glyphPixels, 10);
        } else {
            EXPECT_EQ(glyphPixels, 0);  // the blank tile
        }
    }
    // The glyphs differ from each other.
    for (int a = 0; a < 9; ++a) {
        for (int b = a + 1; b < 9; ++b) {
            // Each 24 by 24 copy from a tile's corner holds its glyph box, so equal glyphs give
            // equal copies.
            EXPECT_NE(strip.copy(0, 28 * a, 24, 24), strip.copy(0, 28 * b, 24, 24)) << a << b;
        }
    }
}

}  // namespace
