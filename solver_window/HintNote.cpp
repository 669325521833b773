/*
 * A frameless label in the tooltip's colours that shows a hint's text beside a widget. It hides
 * itself after twenty seconds by a single-shot timer, at a click on it, or on dismiss. Each showAt
 * restyles, sizes and places the note, then restarts that timer, so a new text gets the full time.
 */
#include "solver_window/HintNote.h"

#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace marvik {

namespace {

// The note goes by itself after a while, if no action ended it before.
constexpr int noteMilliseconds = 20000;

}  // namespace

HintNote::HintNote(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint), timer_(new QTimer(this)) {
    setObjectName("hintNote");
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setAttribute(Qt::WA_ShowWithoutActivating);
    timer_->setSingleShot(true);
    timer_->setInterval(noteMilliseconds);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
}

void HintNote::showAt(const QString& text, QWidget* at) {
    // The window's zoom and scheme as they are now.
    setFont(parentWidget()->font());
    setPalette(QToolTip::palette());
    setText(text);
    adjustSize();
    const QSize noteSize = size();
    QPoint place = at->mapToGlobal(QPoint(0, at->height() + 2));
    if (const QScreen* screen = at->screen()) {
        const QRect room = screen->availableGeometry();
        // When the note would pass the bottom of the screen's usable area, it goes above the
        // widget, with the same two-pixel gap.
        if (place.y() + noteSize.height() > room.bottom()) {
            place = at->mapToGlobal(QPoint(0, -noteSize.height() - 2));
        }
        // When the note is wider than the screen, the upper bound drops to room.left(), so its
        // left edge stays visible.
        place.setX(std::clamp(place.x(), room.left(),
                              std::max(room.left(), room.right() - noteSize.width())));
    }
    move(place);
    show();
    raise();
    timer_->start();
}

void HintNote::dismiss() {
    timer_->stop();
    hide();
}

void HintNote::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    hide();
}

}  // namespace marvik
