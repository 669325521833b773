/*
 * Measures where a sheet picture lies on the first page of a PDF file. pdfinfo gives the page
 * count and paper size, and pdftoppm renders page one in gray at renderDpi. The bounding box of
 * dark pixels then yields the picture's corner and size in millimetres. MeasureSheet also stores
 * origin_ in page pixels. DarkPixels, GlyphPixels and Glyph rely on it to map sheet pixels (96 per
 * inch) onto the page, so they only make sense on a SheetOnPage that MeasureSheet returned.
 */
#include "tests/sheet_window/PageMeasure.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

namespace pressik::sheet_test {

namespace {

constexpr double mmPerInch = 25.4;
// A point is 1/72 inch, so 595.28 pt is about 210 mm.
constexpr double mmPerPoint = mmPerInch / 72.0;

double PixelsToMm(double pixels) {
    // At renderDpi 150, 150 pixels make 25.4 mm.
    return pixels * mmPerInch / SheetOnPage::renderDpi;
}

bool Dark(const QImage& page, int x, int y) {
    // Gray levels below 160 on the 0–255 scale count as dark.
    return qGray(page.pixel(x, y)) < 160;
}

}  // namespace

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds. A timeout or non-zero exit gives an empty string, so the caller's
    // regular expressions find nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QSizeF SheetSizeMm() {
    // 552/96 inch is 146.05 mm and 832/96 inch is 220.13 mm.
    return {552 / 96.0 * mmPerInch, 832 / 96.0 * mmPerInch};
}

double SheetOffsetMm() {
    // 860/1440 inch is about 15.17 mm.
    return 860.0 / 1440.0 * mmPerInch;
}

std::optional<SheetOnPage> MeasureSheet(const QString& pdf, Extent extent) {
    SheetOnPage sheet;
    const QString info = RunTool("pdfinfo", {pdf});
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)\\n").match(info);
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    if (!pages.hasMatch() || !size.hasMatch()) {
        ADD_FAILURE() << "pdfinfo did not name the pages of " << pdf.toStdString();
        return std::nullopt;
    }
    sheet.pages = pages.captured(1).toInt();
    sheet.pageMm = {size.captured(1).toDouble() * mmPerPoint,
                    size.captured(2).toDouble() * mmPerPoint};

    // The folder and render are removed when renders goes out of scope, after the image has been
    // loaded into sheet.page.
    QTemporaryDir renders;
    const QString prefix = renders.filePath("page");
    // With -singlefile the output is prefix plus ".pgm", without a page number. A failed render
    // shows as a null image below.
    RunTool("pdftoppm", {"-r", QString::number(SheetOnPage::renderDpi), "-gray", "-singlefile",
                         "-f", "1", "-l", "1", pdf, prefix});
    sheet.page = QImage(prefix + ".pgm");
    if (sheet.page.isNull()) {
        ADD_FAILURE() << "pdftoppm rendered nothing of " << pdf.toStdString();
        return std::nullopt;
    }
    // Every dark pixel counts; or, for a page with text beside the grids, only
    // those on rows and columns with half a grid's length of dark pixels or
    // more: those of the grid lines.
    const int lineLength = static_cast<int>(9 * 28 / 2 * SheetOnPage::renderDpi / 96.0);
    // lineLength is 126 sheet pixels, which is 196 page pixels at 150 dpi. This first pass counts
    // dark pixels per row and per column.
    std::vector<int> rowDark(static_cast<std::size_t>(sheet.page.height()));
    std::vector<int> columnDark(static_cast<std::size_t>(sheet.page.width()));
    for (int y = 0; y < sheet.page.height(); ++y) {
        for (int x = 0; x < sheet.page.width(); ++x) {
            if (Dark(sheet.page, x, y)) {
                ++rowDark[static_cast<std::size_t>(y)];
                ++columnDark[static_cast<std::size_t>(x)];
            }
        }
    }
    // A default QRect is empty. Each |= with a 1×1 rect grows it to the bounding box of the pixels
    // chosen.
    QRect dark;
    for (int y = 0; y < sheet.page.height(); ++y) {
        for (int x = 0; x < sheet.page.width(); ++x) {
            const bool onLines = rowDark[static_cast<std::size_t>(y)] >= lineLength &&
                                 columnDark[static_cast<std::size_t>(x)] >= lineLength;
            // GridLines takes a pixel only when both its row and its column reach lineLength, dark
            // or not.
            if (extent == Extent::GridLines ? onLines : Dark(sheet.page, x, y)) {
                dark |= QRect(x, y, 1, 1);
            }
        }
    }
    if (dark.isEmpty()) {
        ADD_FAILURE() << "nothing dark on the page of " << pdf.toStdString();
        return std::nullopt;
    }
    // The outermost grid lines lie at picture pixels 9 and 542 across and
    // 9 and 822 down; the picture's corner and size follow from them.
    const double pagePixelsPerSheetPixel = SheetOnPage::renderDpi / 96.0;
    // Nine sheet pixels are 14.06 page pixels at the 1.5625 scale.
    sheet.origin_ = QPointF(dark.left() - 9 * pagePixelsPerSheetPixel,
                            dark.top() - 9 * pagePixelsPerSheetPixel);
    sheet.originMm = {PixelsToMm(sheet.origin_.x()), PixelsToMm(sheet.origin_.y())};
    // The lines span 542 − 9 + 1 = 534 of 552 pixels across and 814 of 832 down, so the box is
    // scaled up by those ratios.
    sheet.sizeMm = {PixelsToMm((dark.right() + 1 - dark.left()) * 552.0 / 534.0),
                    PixelsToMm((dark.bottom() + 1 - dark.top()) * 832.0 / 814.0)};
    return sheet;
}

namespace {

// The glyph box of a cell place in sheet pixels.
QRectF GlyphBox(int row, int col) {
    // Cells are 28 sheet pixels apart. For row 4, column 13 the box starts at (384, 131).
    return {28.0 * col + 10 + 10, 28.0 * row + 10 + 9, 7, 11};
}

}  // namespace

int SheetOnPage::DarkPixels(const QRectF& sheetPixels) const {
    const double scale = renderDpi / 96.0;
    // The box is scaled by 1.5625 and shifted by origin_. Its edges are truncated to int, and the
    // right and bottom edges are excluded.
    const QRectF box(sheetPixels.topLeft() * scale, sheetPixels.size() * scale);
    int count = 0;
    for (int y = int(origin_.y() + box.top()); y < int(origin_.y() + box.bottom()); ++y) {
        for (int x = int(origin_.x() + box.left()); x < int(origin_.x() + box.right()); ++x) {
            count += Dark(page, x, y) ? 1 : 0;
        }
    }
    return count;
}

int SheetOnPage::GlyphPixels(int row, int col) const {
    return DarkPixels(GlyphBox(row, col));
}

QImage SheetOnPage::Glyph(int row, int col) const {
    const double scale = renderDpi / 96.0;
    const QRectF box = GlyphBox(row, col);
    return page.copy(int(origin_.x() + box.left() * scale), int(origin_.y() + box.top() * scale),
                     int(box.width() * scale), int(box.height() * scale));
}

}  // namespace pressik::sheet_test
