// The sheet on screen: the sheet picture in a viewport with two scroll bars,
// the digits it shows, and the popup that writes a digit into a grid cell. It
// knows no window: it says when the sheet changed, and files, printing and
// the caption are left to whoever holds it.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "appearance/Colours.h"
#include "platform/Picture.h"
#include "print_sheet/SheetFile.h"
#include "print_sheet/SheetGrids.h"
#include "puzzle_files/DigitGrid.h"

class QMenu;
class QScrollBar;

namespace pressik {

// The digit strip's tiles are tileBlock pixels square, one every 28 pixels
// down. StripY: the strip's row of the tile for value, the digit's (1 to 9)
// or the blank tile (0). TilePixel: where a cell place's tile goes on the
// sheet.
inline constexpr int tileBlock = 24;
int StripY(std::uint8_t value);
QPoint TilePixel(SheetPlace place);

class SheetView : public QWidget {
    Q_OBJECT

  public:
    explicit SheetView(QWidget* parent = nullptr);

    const SheetDigits& sheetDigits() const { return sheetDigits_; }
    QWidget& viewport() { return *viewport_; }
    platform::Picture& sheetPicture() { return *sheetPicture_; }
    QScrollBar& horizontalScrollBar() { return *horizontalScrollBar_; }
    QScrollBar& verticalScrollBar() { return *verticalScrollBar_; }
    // The whole sheet as drawn, also where it is scrolled out of view.
    const QImage& sheetImage() const;

    // A press on sheet pixel (x, y): the right button opens the digit popup
    // there, any other does nothing.
    void pressSheet(Qt::MouseButton button, int x, int y);
    // The popup's choice: value (1 to 9, or 0 for "c", the blank tile) into
    // the grid cell of the last right press; a press outside the grids is
    // ignored.
    void writeDigitAtPopup(int value);
    // The same for the grid cell under the mouse pointer, as a typed key does.
    void writeDigitAtPointer(std::uint8_t value);

    // The grid cell under the mouse pointer, where the viewport shows it.
    std::optional<SheetPlace> gridCellAtPointer() const;
    // The sheet pixel at point of this widget, when the viewport shows the
    // sheet there.
    std::optional<QPoint> sheetPixelAt(QPoint point) const;

    // Shows the sheet, the bars and their steps at percent of their size.
    void setZoom(int percent);
    // The sheet pixel at the viewport's top left, and scrolling the sheet
    // so that a pixel is there (as far as the bars reach).
    QPoint scrolledCorner() const;
    void scrollTo(QPoint sheetPixel);
    // The sheet's colours on screen; the sheet itself, as printed, keeps its
    // own.
    void setScheme(appearance::Scheme scheme);

    // Fills the grid that holds the grid cell place with givens, drawing all
    // its cells.
    void putPuzzle(SheetPlace cell, const puzzle_files::DigitGrid& givens);
    // Shows digits as the whole sheet, as opening a sheet file does.
    void showSheet(const SheetDigits& digits);
    // The empty sheet.
    void clearSheet();

  signals:
    // The digits of the sheet were written to (the picture shows them).
    void sheetChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Places the viewport and the bars in this widget and sets the bars'
    // ranges; the sheet stays where the bars say.
    void layoutViewport();
    void writeDigitAt(QPoint sheetPixel, std::uint8_t value);
    // Copies the digit strip's tile for value (the blank tile for 0) to the
    // cell place.
    void drawTile(SheetPlace place, std::uint8_t value);
    void redrawSheet();
    // The tiles, read when the first one is drawn: the sheet's first picture
    // does not need them.
    const QImage& digitStrip();

    int zoom_ = 100;
    SheetDigits sheetDigits_{};
    QPoint popupPixel_;  // the sheet pixel of the last right press
    QImage digitStrip_;  // never shown
    QWidget* viewport_ = nullptr;
    platform::Picture* sheetPicture_ = nullptr;
    QScrollBar* horizontalScrollBar_ = nullptr;
    QScrollBar* verticalScrollBar_ = nullptr;
    QMenu* digitPopup_ = nullptr;
};

}  // namespace pressik
