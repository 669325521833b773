/*
 * Paints the answer page: a white band answerBandPixels tall, then the sheet background, then for
 * each grid a label above it and either its solution's digit tiles or a cross with the reason. All
 * grids are solved up front by SolveSheetGrids. Each grid and tile is placed with GridOriginOf and
 * TilePixel, so the answers land where the grids do on the sheet.
 */
#include "sheet_window/AnswerPage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "print_sheet/GridSolutions.h"
#include "print_sheet/Sheet.h"

namespace pressik {

namespace {

constexpr int gridPixels = 9 * placePitch;
// The cross over a grid without one solution: its ends this far inside the
// grid's corners, this thick.
constexpr int crossInset = 14;
constexpr int crossWidth = 5;
constexpr int labelPixels = 16;

// The one bit a pixel of the printed page: no grey edges.
QFont AnswerFont() {
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(labelPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A cross from corner to corner, and the reason in a framed box over its
// middle.
void DrawNoAnswer(QPainter& painter, const QRect& grid, int solutions) {
    // Flat caps end the lines exactly at the inset corners.
    painter.setPen(QPen(Qt::black, crossWidth, Qt::SolidLine, Qt::FlatCap));
    const QRect inner = grid.adjusted(crossInset, crossInset, -crossInset, -crossInset);
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());
    // Zero solutions picks the first reason; any other count, that is several, picks the second.
    const QString reason = solutions == 0 ? QStringLiteral("解がありません")
                                          : QStringLiteral("解がひとつではありません");
    const QFontMetrics metrics(painter.font());
    QRect box(0, 0, metrics.horizontalAdvance(reason) + 12, metrics.height() + 10);
    box.moveCenter(grid.center());
    painter.setPen(QPen(Qt::black, 1));
    // The white fill hides the cross under the text.
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, reason);
}

}  // namespace

QImage DrawAnswerPage(const SheetDigits& digits) {
    const QImage sheet = QImage(":/pressik/sheet.png").convertToFormat(QImage::Format_RGB32);
    const QImage strip = QImage(":/pressik/digit_strip.png").convertToFormat(QImage::Format_RGB32);
    QImage page(sheet.width(), sheet.height() + answerBandPixels, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(AnswerFont());
    // From here on in the sheet's own pixels.
    painter.translate(0, answerBandPixels);
    // The sheet goes first so that tiles, labels and crosses cover it.
    painter.drawImage(0, 0, sheet);
    const std::array<GridSolutions, sheetGrids> solved = SolveSheetGrids(digits);
    // Grids are numbered from 1 in the label, while the solved array counts from 0.
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        const SheetPlace origin = GridOriginOf(grid);
        const SheetPixel corner = TilePixel(origin);
        const QRect place(QPoint(corner.x, corner.y), QSize(gridPixels, gridPixels));
        painter.setPen(Qt::black);
        // The label's box ends 2 pixels above the grid's top edge, so the top grids' labels land
        // in the band.
        painter.drawText(
            QRect(place.left(), place.top() - labelPixels - 4, gridPixels, labelPixels + 2),
            Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("解答 %1").arg(grid));
        const GridSolutions& solutions = solved[static_cast<std::size_t>(grid - 1)];
        if (!solutions.HasOne()) {
            DrawNoAnswer(painter, place, solutions.count);
            continue;
        }
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const SheetPixel at = TilePixel({origin.row + r, origin.col + c});
                // Each cell copies one tileBlock square from the strip, at the row StripY gives
                // for its digit.
                painter.drawImage(QPoint(at.x, at.y), strip,
                                  QRect(0, StripY(solutions.solution[r][c]), tileBlock, tileBlock));
            }
        }
    }
    painter.end();
    return page;
}

}  // namespace pressik
