/*
 * Builds the sheet's screen widget: a viewport that clips the sheet picture, two scroll bars that
 * shift the picture by minus their values, a digit popup and window-wide key actions, all
 * reporting through signals. Bar values are in shown pixels, so scrolledCorner and scrollTo
 * convert through zoom_. layoutViewport recomputes the bars' ranges after each resize or zoom and
 * then moves the picture to match them. drawChange copies tiles from the digit strip, read on
 * first use, into the picture and repaints at once.
 */
#include "sheet_window/SheetView.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

#include "appearance/Zoom.h"
#include "platform/Appearance.h"

namespace pressik {

namespace {

// The sheet picture's size at 100 percent. The bar sizes and steps below are also at 100 percent,
// and setZoom scales them.
constexpr int sheetWidth = 552;
constexpr int sheetHeight = 832;
constexpr int barThickness = 17;
constexpr int barSingleStep = 10;
constexpr int barPageStep = 280;

}  // namespace

SheetView::SheetView(QWidget* parent) : QWidget(parent) {
    viewport_ = new QWidget(this);
    viewport_->setObjectName("viewport");
    // As the viewport's child, the picture is clipped to it, so moving it scrolls.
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
    // With tracking off, these fire once the thumb is released, or at once on a step or page
    // click.
    connect(horizontalScrollBar_, &QScrollBar::valueChanged, this,
            [this](int value) { sheetPicture_->move(-value, sheetPicture_->y()); });
    connect(verticalScrollBar_, &QScrollBar::valueChanged, this,
            [this](int value) { sheetPicture_->move(sheetPicture_->x(), -value); });
    connect(sheetPicture_, &platform::Picture::pixelPressed, this, &SheetView::sheetPressed);

    // "1" to "9" write the digit's tile, "c" the blank tile.
    digitPopup_ = new QMenu(QStringLiteral("入力"), this);
    digitPopup_->setObjectName("digitPopup");
    // 0 comes last so that the clearing entry is the popup's last; it is reported as value 0.
    for (const int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        QAction* item =
            digitPopup_->addAction(value == 0 ? QStringLiteral("c") : QString::number(value));
        item->setObjectName(value == 0 ? QStringLiteral("clearCell")
                                       : QStringLiteral("writeDigit%1").arg(value));
        connect(item, &QAction::triggered, this, [this, value] { emit popupDigitChosen(value); });
    }
    buildKeys();
}

// Shortcuts of actions that no menu shows, for the whole window whatever has
// the focus: a digit 1 to 9 (0 and the others clear), and the paste.
void SheetView::buildKeys() {
    // The handler is generic so that each lambda keeps its own type. The action has to be added to
    // this widget for its shortcuts to work.
    const auto addKeys = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    for (int d = 1; d <= 9; ++d) {
        // Qt's codes for the keys 0 to 9 are consecutive, so Key_0 + d is the key for d.
        addKeys({QKeySequence(Qt::Key_0 + d)}, [this, d] { emit digitTyped(d); });
    }
    addKeys({QKeySequence(Qt::Key_0), QKeySequence(Qt::Key_C), QKeySequence(Qt::Key_Space),
             QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
            [this] { emit digitTyped(0); });
    addKeys(QKeySequence::keyBindings(QKeySequence::Paste), [this] { emit pasteTyped(); });
}

const QImage& SheetView::sheetImage() const {
    return sheetPicture_->image();
}

// ---- Viewport

void SheetView::setZoom(int percent) {
    zoom_ = percent;
    sheetPicture_->setZoom(percent);
    const int thickness = appearance::Scaled(barThickness, percent);
    horizontalScrollBar_->setFixedHeight(thickness);
    verticalScrollBar_->setFixedWidth(thickness);
    for (QScrollBar* bar : {horizontalScrollBar_, verticalScrollBar_}) {
        bar->setSingleStep(appearance::Scaled(barSingleStep, percent));
        bar->setPageStep(appearance::Scaled(barPageStep, percent));
    }
    // The picture's size changed with the zoom, so the bar ranges change too.
    layoutViewport();
}

// scrollTo scales sheet pixels into bar values with Scaled, and here LayoutPixel goes the other
// way at the same zoom.
QPoint SheetView::scrolledCorner() const {
    return {appearance::LayoutPixel(horizontalScrollBar_->value(), zoom_),
            appearance::LayoutPixel(verticalScrollBar_->value(), zoom_)};
}

void SheetView::scrollTo(QPoint sheetPixel) {
    // setValue keeps the value within the bar's range, so a pixel past the end scrolls only as far
    // as the bar goes.
    horizontalScrollBar_->setValue(appearance::Scaled(sheetPixel.x(), zoom_));
    verticalScrollBar_->setValue(appearance::Scaled(sheetPixel.y(), zoom_));
}

void SheetView::setScheme(appearance::Scheme scheme) {
    sheetPicture_->setColourMap(scheme == appearance::Scheme::Dark ? platform::DarkSchemePixel
                                                                   : nullptr);
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutViewport();
}

void SheetView::layoutViewport() {
    // Clamped at 0 so that a widget narrower than a bar gives an empty viewport, not a negative
    // size.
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
    // Example: a picture 552 wide in a 400-wide viewport gives 0 to 152; in a 600-wide one the
    // maximum is -48 and the bar stays at 0.
    horizontalScrollBar_->setRange(0, static_cast<std::int16_t>(sheetShownWidth - w));
    verticalScrollBar_->setRange(0, static_cast<std::int16_t>(sheetShownHeight - h));
    // A bar shows only while the picture overflows the viewport in its direction.
    verticalScrollBar_->setVisible(sheetShownHeight > h);
    horizontalScrollBar_->setVisible(sheetShownWidth > w);
    // Keep the sheet where the bars say it is, so the two never disagree.
    sheetPicture_->move(-horizontalScrollBar_->value(), -verticalScrollBar_->value());
}

std::optional<QPoint> SheetView::sheetPixelAt(QPoint point) const {
    // Outside the viewport, on a bar or in the corner between them, no sheet pixel counts, even
    // where the hidden picture extends.
    if (!viewport_->rect().contains(viewport_->mapFrom(this, point))) {
        return std::nullopt;
    }
    return sheetPicture_->pixelAt(sheetPicture_->mapFrom(this, point));
}

std::optional<QPoint> SheetView::sheetPixelAtPointer() const {
    return sheetPixelAt(mapFromGlobal(QCursor::pos()));
}

// ---- Drawing

void SheetView::openDigitPopup(QPoint sheetPixel) {
    // The sheet pixel goes to the picture's widget point, then to screen coordinates for the
    // popup.
    digitPopup_->popup(sheetPicture_->mapToGlobal(sheetPicture_->widgetPoint(sheetPixel)));
}

const QImage& SheetView::digitStrip() {
    // Null until the first tile is drawn; read once and kept.
    if (digitStrip_.isNull()) {
        digitStrip_ = QImage(":/pressik/digit_strip.png");
    }
    return digitStrip_;
}

void SheetView::drawTile(SheetPlace place, std::uint8_t value) {
    const SheetPixel at = TilePixel(place);
    sheetPicture_->copyBlock(digitStrip(), 0, StripY(value), tileBlock, tileBlock, at.x, at.y);
}

void SheetView::drawChange(const Sheet& sheet, const SheetChange& change) {
    const SheetDigits& digits = sheet.sheetDigits();
    switch (change.kind) {
        case SheetChange::Kind::Nothing:
            return;
        case SheetChange::Kind::Places:
            // Redraws the rows-by-cols block from first. For example, first (2, 3) with 1 row and
            // 3 columns redraws row 2, columns 3 to 5.
            for (int r = change.first.row; r < change.first.row + change.rows; ++r) {
                for (int c = change.first.col; c < change.first.col + change.cols; ++c) {
                    drawTile({r, c}, digits[r][c]);
                }
            }
            break;
        case SheetChange::Kind::WholeSheet:
            // An empty place keeps the empty sheet's lines: inside them it is
            // as white as the blank tile.
            sheetPicture_->clear();
            for (int r = 0; r < sheetRows; ++r) {
                for (int c = 0; c < sheetCols; ++c) {
                    if (digits[r][c] != 0) {
                        drawTile({r, c}, digits[r][c]);
                    }
                }
            }
            break;
    }
    sheetPicture_->repaintNow();
}

}  // namespace pressik
