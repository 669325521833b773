// The 表示 menu of Form1: the remaining candidates over the board, the chosen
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
#include "solver_window/Form1.h"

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

const char* const problemEntryText = "問題の入力中です。「答え入力」を押すとヒントを出せます。";
const char* const disabledText = "このボタンは今は押せません。";
const char* const clickToEnableText = "盤面をクリックすると押せるようになります。";

}  // namespace

void Form1::BuildViewMenu() {
    const platform::MenuItem<Form1> viewItems[] = {
        {"menCandidates", "候補を表示(&C)", &Form1::menCandidates_Click, "Ctrl+K", true},
        {"menHighlight", "数字を強調(&D)", &Form1::menHighlight_Click, nullptr, true},
        {"menViewSeparator", "", nullptr},
        {"menHint", "ヒント(&H)", &Form1::menHint_Click, "Ctrl+H"},
    };
    QMenu* view = platform::AddMenu(*this, "menV", "表示(&V)", viewItems);
    candidatesAction_ = view->findChild<QAction*>("menCandidates");
    highlightAction_ = view->findChild<QAction*>("menHighlight");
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
    connect(blinkTimer_, &QTimer::timeout, this, &Form1::BlinkStep);

    qApp->installEventFilter(this);
}

void Form1::menCandidates_Click() {
    QSettings().setValue(candidatesKey, candidatesAction_->isChecked());
    picture1_->update();
}

void Form1::menHighlight_Click() {
    QSettings().setValue(highlightKey, highlightAction_->isChecked());
    picture1_->update();
}

// A hint names only a button the user can press now. When none applies but
// a disabled one would, the hint names that one and says how to get it back.
// In problem entry only the givens are checked.
void Form1::menHint_Click() {
    EndShownEffects();
    Hint hint;
    if (board_.inputMode == problemEntry) {
        hint = FindBoardProblem(board_);
        if (hint.kind == HintKind::Nothing) {
            hint.text = problemEntryText;
        }
    } else {
        hint = FindHint(board_, [this](Button button) {
            return Reachable(button) && commands_[NumberOf(button)]->isEnabled();
        });
        if (hint.kind == HintKind::Nothing) {
            Hint disabled = FindHint(board_, [this](Button button) { return Reachable(button); });
            if (disabled.button) {
                hint = std::move(disabled);
                hint.text += std::string("\n") + disabledText;
                if (board_.inputMode == answerEntry) {
                    hint.text += clickToEnableText;
                }
            }
        }
    }
    shownHint_ = hint;
    shownFor_ = board_;
    QPushButton* button = hint.button ? commands_.at(NumberOf(*hint.button)) : nullptr;
    ShowHintNote(QString::fromStdString(hint.text),
                 button != nullptr ? static_cast<QWidget*>(button) : picture1_);
    if (button != nullptr) {
        BlinkButton(button);
    }
    picture1_->update();
}

const Hint* Form1::ShownHint() const {
    return shownHint_ && shownFor_ == board_ ? &*shownHint_ : nullptr;
}

void Form1::ShowPressEffect(const PressEffect& effect) {
    EndShownEffects();
    if (effect.Changed()) {
        shownPress_ = effect;
        shownFor_ = board_;
        picture1_->update();
    }
}

void Form1::EndShownEffects() {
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
        picture1_->update();
    }
}

void Form1::PaintBoardView(QPainter& painter) const {
    ViewRequest request;
    request.candidates = candidatesAction_->isChecked();
    request.highlightDigit = highlightAction_->isChecked() ? board_.selectedDigit : 0;
    const bool current = shownFor_ == board_;
    if (current && shownPress_) {
        request.lastPress = &*shownPress_;
    }
    if (current && shownHint_) {
        request.hint = &*shownHint_;
    }
    if (!request.candidates && request.highlightDigit == 0 && request.hint == nullptr) {
        return;
    }
    const CellViews views = PlanBoardView(board_, request);
    if (!Plain(views)) {
        PaintCellViews(painter, views, picture1_->Image());
    }
}

// Below the widget, or above it where the screen ends; never over the
// window's edge of the screen.
void Form1::ShowHintNote(const QString& text, QWidget* at) {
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

void Form1::BlinkButton(QPushButton* button) {
    blinking_ = button;
    blinksLeft_ = blinkSteps;
    BlinkStep();
    blinkTimer_->start();
}

void Form1::BlinkStep() {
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
bool Form1::Reachable(Button button) const {
    const QPushButton* widget = commands_.at(NumberOf(button));
    return widget->parentWidget()->rect().contains(widget->geometry());
}

bool Form1::Belongs(const QObject* object) const {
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
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == hintNote_) {
                hintNote_->hide();
            } else if ((watched == picture1_ || watched == picture2_ ||
                        qobject_cast<QAbstractButton*>(watched) != nullptr ||
                        qobject_cast<QMenuBar*>(watched) != nullptr ||
                        qobject_cast<QMenu*>(watched) != nullptr) &&
                       Belongs(watched)) {
                EndShownEffects();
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
                Belongs(watched)) {
                EndShownEffects();
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace marvik
