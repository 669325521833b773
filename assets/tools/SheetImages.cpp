// pressik's images: the empty sheet with six 9x9 grids, the digit strip with
// ten framed tiles, and the window icon.
#include <QImage>
#include <QPainter>
#include <array>

#include "ImageWriters.h"

namespace {

constexpr int black = 1;
constexpr int white = 0;

QImage WhiteMonoImage(int w, int h) {
    QImage image(w, h, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(white);
    return image;
}

void Set(QImage& image, int x, int y) {
    image.setPixel(x, y, black);
}

// One grid: ten vertical and ten horizontal lines 28 pixels apart from the
// origin, each from origin - 1 to origin + 252. The outline and the box
// borders (lines 0, 3, 6, 9) also cover the pixel before their offset.
void DrawGrid(QImage& sheet, int ox, int oy) {
    for (int k = 0; k <= 9; ++k) {
        const int offset = 28 * k;
        const int first = k % 3 == 0 ? offset - 1 : offset;
        for (int line = first; line <= offset; ++line) {
            for (int t = -1; t <= 252; ++t) {
                Set(sheet, ox + line, oy + t);
                Set(sheet, ox + t, oy + line);
            }
        }
    }
}

// 7 x 11 glyphs of the digits 1 to 9, drawn at tile-relative (10, 9).
constexpr std::array<std::array<const char*, 11>, 9> glyphs = {{
    {"...#...", "..##...", ".#.#...", "...#...", "...#...", "...#...", "...#...", "...#...",
     "...#...", "...#...", ".#####."},
    {".#####.", "#.....#", "......#", "......#", ".....#.", "....#..", "...#...", "..#....",
     ".#.....", "#......", "#######"},
    {".#####.", "#.....#", "......#", "......#", "..####.", "......#", "......#", "......#",
     "......#", "#.....#", ".#####."},
    {".....#.", "....##.", "...#.#.", "..#..#.", ".#...#.", "#....#.", "#######", ".....#.",
     ".....#.", ".....#.", ".....#."},
    {"#######", "#......", "#......", "#......", "######.", "......#", "......#", "......#",
     "......#", "#.....#", ".#####."},
    {"..####.", ".#.....", "#......", "#......", "######.", "#.....#", "#.....#", "#.....#",
     "#.....#", "#.....#", ".#####."},
    {"#######", "......#", ".....#.", ".....#.", "....#..", "....#..", "...#...", "...#...",
     "..#....", "..#....", "..#...."},
    {".#####.", "#.....#", "#.....#", "#.....#", ".#####.", "#.....#", "#.....#", "#.....#",
     "#.....#", "#.....#", ".#####."},
    {".#####.", "#.....#", "#.....#", "#.....#", "#.....#", ".######", "......#", "......#",
     "......#", ".....#.", ".####.."},
}};

QImage EmptySheet() {
    QImage sheet = WhiteMonoImage(552, 832);
    for (int gr = 0; gr < 3; ++gr) {
        for (int gc = 0; gc < 2; ++gc) {
            DrawGrid(sheet, 10 + 280 * gc, 10 + 280 * gr);
        }
    }
    return sheet;
}

QImage DigitStrip() {
    QImage strip = WhiteMonoImage(29, 281);
    for (int k = 0; k <= 10; ++k) {
        for (int x = 0; x <= 28; ++x) {
            Set(strip, x, 28 * k);
        }
    }
    for (int y = 0; y <= 280; ++y) {
        Set(strip, 0, y);
        Set(strip, 28, y);
    }
    for (int d = 0; d < 9; ++d) {
        for (int gy = 0; gy < 11; ++gy) {
            for (int gx = 0; gx < 7; ++gx) {
                if (glyphs[d][gy][gx] == '#') {
                    Set(strip, 10 + gx, 28 * d + 9 + gy);
                }
            }
        }
    }
    return strip;
}

// A small sheet with one grid and a digit, for the window icon.
QImage Icon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.fillRect(QRect(3, 1, 26, 30), Qt::white);
    painter.setPen(QColor(40, 40, 40));
    painter.drawRect(QRect(3, 1, 25, 29));
    for (int k = 0; k <= 3; ++k) {
        painter.drawLine(7 + 6 * k, 6, 7 + 6 * k, 24);
        painter.drawLine(7, 6 + 6 * k, 25, 6 + 6 * k);
    }
    painter.fillRect(QRect(14, 13, 4, 4), QColor(200, 30, 30));
    return icon;
}

void WriteSheetImages(const QString& folder) {
    EmptySheet().save(folder + "/sheet.png");
    DigitStrip().save(folder + "/digit_strip.png");
    Icon().save(folder + "/pressik_icon.png");
}

[[maybe_unused]] const int registered = assets::RegisterImageWriter(&WriteSheetImages);

}  // namespace
