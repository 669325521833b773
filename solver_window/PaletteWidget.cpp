#include "solver_window/PaletteWidget.h"

#include <cmath>

#include "hints/ButtonTexts.h"
#include "solver_window/GothicFont.h"

namespace marvik {

int PaletteIndexAt(int p) {
    // The palette's vertical unit is 15.0553713 / 15 pixels; the position in
    // that unit is rounded to the nearest whole unit (an exact half to the
    // even neighbour, the default rounding mode) before the division.
    const double y = p / 1.0036914;
    return static_cast<int>(std::nearbyint(y)) / 30;
}

PaletteWidget::PaletteWidget(const QImage& sheet, QWidget* parent)
    : platform::Picture(QSize(32, 270), parent), sheet_(sheet) {
    setObjectName("palette");
    setAccessibleName(Utf8(paletteName));
    setAccessibleDescription(Utf8(paletteDescription));
    connect(this, &platform::Picture::pixelPressed, this,
            [this](Qt::MouseButton, int, int y) { emit digitChosen(PaletteIndexAt(y) + 1); });
}

void PaletteWidget::highlight(int digit) {
    const int index = digit - 1;
    paintDigits();
    copyBlock(sheet_, 2, 30 * index + 2, 26, 26, 2, 30 * index + 2);
    repaintNow();
}

void PaletteWidget::showEvent(QShowEvent* event) {
    platform::Picture::showEvent(event);
    if (!painted_) {
        painted_ = true;
        paintDigits();
    }
}

// The red column of the sheet; the strip's two right-hand pixel columns stay
// as they are.
void PaletteWidget::paintDigits() {
    copyBlock(sheet_, 30, 0, 30, 360, 0, 0);
}

}  // namespace marvik
