// The note that shows a hint's text beside the button it names, or over the
// board: a small frameless window in the tooltip's colours that never takes
// the focus. It goes by itself after a while, or at a click on it.
#pragma once

#include <QLabel>

class QMouseEvent;
class QTimer;

namespace marvik {

class HintNote : public QLabel {
    Q_OBJECT

  public:
    explicit HintNote(QWidget* parent);

    // Shows text below the widget at, or above it where the screen ends;
    // never over the screen's edge.
    void showAt(const QString& text, QWidget* at);
    // Hides the note at once.
    void dismiss();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QTimer* timer_;
};

}  // namespace marvik
