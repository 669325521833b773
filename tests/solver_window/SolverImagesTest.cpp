// The binding geometry of the board grid and the sprite sheet: line
// positions, widths and colours, and where the sprites lie. Glyph shapes are
// free.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "hints/BoardPicture.h"

// The images are compiled into the window library as resources.
static void InitMarvikResources() {
    Q_INIT_RESOURCE(marvik);
}

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 128, 0);

QImage Load(const char* name) {
    InitMarvikResources();
    QImage image(QString(":/marvik/") + name);
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_FALSE(image.hasAlphaChannel()) << name;
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(SolverImages, BoardGridLines) {
    const QImage grid = Load("board_grid.png");
    ASSERT_EQ(grid.size(), QSize(270, 270));
    const std::set<int> lines{0, 1, 30, 60, 89, 90, 120, 150, 179, 180, 210, 240, 268, 269};
    // Across every row and column that is no line itself.
    for (int a = 0; a < 270; ++a) {
        if (lines.count(a) != 0) {
            continue;
        }
        for (int b = 0; b < 270; ++b) {
            const QRgb expected = lines.count(b) != 0 ? black : white;
            ASSERT_EQ(grid.pixel(b, a), expected) << "x " << b << " y " << a;
            ASSERT_EQ(grid.pixel(a, b), expected) << "x " << a << " y " << b;
        }
    }
}

TEST(SolverImages, SpriteSheetFramesAndSprites) {
    const QImage sheet = Load("sprite_sheet.png");
    ASSERT_EQ(sheet.size(), QSize(90, 300));
    const QRgb frame[3] = {black, red, green};
    const std::set<int> rowLines{0, 29, 59, 89, 119, 149, 179, 209, 239, 269, 299};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        const int left = 30 * column;
        for (int y = 0; y < 300; ++y) {
            ASSERT_EQ(sheet.pixel(left, y), frame[column]) << y;
            ASSERT_EQ(sheet.pixel(left + 29, y), frame[column]) << y;
            // x = left + 1 runs beside the glyphs, inside the frame.
            ASSERT_EQ(sheet.pixel(left + 1, y), rowLines.count(y) != 0 ? frame[column] : white)
                << y;
        }
    }

    // What lies in the 24x24 sprite at source: its colours and the bounding
    // box of the non-white pixels.
    struct Content {
        std::set<QRgb> colours;
        QRect box;
    };
    const auto contentAt = [&](marvik::PixelPoint source) {
        Content content;
        for (int y = source.y; y < source.y + 24; ++y) {
            for (int x = source.x; x < source.x + 24; ++x) {
                const QRgb pixel = sheet.pixel(x, y);
                if (pixel != white) {
                    content.colours.insert(pixel);
                    content.box |= QRect(x, y, 1, 1);
                }
            }
        }
        return content;
    };
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE(d);
        for (const auto& [source, colour] : {std::pair{marvik::blackDigitSprite(d), black},
                                             std::pair{marvik::redDigitSprite(d), red}}) {
            const Content content = contentAt(source);
            EXPECT_EQ(content.colours, std::set<QRgb>{colour});
            // About 6 x 11, near the middle of the cell.
            EXPECT_LE(std::abs(content.box.width() - 6), 1);
            EXPECT_LE(std::abs(content.box.height() - 11), 1);
            EXPECT_LE(std::abs(content.box.center().x() - (source.x + 12)), 2);
            EXPECT_LE(std::abs(content.box.center().y() - (source.y + 12)), 2);
        }
    }
    const struct {
        marvik::PixelPoint source;
        QSize size;
    } marks[] = {{marvik::circleMark, {8, 8}},
                 {marvik::horizontalBarMark, {14, 5}},
                 {marvik::verticalBarMark, {5, 14}},
                 {marvik::squareMark, {11, 11}}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.source.y);
        const Content content = contentAt(mark.source);
        EXPECT_EQ(content.colours, std::set<QRgb>{green});
        EXPECT_EQ(content.box.size(), mark.size);
    }
    // Empty: the blank sprite, row 9 of every column, rows 4 to 8 of the marks.
    EXPECT_TRUE(contentAt(marvik::blankSprite).colours.empty());
    for (const int column : {0, 1, 2}) {
        EXPECT_TRUE(contentAt({30 * column + 2, 272}).colours.empty()) << column;
    }
    for (int row = 4; row <= 8; ++row) {
        EXPECT_TRUE(contentAt({62, 30 * row + 2}).colours.empty()) << row;
    }
}

}  // namespace
