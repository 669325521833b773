// The sheet on screen: the sheet picture in a viewport with two scroll bars,
// and the popup that offers a digit for a grid cell. It draws the sheet it is
// given and reports presses, popup choices and keys as signals; the window
// owns the sheet and is the only one to change it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "appearance/Colours.h"
#include "platform/Picture.h"
#include "print_sheet/Sheet.h"

class QMenu;
class QScrollBar;

namespace pressik {

inline QPoint ToQPoint(SheetPixel pixel) {
    return {pixel.x, pixel.y};
}
inline SheetPixel ToSheetPixel(QPoint point) {
    return {point.x(), point.y()};
}

class SheetView : public QWidget {
    Q_OBJECT

  public:
    explicit SheetView(QWidget* parent = nullptr);

    QWidget& viewport() { return *viewport_; }
    platform::Picture& sheetPicture() { return *sheetPicture_; }
    QScrollBar& horizontalScrollBar() { return *horizontalScrollBar_; }
    QScrollBar& verticalScrollBar() { return *verticalScrollBar_; }
    // The whole sheet as drawn, also where it is scrolled out of view.
    const QImage& sheetImage() const;

    // Draws what change wrote of sheet and shows it at once.
    void drawChange(const Sheet& sheet, const SheetChange& change);
    // Opens the digit popup at the sheet pixel.
    void openDigitPopup(QPoint sheetPixel);

    // The sheet pixel at point of this widget, when the viewport shows the
    // sheet there.
    std::optional<QPoint> sheetPixelAt(QPoint point) const;
    // The sheet pixel under the mouse pointer, where the viewport shows it.
    std::optional<QPoint> sheetPixelAtPointer() const;

    // Shows the sheet, the bars and their steps at percent of their size.
    void setZoom(int percent);
    // The sheet pixel at the viewport's top left, and scrolling the sheet
    // so that a pixel is there (as far as the bars reach).
    QPoint scrolledCorner() const;
    void scrollTo(QPoint sheetPixel);
    // The sheet's colours on screen; the sheet itself, as printed, keeps its
    // own.
    void setScheme(appearance::Scheme scheme);

  signals:
    // A mouse button was pressed on sheet pixel (x, y).
    void sheetPressed(Qt::MouseButton button, int x, int y);
    // The popup's choice: 1 to 9, or 0 for "c".
    void popupDigitChosen(int value);
    // A key typed anywhere in the window: digit 1 to 9, or 0 for the keys
    // that clear (0, c, Space, Delete, Backspace).
    void digitTyped(int value);
    // The paste key typed anywhere in the window.
    void pasteTyped();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The window-wide keys, reported by digitTyped and pasteTyped.
    void buildKeys();
    // Places the viewport and the bars in this widget and sets the bars'
    // ranges; the sheet stays where the bars say.
    void layoutViewport();
    // Copies the digit strip's tile for value (the blank tile for 0) to the
    // place.
    void drawTile(SheetPlace place, std::uint8_t value);
    // The tiles, read when the first one is drawn: the sheet's first picture
    // does not need them.
    const QImage& digitStrip();

    int zoom_ = 100;
    QImage digitStrip_;  // never shown
    QWidget* viewport_ = nullptr;
    platform::Picture* sheetPicture_ = nullptr;
    QScrollBar* horizontalScrollBar_ = nullptr;
    QScrollBar* verticalScrollBar_ = nullptr;
    QMenu* digitPopup_ = nullptr;
};

}  // namespace pressik
