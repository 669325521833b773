// The programs' icons for the desktop's application menu: drawn from a few
// shapes on a 256-unit square, written as PNG files at the hicolor theme sizes
// and as one SVG file each, under icons/hicolor next to the image folder.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <vector>

#include "ImageWriters.h"

namespace {

// One drawing step in the 256-unit square, read both by Render and by Svg, so each icon is
// described once for both outputs; a width of 0 means no outline in either.
struct Shape {
    enum Kind { Box, Line, Digit } kind;
    QRectF area;  // Box and Digit; for Line the two corners are the ends
    QColor fill;  // Box: fill (transparent for none); Digit: its colour
    QColor stroke;
    double width = 0;
    QString text;
};

// A fill with alpha 0: Render's brush paints nothing with it, and Svg writes it as fill none.
const QColor none = Qt::transparent;
const QColor ink(0x22, 0x22, 0x22);
const QColor red(0xd0, 0x10, 0x10);
const QString digitFont = "DejaVu Sans";

// A 3x3 grid over area with its frame.
void AddGrid(std::vector<Shape>& shapes, QRectF area, double frame, double line) {
    // The frame is an unfilled Box, and the four inner lines are drawn after it at the thirds; for
    // the solver grid (20 to 236) they fall at 92 and 164.
    shapes.push_back({Shape::Box, area, none, ink, frame, {}});
    for (int k = 1; k < 3; ++k) {
        const double x = area.left() + area.width() * k / 3;
        const double y = area.top() + area.height() * k / 3;
        shapes.push_back({Shape::Line,
                          QRectF(QPointF(x, area.top()), QPointF(x, area.bottom())),
                          none,
                          ink,
                          line,
                          {}});
        shapes.push_back({Shape::Line,
                          QRectF(QPointF(area.left(), y), QPointF(area.right(), y)),
                          none,
                          ink,
                          line,
                          {}});
    }
}

// Cell (row, col), each 0 to 2, is a ninth of grid: in the solver grid it is 72 units square, and
// cell (1, 1) starts at (92, 92).
QRectF Cell(QRectF grid, int row, int col) {
    return {grid.left() + grid.width() * col / 3, grid.top() + grid.height() * row / 3,
            grid.width() / 3, grid.height() / 3};
}

// A board with a red given, a black answer and another red given.
std::vector<Shape> SolverIcon() {
    std::vector<Shape> shapes;
    const QRectF grid(20, 20, 216, 216);
    // The vector's order is the painting order in both outputs, so the white ground goes in first
    // and the grid and digits go over it.
    shapes.push_back({Shape::Box, grid, Qt::white, none, 0, {}});
    AddGrid(shapes, grid, 12, 5);
    shapes.push_back({Shape::Digit, Cell(grid, 0, 0), red, none, 0, "5"});
    shapes.push_back({Shape::Digit, Cell(grid, 1, 1), ink, none, 0, "3"});
    shapes.push_back({Shape::Digit, Cell(grid, 2, 2), red, none, 0, "9"});
    return shapes;
}

// A sheet of paper with a grid and one written digit.
std::vector<Shape> SheetIcon() {
    std::vector<Shape> shapes;
    shapes.push_back({Shape::Box, QRectF(40, 12, 176, 232), Qt::white, ink, 8, {}});
    const QRectF grid(64, 40, 128, 128);
    AddGrid(shapes, grid, 6, 3);
    shapes.push_back({Shape::Digit, Cell(grid, 1, 1), red, none, 0, "7"});
    // Two grey lines spanning the grid's width, below the grid, which ends at 168.
    for (const double y : {192.0, 212.0}) {
        shapes.push_back({Shape::Line,
                          QRectF(QPointF(64, y), QPointF(192, y)),
                          none,
                          QColor(0x99, 0x99, 0x99),
                          6,
                          {}});
    }
    return shapes;
}

QImage Render(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // Pixels that no shape covers stay fully transparent in the ARGB image.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // All shapes are in 256 units; at size 16 the factor is 0.0625, so a 5-unit grid line is about
    // a third of a pixel, blended by antialiasing.
    painter.scale(size / 256.0, size / 256.0);
    for (const Shape& shape : shapes) {
        // The pen is reset for each shape. A Digit replaces it below, because text is painted with
        // the pen, so a digit's colour comes from fill.
        painter.setPen(shape.width > 0 ? QPen(shape.stroke, shape.width) : QPen(Qt::NoPen));
        switch (shape.kind) {
            case Shape::Box:
                painter.setBrush(shape.fill);
                painter.drawRect(shape.area);
                break;
            case Shape::Line:
                painter.drawLine(shape.area.topLeft(), shape.area.bottomRight());
                break;
            case Shape::Digit: {
                QFont font(digitFont);
                font.setBold(true);
                // The text height is 80 % of the cell in units, before the painter's scale: 57 for
                // the solver's 72-unit cells.
                font.setPixelSize(static_cast<int>(shape.area.height() * 0.8));
                painter.setFont(font);
                painter.setPen(shape.fill);
                painter.drawText(shape.area, Qt::AlignCenter, shape.text);
                break;
            }
        }
    }
    return image;
}

QString Svg(const std::vector<Shape>& shapes) {
    QString svg;
    QTextStream out(&svg);
    // The viewBox matches the 256-unit coordinates, so the shapes are written unscaled.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    const auto stroke = [](const Shape& s) {
        return s.width > 0
                   ? QString(" stroke=\"%1\" stroke-width=\"%2\"").arg(s.stroke.name()).arg(s.width)
                   : QString();
    };
    for (const Shape& s : shapes) {
        const QRectF& a = s.area;
        switch (s.kind) {
            case Shape::Box:
                // name() gives #rrggbb without alpha, so a transparent fill has to be turned into
                // none here.
                out << QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"")
                           .arg(a.x())
                           .arg(a.y())
                           .arg(a.width())
                           .arg(a.height())
                           .arg(s.fill.alpha() == 0 ? "none" : s.fill.name())
                    << stroke(s) << "/>\n";
                break;
            case Shape::Line:
                out << QString("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"")
                           .arg(a.left())
                           .arg(a.top())
                           .arg(a.right())
                           .arg(a.bottom())
                    << stroke(s) << "/>\n";
                break;
            case Shape::Digit:
                // Anchoring the text's middle and its central baseline at the cell centre stands
                // in for Render's AlignCenter; the same 80 % font size is written.
                out << QString(
                           "  <text x=\"%1\" y=\"%2\" font-family=\"%3\" font-weight=\"bold\" "
                           "font-size=\"%4\" fill=\"%5\" text-anchor=\"middle\" "
                           "dominant-baseline=\"central\">%6</text>\n")
                           .arg(a.center().x())
                           .arg(a.center().y())
                           .arg(digitFont)
                           .arg(a.height() * 0.8)
                           .arg(s.fill.name())
                           .arg(s.text);
                break;
        }
    }
    out << "</svg>\n";
    return svg;
}

void WriteIcon(const QDir& theme, const QString& name, const std::vector<Shape>& shapes) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // One PNG goes into each hicolor size folder, such as 48x48/apps.
        const QString folder = theme.filePath(QString("%1x%1/apps").arg(size));
        QDir().mkpath(folder);
        Render(shapes, size).save(folder + "/" + name + ".png");
    }
    QDir().mkpath(theme.filePath("scalable/apps"));
    QFile file(theme.filePath("scalable/apps/" + name + ".svg"));
    // When the file can't be opened, the SVG is skipped and the PNGs already written stay.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(Svg(shapes).toUtf8());
    }
}

void WriteDesktopIcons(const QString& folder) {
    // The theme folder is a sibling of the image folder: folder/../icons/hicolor.
    const QDir theme(QDir(folder).filePath("../icons/hicolor"));
    WriteIcon(theme, "marvik", SolverIcon());
    WriteIcon(theme, "pressik", SheetIcon());
}

// Registers during static initialisation; the value is kept only so that this call happens.
[[maybe_unused]] const int registered = assets::RegisterImageWriter(&WriteDesktopIcons);

}  // namespace
