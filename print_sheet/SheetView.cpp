/*
 * A scrolling view of the print sheet that keeps the sheet's digits in sheetDigits_ and draws each
 * as a tile copied from the digit strip. A right press on the picture stores its sheet pixel in
 * popupPixel_ and opens the digit popup. The popup's choice goes through writeDigitAt, which finds
 * the grid cell, draws the tile, repaints, stores the digit and emits sheetChanged. setZoom and
 * resizes go through layoutViewport, which sizes the viewport, sets the bars' ranges and moves the
 * picture to match the bars.
 */
#include "print_sheet/SheetView.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

#include "appearance/Zoom.h"
#include "platform/Appearance.h"

namespace pressik {

namespace {

// 19 places of 28 pixels plus a 10-pixel margin on each side: 10 + 532 + 10 = 552 wide; 29 places
// give 10 + 812 + 10 = 832 high.
constexpr int sheetWidth = 552;
constexpr int sheetHeight = 832;
constexpr int barThickness = 17;
constexpr int barSingleStep = 10;
// One page is one grid stride: 10 places of 28 pixels.
constexpr int barPageStep = 280;
// The digit strip holds a tile every 28 pixels down, "1" to "9" and then the
// blank tile; a tile is 24 pixels square.
constexpr int stripPitch = 28;

}  // namespace

int StripY(std::uint8_t value) {
    // Value 5 gives 28 * 4 = 112; value 0 gives 9 * 28 = 252, the blank tile after "9".
    return value == 0 ? 9 * stripPitch : stripPitch * (value - 1);
}

QPoint TilePixel(SheetPlace place) {
    // Place (row 2, col 11) gives x = 28 * 11 + 10 = 318 and y = 28 * 2 + 10 = 66.
    return {placePitch * place.col + sheetMargin, placePitch * place.row + sheetMargin};
}

SheetView::SheetView(QWidget* parent) : QWidget(parent) {
    // The picture is a child of the viewport, so moving it to negative positions scrolls it under
    // the viewport's edges.
    viewport_ = new QWidget(this);
    viewport_->setObjectName("viewport");
    sheetPicture_ = new platform::Picture(QSize(sheetWidth, sheetHeight), viewport_);
    sheetPicture_->setObjectName("sheetPicture");
    sheetPicture_->setBackground(QImage(":/pressik/sheet.png"));

    horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    horizontalScrollBar_->setObjectName("horizontalScrollBar");
    verticalScrollBar_ = new QScrollBar(Qt::Vertical, this);
    verticalScrollBar_->setObjectName("verticalScrollBar");
    for (QScrollBar* bar : {horizontalScrollBar_, verticalScrollBar_}) {
        bar->setMinimum(0);
        bar->setSingleStep(barSingleStep);
        bar->setPageStep(barPageStep);
        // The sheet moves when a dragged thumb is let go, not while it moves.
        bar->setTracking(false);
    }
    horizontalScrollBar_->setFixedHeight(barThickness);
    verticalScrollBar_->setFixedWidth(barThickness);
    // A bar's value, in shown pixels, becomes the picture's negative offset on that axis.
    connect(horizontalScrollBar_, &QScrollBar::valueChanged, this,
            [this](int value) { sheetPicture_->move(-value, sheetPicture_->y()); });
    connect(verticalScrollBar_, &QScrollBar::valueChanged, this,
            [this](int value) { sheetPicture_->move(sheetPicture_->x(), -value); });
    connect(sheetPicture_, &platform::Picture::pixelPressed, this, &SheetView::pressSheet);

    // "1" to "9" write the digit's tile, "c" the blank tile.
    digitPopup_ = new QMenu(QStringLiteral("入力"), this);
    digitPopup_->setObjectName("digitPopup");
    // 0 comes last so that "c" ends the menu; each action captures its own value.
    for (const int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        QAction* item =
            digitPopup_->addAction(value == 0 ? QStringLiteral("c") : QString::number(value));
        item->setObjectName(value == 0 ? QStringLiteral("clearCell")
                                       : QStringLiteral("writeDigit%1").arg(value));
        connect(item, &QAction::triggered, this, [this, value] { writeDigitAtPopup(value); });
    }
}

const QImage& SheetView::sheetImage() const {
    return sheetPicture_->image();
}

// ---- Viewport

void SheetView::setZoom(int percent) {
    zoom_ = percent;
    sheetPicture_->setZoom(percent);
    // The bars' thickness and both steps are scaled by the same percent as the sheet.
    const int thickness = appearance::Scaled(barThickness, percent);
    horizontalScrollBar_->setFixedHeight(thickness);
    verticalScrollBar_->setFixedWidth(thickness);
    for (QScrollBar* bar : {horizontalScrollBar_, verticalScrollBar_}) {
        bar->setSingleStep(appearance::Scaled(barSingleStep, percent));
        bar->setPageStep(appearance::Scaled(barPageStep, percent));
    }
    layoutViewport();
}

QPoint SheetView::scrolledCorner() const {
    // Bar values are shown pixels; zoom_ turns them back into sheet pixels, and scrollTo scales
    // the other way with the same zoom_.
    return {appearance::LayoutPixel(horizontalScrollBar_->value(), zoom_),
            appearance::LayoutPixel(verticalScrollBar_->value(), zoom_)};
}

void SheetView::scrollTo(QPoint sheetPixel) {
    // QScrollBar clamps the value to its range, and valueChanged moves the picture through the
    // connections in the constructor.
    horizontalScrollBar_->setValue(appearance::Scaled(sheetPixel.x(), zoom_));
    verticalScrollBar_->setValue(appearance::Scaled(sheetPixel.y(), zoom_));
}

void SheetView::setScheme(appearance::Scheme scheme) {
    // Any scheme other than Dark passes nullptr.
    sheetPicture_->setColourMap(scheme == appearance::Scheme::Dark ? platform::DarkSchemePixel
                                                                   : nullptr);
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutViewport();
}

void SheetView::layoutViewport() {
    // The room for both bars is taken whether or not they are shown, and std::max keeps the size
    // from going negative in a widget smaller than a bar.
    const int w = std::max(width() - verticalScrollBar_->width(), 0);
    const int h = std::max(height() - horizontalScrollBar_->height(), 0);
    viewport_->setGeometry(0, 0, w, h);
    sheetPicture_->move(0, 0);
    horizontalScrollBar_->setGeometry(0, h, w, horizontalScrollBar_->height());
    verticalScrollBar_->setGeometry(w, 0, verticalScrollBar_->width(), h);
    // The bars' values are 16-bit. A maximum below the minimum (the viewport is
    // the larger) keeps the minimum at 0 and leaves the bar at 0.
    const int sheetShownWidth = sheetPicture_->width();
    const int sheetShownHeight = sheetPicture_->height();
    horizontalScrollBar_->setRange(0, static_cast<std::int16_t>(sheetShownWidth - w));
    verticalScrollBar_->setRange(0, static_cast<std::int16_t>(sheetShownHeight - h));
    verticalScrollBar_->setVisible(sheetShownHeight > h);
    horizontalScrollBar_->setVisible(sheetShownWidth > w);
    // Keep the sheet where the bars say it is, so the two never disagree.
    sheetPicture_->move(-horizontalScrollBar_->value(), -verticalScrollBar_->value());
}

std::optional<QPoint> SheetView::sheetPixelAt(QPoint point) const {
    // A point over a bar or the corner gives nothing, even where the picture lies under it.
    if (!viewport_->rect().contains(viewport_->mapFrom(this, point))) {
        return std::nullopt;
    }
    return sheetPicture_->pixelAt(sheetPicture_->mapFrom(this, point));
}

std::optional<SheetPlace> SheetView::gridCellAtPointer() const {
    const auto pixel = sheetPixelAt(mapFromGlobal(QCursor::pos()));
    return pixel ? GridCellAt(pixel->x(), pixel->y()) : std::nullopt;
}

// ---- Digits

void SheetView::pressSheet(Qt::MouseButton button, int x, int y) {
    // Any button other than the right one leaves popupPixel_ as it is.
    if (button != Qt::RightButton) {
        return;
    }
    popupPixel_ = QPoint(x, y);
    // The popup opens at the pressed pixel as shown on screen, whatever the zoom.
    digitPopup_->popup(sheetPicture_->mapToGlobal(sheetPicture_->widgetPoint(popupPixel_)));
}

void SheetView::writeDigitAtPopup(int value) {
    writeDigitAt(popupPixel_, static_cast<std::uint8_t>(value));
}

void SheetView::writeDigitAtPointer(std::uint8_t value) {
    if (const auto pixel = sheetPixelAt(mapFromGlobal(QCursor::pos()))) {
        writeDigitAt(*pixel, value);
    }
}

void SheetView::writeDigitAt(QPoint sheetPixel, std::uint8_t value) {
    // A sheet pixel outside the grids, such as a gap, an outline or the margin, changes nothing
    // and emits nothing.
    const std::optional<SheetPlace> place = GridCellAt(sheetPixel.x(), sheetPixel.y());
    if (!place) {
        return;
    }
    drawTile(*place, value);
    sheetPicture_->repaintNow();
    sheetDigits_[place->row][place->col] = value;
    emit sheetChanged();
}

const QImage& SheetView::digitStrip() {
    if (digitStrip_.isNull()) {
        digitStrip_ = QImage(":/pressik/digit_strip.png");
    }
    return digitStrip_;
}

void SheetView::drawTile(SheetPlace place, std::uint8_t value) {
    const QPoint at = TilePixel(place);
    // A tileBlock-square block is copied from column 0 of the strip to the place's top left.
    sheetPicture_->copyBlock(digitStrip(), 0, StripY(value), tileBlock, tileBlock, at.x(), at.y());
}

void SheetView::putPuzzle(SheetPlace cell, const puzzle_files::DigitGrid& givens) {
    const SheetPlace origin = GridOrigin(cell);
    PutGrid(sheetDigits_, origin, givens);
    // Only the grid's 81 places are drawn; the gaps around it keep their pixels.
    for (int r = origin.row; r < origin.row + 9; ++r) {
        for (int c = origin.col; c < origin.col + 9; ++c) {
            drawTile({r, c}, sheetDigits_[r][c]);
        }
    }
    sheetPicture_->repaintNow();
    emit sheetChanged();
}

// ---- The whole sheet

void SheetView::showSheet(const SheetDigits& digits) {
    sheetPicture_->clear();
    sheetDigits_ = digits;
    redrawSheet();
    sheetPicture_->repaintNow();
    emit sheetChanged();
}

void SheetView::redrawSheet() {
    // Every place is drawn, gaps included; any value outside 1 to 9 is drawn blank.
    for (int c = 0; c < sheetCols; ++c) {
        for (int r = 0; r < sheetRows; ++r) {
            const std::uint8_t d = sheetDigits_[r][c];
            if (d >= 1 && d <= 9) {
                drawTile({r, c}, d);
            } else {
                // The white inside of the blank tile, which leaves the grid
                // lines of a gap place.
                const QPoint at = TilePixel({r, c});
                // For place (0, 0) the block is copied from strip (1, 253) to sheet (11, 11).
                sheetPicture_->copyBlock(digitStrip(), 1, StripY(0) + 1, tileBlock, tileBlock,
                                         at.x() + 1, at.y() + 1);
            }
        }
    }
}

void SheetView::clearSheet() {
    sheetPicture_->clear();
    // Every place becomes 0; no tiles are drawn here.
    sheetDigits_ = {};
    emit sheetChanged();
}

}  // namespace pressik
