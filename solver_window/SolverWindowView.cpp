// The 表示 menu of SolverWindow: the remaining candidates over the board, the chosen
// digit highlighted, what the last press ruled out or filled, and a hint for
// the next step in a note. All of it reads the board and paints over its
// layer; none of it writes the board or the layer.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "hints/CandidateView.h"
#include "platform/Menus.h"
#include "solver_window/BoardViewPainter.h"
#include "solver_window/SolverWindow.h"

namespace marvik {
namespace {

const QString candidatesKey = QStringLiteral("view/candidates");
const QString highlightKey = QStringLiteral("view/highlight");
// The named button lights up twice: on, off, on, off.
constexpr int blinkSteps = 4;
constexpr int blinkMilliseconds = 150;
// The note goes by itself after a while, if no action ended it before.
constexpr int noteMilliseconds = 20000;
const QColor buttonFlash(206, 170, 255);

}  // namespace

void SolverWindow::buildViewMenu() {
    const platform::MenuItem<SolverWindow> viewItems[] = {
        {"candidatesAction", "候補を表示(&C)", &SolverWindow::toggleCandidates, "Ctrl+K", true},
        {"highlightAction", "数字を強調(&D)", &SolverWindow::toggleHighlight, nullptr, true},
        {"hintSeparator", "", nullptr},
        {"hintAction", "ヒント(&H)", &SolverWindow::showHint, "Ctrl+H"},
    };
    QMenu* view = platform::AddMenu(*this, "viewMenu", "表示(&V)", viewItems);
    candidatesAction_ = view->findChild<QAction*>("candidatesAction");
    highlightAction_ = view->findChild<QAction*>("highlightAction");
    const QSettings settings;
    candidatesAction_->setChecked(settings.value(candidatesKey, false).toBool());
    highlightAction_->setChecked(settings.value(highlightKey, false).toBool());

    hintNote_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    hintNote_->setObjectName("hintNote");
    hintNote_->setFont(font());
    hintNote_->setPalette(QToolTip::palette());
    hintNote_->setForegroundRole(QPalette::ToolTipText);
    hintNote_->setBackgroundRole(QPalette::ToolTipBase);
    hintNote_->setAutoFillBackground(true);
    hintNote_->setFrameStyle(QFrame::Box | QFrame::Plain);
    hintNote_->setMargin(4);
    hintNote_->setAttribute(Qt::WA_ShowWithoutActivating);
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(noteMilliseconds);
    connect(noteTimer_, &QTimer::timeout, hintNote_, &QWidget::hide);
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(blinkMilliseconds);
    connect(blinkTimer_, &QTimer::timeout, this, &SolverWindow::blinkStep);

    qApp->installEventFilter(this);
}

void SolverWindow::toggleCandidates() {
    QSettings().setValue(candidatesKey, candidatesAction_->isChecked());
    board_->update();
}

void SolverWindow::toggleHighlight() {
    QSettings().setValue(highlightKey, highlightAction_->isChecked());
    board_->update();
}

// A hint names only a button the user can press now. When none applies but
// a disabled one would, the hint names that one and says how to get it back.
// In problem entry only the givens are checked.
void SolverWindow::showHint() {
    endShownEffects();
    const Hint hint = session_.NextHint([this](Button button) { return reachable(button); });
    shownHint_ = hint;
    shownFor_ = session_.board();
    QPushButton* button = hint.button ? buttons_.at(NumberOf(*hint.button)) : nullptr;
    showHintNote(QString::fromStdString(hint.text),
                 button != nullptr ? static_cast<QWidget*>(button) : board_);
    if (button != nullptr) {
        blinkButton(button);
    }
    board_->update();
}

const Hint* SolverWindow::shownHint() const {
    return shownHint_ && shownFor_ == session_.board() ? &*shownHint_ : nullptr;
}

void SolverWindow::showPressEffect(const PressEffect& effect) {
    endShownEffects();
    if (effect.Changed()) {
        shownPress_ = effect;
        shownFor_ = session_.board();
        board_->update();
    }
}

void SolverWindow::endShownEffects() {
    if (blinking_ != nullptr) {
        blinkTimer_->stop();
        blinking_->setPalette(QPalette());
        blinking_ = nullptr;
    }
    noteTimer_->stop();
    hintNote_->hide();
    if (shownPress_ || shownHint_) {
        shownPress_.reset();
        shownHint_.reset();
        board_->update();
    }
}

void SolverWindow::paintBoardView(QPainter& painter) const {
    ViewRequest request;
    request.candidates = candidatesAction_->isChecked();
    request.highlightDigit = highlightAction_->isChecked() ? session_.board().selectedDigit : 0;
    const bool current = shownFor_ == session_.board();
    if (current && shownPress_) {
        request.lastPress = &*shownPress_;
    }
    if (current && shownHint_) {
        request.hint = &*shownHint_;
    }
    if (!request.candidates && request.highlightDigit == 0 && request.hint == nullptr) {
        return;
    }
    const CellViews views = PlanBoardView(session_.board(), request);
    if (!Plain(views)) {
        PaintCellViews(painter, views, board_->Image());
    }
}

// Below the widget, or above it where the screen ends; never over the
// window's edge of the screen.
void SolverWindow::showHintNote(const QString& text, QWidget* at) {
    hintNote_->setText(text);
    hintNote_->adjustSize();
    const QSize size = hintNote_->size();
    QPoint place = at->mapToGlobal(QPoint(0, at->height() + 2));
    if (const QScreen* screen = at->screen()) {
        const QRect room = screen->availableGeometry();
        if (place.y() + size.height() > room.bottom()) {
            place = at->mapToGlobal(QPoint(0, -size.height() - 2));
        }
        place.setX(
            std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    }
    hintNote_->move(place);
    hintNote_->show();
    hintNote_->raise();
    noteTimer_->start();
}

void SolverWindow::blinkButton(QPushButton* button) {
    blinking_ = button;
    blinksLeft_ = blinkSteps;
    blinkStep();
    blinkTimer_->start();
}

void SolverWindow::blinkStep() {
    if (blinking_ == nullptr || blinksLeft_ <= 0) {
        blinkTimer_->stop();
        return;
    }
    if (blinksLeft_ % 2 == 0) {
        QPalette flash = blinking_->palette();
        flash.setColor(QPalette::Button, buttonFlash);
        blinking_->setPalette(flash);
    } else {
        // Back to the palette it inherits, as before the blink.
        blinking_->setPalette(QPalette());
    }
    if (--blinksLeft_ == 0) {
        blinkTimer_->stop();
        blinking_ = nullptr;
    }
}

// The row and column quint buttons lie outside their frame, out of sight.
bool SolverWindow::reachable(Button button) const {
    const QPushButton* widget = buttons_.at(NumberOf(button));
    return widget->parentWidget()->rect().contains(widget->geometry());
}

bool SolverWindow::belongs(const QObject* object) const {
    for (; object != nullptr; object = object->parent()) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

// The next action of the user: a mouse press on the board, the palette, a
// button or a menu, or any key other than a modifier alone (a shortcut is
// seen before it acts, so a press or a hint shows its own effect).
bool SolverWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == hintNote_) {
                hintNote_->hide();
            } else if ((watched == board_ || watched == palette_ ||
                        qobject_cast<QAbstractButton*>(watched) != nullptr ||
                        qobject_cast<QMenuBar*>(watched) != nullptr ||
                        qobject_cast<QMenu*>(watched) != nullptr) &&
                       belongs(watched)) {
                endShownEffects();
            }
            break;
        case QEvent::WindowDeactivate:
            // A note stays over the window only while the window is in use.
            if (watched == this) {
                hintNote_->hide();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key < Qt::Key_Shift || key > Qt::Key_ScrollLock) && watched->isWidgetType() &&
                belongs(watched)) {
                endShownEffects();
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace marvik
