// Draws marvik's images: the empty 270x270 board grid, the 90x300 sprite
// sheet (black digits, red digits, green marks) and the window icon. Digits
// are drawn from fixed 6x11 bitmaps so that no font and no smoothing is
// involved: every pixel is black, red, green or white.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <array>

#include "ImageWriters.h"

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 128, 0);

using Glyph = std::array<const char*, 11>;

// Digits 1 to 9, 6 pixels wide and 11 tall.
const std::array<Glyph, 9> digitGlyphs{{
    {"..##..", ".###..", "#.##..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..",
     "..##..", "######"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....",
     "##....", "######"},
    {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "....##",
     "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "##.##.", "######", "...##.", "...##.",
     "...##.", "...##."},
    {"######", "##....", "##....", "##....", "#####.", "....##", "....##", "....##", "....##",
     "##..##", ".####."},
    {"..###.", ".##...", "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##",
     "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..", ".##...",
     ".##...", ".##..."},
    {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##",
     "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "....##",
     "...##.", ".###.."},
}};

// A circle 8 pixels across, as an outline.
const std::array<const char*, 8> circleGlyph{"..####..", ".#....#.", "#......#", "#......#",
                                             "#......#", "#......#", ".#....#.", "..####.."};

void FillRect(QImage& image, int x, int y, int w, int h, QRgb colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            image.setPixel(i, j, colour);
        }
    }
}

void OutlineRect(QImage& image, int x, int y, int w, int h, QRgb colour) {
    FillRect(image, x, y, w, 1, colour);
    FillRect(image, x, y + h - 1, w, 1, colour);
    FillRect(image, x, y, 1, h, colour);
    FillRect(image, x + w - 1, y, 1, h, colour);
}

template <typename Rows>
void DrawBitmap(QImage& image, int x, int y, const Rows& rows, QRgb colour) {
    for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
        for (int i = 0; rows[j][i] != '\0'; ++i) {
            if (rows[j][i] == '#') {
                image.setPixel(x + i, y + j, colour);
            }
        }
    }
}

// The top-left pixel of a w x h figure centred in the 24x24 sprite of the
// sheet cell (column, row).
QPoint Centred(int column, int row, int w, int h) {
    return {30 * column + 2 + (24 - w) / 2, 30 * row + 2 + (24 - h) / 2};
}

QImage BoardGrid() {
    QImage image(270, 270, QImage::Format_RGB888);
    image.fill(white);
    for (const int p : {0, 89, 179, 268}) {
        FillRect(image, p, 0, 2, 270, black);
        FillRect(image, 0, p, 270, 2, black);
    }
    for (const int p : {30, 60, 120, 150, 210, 240}) {
        FillRect(image, p, 0, 1, 270, black);
        FillRect(image, 0, p, 270, 1, black);
    }
    return image;
}

QImage SpriteSheet() {
    QImage image(90, 300, QImage::Format_RGB888);
    image.fill(white);
    const std::array<QRgb, 3> frame{black, red, green};
    for (int column = 0; column < 3; ++column) {
        const int left = 30 * column;
        FillRect(image, left, 0, 1, 300, frame[column]);
        FillRect(image, left + 29, 0, 1, 300, frame[column]);
        FillRect(image, left, 0, 30, 1, frame[column]);
        for (int row = 0; row < 10; ++row) {
            FillRect(image, left, 30 * row + 29, 30, 1, frame[column]);
        }
    }
    for (int d = 1; d <= 9; ++d) {
        for (int column = 0; column < 2; ++column) {
            const QPoint at = Centred(column, d - 1, 6, 11);
            DrawBitmap(image, at.x(), at.y(), digitGlyphs[d - 1], frame[column]);
        }
    }
    const QPoint circle = Centred(2, 0, 8, 8);
    DrawBitmap(image, circle.x(), circle.y(), circleGlyph, green);
    const QPoint wide = Centred(2, 1, 14, 5);
    OutlineRect(image, wide.x(), wide.y(), 14, 5, green);
    const QPoint tall = Centred(2, 2, 5, 14);
    OutlineRect(image, tall.x(), tall.y(), 5, 14, green);
    const QPoint square = Centred(2, 3, 11, 11);
    OutlineRect(image, square.x(), square.y(), 11, 11, green);
    return image;
}

// A small grid with a red given and a black answer, 48x48.
QImage Icon() {
    QImage image(48, 48, QImage::Format_RGB888);
    image.fill(white);
    OutlineRect(image, 0, 0, 48, 48, black);
    OutlineRect(image, 1, 1, 46, 46, black);
    for (const int p : {16, 31}) {
        FillRect(image, p, 2, 1, 44, black);
        FillRect(image, 2, p, 44, 1, black);
    }
    DrawBitmap(image, 6, 3, digitGlyphs[4], red);
    DrawBitmap(image, 21, 18, digitGlyphs[2], black);
    DrawBitmap(image, 36, 33, digitGlyphs[8], red);
    return image;
}

// The pixels of image with a palette of exactly its colours: a PNG of a
// bit or a byte a pixel, which marvik decodes at start in a fraction of the
// time that full colour takes.
QImage WithPalette(const QImage& image, QImage::Format format, const QList<QRgb>& colours) {
    return image.convertToFormat(format, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

void WriteSolverImages(const QString& folder) {
    const QDir dir(folder);
    WithPalette(BoardGrid(), QImage::Format_Mono, {white, black})
        .save(dir.filePath("board_grid.png"));
    WithPalette(SpriteSheet(), QImage::Format_Indexed8, {white, black, red, green})
        .save(dir.filePath("sprite_sheet.png"));
    Icon().save(dir.filePath("marvik_icon.png"));
}

const int registered = assets::RegisterImageWriter(&WriteSolverImages);

}  // namespace
