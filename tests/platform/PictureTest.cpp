#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <random>

namespace platform {
namespace {

QImage Filled(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(Picture, StartsWhiteAndClsPutsTheBackgroundBack) {
    Picture picture(QSize(10, 10));
    EXPECT_EQ(picture.image().pixel(5, 5), qRgb(255, 255, 255));
    QImage background = Filled(10, 10, Qt::white);
    background.setPixel(3, 3, qRgb(0, 0, 0));
    picture.setBackground(background);
    picture.copyBlock(Filled(4, 4, Qt::red), 0, 0, 4, 4, 2, 2);
    EXPECT_EQ(picture.image().pixel(3, 3), qRgb(255, 0, 0));
    picture.clear();
    EXPECT_EQ(picture.image().pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(picture.image().pixel(4, 4), qRgb(255, 255, 255));
}

TEST(Picture, BitBltReplacesTheBlockAndClips) {
    Picture picture(QSize(10, 10));
    QImage source = Filled(6, 6, Qt::blue);
    source.setPixel(1, 1, qRgb(0, 255, 0));
    // A block reaching past the right and bottom edges of the destination.
    picture.copyBlock(source, 1, 1, 5, 5, 7, 7);
    EXPECT_EQ(picture.image().pixel(7, 7), qRgb(0, 255, 0));
    EXPECT_EQ(picture.image().pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(picture.image().pixel(6, 6), qRgb(255, 255, 255));
    // A block reaching past the source's edge copies only what the source has.
    picture.clear();
    picture.copyBlock(source, 4, 0, 5, 1, 0, 0);
    EXPECT_EQ(picture.image().pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.image().pixel(2, 0), qRgb(255, 255, 255));
    // Negative destination: the part left of the picture is dropped.
    picture.clear();
    picture.copyBlock(source, 0, 0, 3, 3, -2, 0);
    EXPECT_EQ(picture.image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.image().pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.image().pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(picture.image().pixel(1, 1), qRgb(255, 255, 255));  // only one column lands
}

// One-bit sources are copied bit by bit; they must land exactly as the same
// source converted to the layer's format does, for either bit order, any
// colour table (with alpha, or too short) and blocks that start at any bit
// and are clipped on every side.
TEST(Picture, AOneBitSourceLandsAsItsConvertedImageDoes) {
    const QList<QList<QRgb>> tables = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {qRgba(10, 20, 30, 0), qRgba(200, 100, 50, 128)},
        {qRgb(255, 255, 255)},
        {},
    };
    struct Block {
        int sx, sy, w, h, dx, dy;
    };
    const Block blocks[] = {
        {0, 0, 37, 11, 0, 0},   {3, 2, 29, 7, 5, 4},   {9, 1, 1, 1, 39, 19},
        {-4, -2, 20, 9, 3, 3},  {7, 0, 40, 11, -6, 2}, {30, 5, 20, 20, 30, 15},
        {0, 0, 37, 11, 38, 18},
    };
    std::mt19937 random(25);
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_MonoLSB}) {
        for (const QList<QRgb>& table : tables) {
            QImage source(37, 11, format);  // rows of 5 bytes, the last one partly used
            source.setColorTable(table);
            for (int y = 0; y < source.height(); ++y) {
                for (int x = 0; x < source.width(); ++x) {
                    source.setPixel(x, y, random() & 1);
                }
            }
            const QImage converted = source.convertToFormat(QImage::Format_RGB32);
            for (const Block& b : blocks) {
                SCOPED_TRACE(testing::Message()
                             << (format == QImage::Format_Mono ? "high bit first" : "low bit first")
                             << ", " << table.size() << " colours, block at " << b.sx << ","
                             << b.sy);
                Picture bitByBit(QSize(40, 20));
                Picture fromConverted(QSize(40, 20));
                bitByBit.copyBlock(source, b.sx, b.sy, b.w, b.h, b.dx, b.dy);
                fromConverted.copyBlock(converted, b.sx, b.sy, b.w, b.h, b.dx, b.dy);
                EXPECT_EQ(bitByBit.image(), fromConverted.image());
            }
        }
    }
}

TEST(Picture, MousePressArrivesInPicturePixels) {
    Picture picture(QSize(40, 40));
    picture.show();
    QSignalSpy spy(&picture, &Picture::pixelPressed);
    QTest::mouseClick(&picture, Qt::RightButton, {}, QPoint(31, 12));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(spy[0][1].toInt(), 31);
    EXPECT_EQ(spy[0][2].toInt(), 12);
}

// The overlay is painted after the layer, in the picture's pixels, on screen
// and in Shown(), never into the layer; on a screen of twice the density each
// picture pixel becomes a sharp 2x2 block, the overlay's too.
TEST(Picture, OverlayShowsOverTheLayerAndStaysOutOfIt) {
    Picture picture(QSize(10, 10));
    picture.copyBlock(Filled(1, 1, Qt::red), 0, 0, 1, 1, 7, 7);
    const QImage layer = picture.image();
    picture.setOverlay(
        [](QPainter& painter) { painter.fillRect(QRect(2, 2, 3, 1), QColor(0, 0, 255)); });
    EXPECT_EQ(picture.image(), layer);
    QImage expected = layer;
    for (const int x : {2, 3, 4}) {
        expected.setPixel(x, 2, qRgb(0, 0, 255));
    }
    EXPECT_EQ(picture.shown(), expected);
    EXPECT_EQ(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);

    QImage dense(20, 20, QImage::Format_RGB32);
    dense.setDevicePixelRatio(2);
    picture.render(&dense);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(dense.pixel(x, y), expected.pixel(x / 2, y / 2)) << x << "," << y;
        }
    }

    picture.setOverlay({});
    EXPECT_EQ(picture.shown(), layer);
}

}  // namespace
}  // namespace platform
