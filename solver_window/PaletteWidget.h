// The digit palette: the nine digits of the sprite sheet's red column, the
// chosen one in black. A press on a digit goes out as digitChosen.
#pragma once

#include <QImage>

#include "platform/Picture.h"

class QShowEvent;

namespace marvik {

class PaletteWidget : public platform::Picture {
    Q_OBJECT

  public:
    // sheet is the sprite sheet the digits come from.
    PaletteWidget(const QImage& sheet, QWidget* parent);

    // Shows digit 1 to 9 as the chosen one.
    void highlight(int digit);

  signals:
    void digitChosen(int digit);

  protected:
    // The strip is painted when it first appears; later showings leave it,
    // so the chosen digit stays highlighted while it stays chosen.
    void showEvent(QShowEvent* event) override;

  private:
    void paintDigits();

    QImage sheet_;
    bool painted_ = false;
};

// The palette row 0 to 8 for a press at pixel row p of the palette strip,
// whose vertical unit is 1.0036914 pixels.
int PaletteIndexAt(int p);

}  // namespace marvik
