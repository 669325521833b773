// Measures where the sheet lies on a page of a PDF file: the page is rendered
// with poppler's pdftoppm, and the sheet found by its outermost grid lines.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace pressik::sheet_test {

// The standard output of a command line tool; a failure to run it, or a
// non-zero exit, fails the test and gives an empty string.
QString RunTool(const QString& program, const QStringList& arguments);

// What marks the sheet's extent: every dark pixel of the page (so that a mark
// outside the sheet shows as a wrong size), or only the lines of a grid's
// length (for a page with text beside the grids).
enum class Extent { AllDark, GridLines };

// The sheet picture on the first page of a PDF file.
struct SheetOnPage {
    QImage page;       // the page in gray at renderDpi
    int pages = 0;     // pages in the file
    QSizeF pageMm;     // the paper
    QPointF originMm;  // the picture's top-left corner from the paper's
    QSizeF sizeMm;     // the picture's size

    static constexpr int renderDpi = 150;
    // Dark pixels inside the glyph box of cell place (row, col) of the sheet.
    int GlyphPixels(int row, int col) const;
    // Dark pixels inside a rectangle of sheet pixels.
    int DarkPixels(const QRectF& sheetPixels) const;
    // The page's pixels over the glyph box of a cell place.
    QImage Glyph(int row, int col) const;

  private:
    friend std::optional<SheetOnPage> MeasureSheet(const QString& pdf, Extent extent);
    QPointF origin_;  // in page pixels
};

// Nothing (with a test failure) when the file cannot be rendered or its first
// page shows nothing dark.
std::optional<SheetOnPage> MeasureSheet(const QString& pdf, Extent extent = Extent::AllDark);

// The printed size of the sheet: 552 x 832 pixels at 96 per inch.
QSizeF SheetSizeMm();
// The distance of the sheet from the printable area's corner, 860/1440 inch.
double SheetOffsetMm();

}  // namespace pressik::sheet_test
