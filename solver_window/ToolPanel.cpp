/*
 * Builds the entry, quit and technique buttons on the client widget from a fixed placement table,
 * with two group boxes and a divider line, and turns each click into the pressed(Button) signal.
 * Buttons are kept in buttons_ by NumberOf, and button(which) hands them back for enabling, the
 * reachability test and blinking. Blinking shares blinking_, blinksLeft_ and one lazily made
 * timer, and stopBlinking ends a blink early and restores the button.
 */
#include "solver_window/ToolPanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "hints/ButtonTexts.h"
#include "platform/Appearance.h"
#include "solver_window/GothicFont.h"

namespace marvik {

namespace {

constexpr double smallPoints = 8.25;
// The named button lights up twice: on, off, on, off.
constexpr int blinkSteps = 4;
// One step per tick: the first step runs at once, so four steps end 450 ms after the blink starts.
constexpr int blinkMilliseconds = 150;

// Chooses the parent widget, and with it what a button's x and y are relative to.
enum class Place { Client, PairsFrame, LargerSetsFrame };

struct ButtonPlace {
    Button button;
    Place place;
    int x, y, w, h;
    double points;  // 0: the window's font
};

// In the order the buttons are made, which is their order for the Tab key.
const ButtonPlace buttonPlaces[] = {
    {Button::ProblemEntry, Place::Client, 392, 232, 65, 25, 0},
    {Button::AnswerEntry, Place::Client, 392, 264, 65, 25, 0},
    {Button::KeepSnapshot, Place::Client, 392, 296, 65, 25, 0},
    {Button::RestoreSnapshot, Place::Client, 392, 328, 65, 25, 0},
    {Button::Quit, Place::Client, 400, 416, 57, 25, 0},
    {Button::MarkBoxHiddenSingles, Place::Client, 48, 296, 33, 25, 0},
    {Button::MarkNakedSingles, Place::Client, 96, 296, 33, 25, 0},
    {Button::MarkRowHiddenSingles, Place::Client, 144, 296, 33, 25, 0},
    {Button::MarkColumnHiddenSingles, Place::Client, 192, 296, 33, 25, 0},
    {Button::FillBoxHiddenSingles, Place::Client, 8, 344, 41, 25, 0},
    {Button::FillSingles, Place::Client, 8, 376, 41, 25, 0},
    {Button::Pointing, Place::Client, 64, 344, 41, 25, 0},
    {Button::Claiming, Place::Client, 64, 376, 41, 25, 0},
    {Button::BoxHiddenPairs, Place::PairsFrame, 8, 16, 33, 25, smallPoints},
    {Button::RowNakedPairs, Place::PairsFrame, 8, 48, 33, 25, smallPoints},
    {Button::ColumnNakedPairs, Place::PairsFrame, 8, 80, 33, 25, smallPoints},
    {Button::BoxNakedPairs, Place::PairsFrame, 48, 16, 33, 25, smallPoints},
    {Button::RowHiddenPairs, Place::PairsFrame, 48, 48, 33, 25, smallPoints},
    {Button::ColumnHiddenPairs, Place::PairsFrame, 48, 80, 33, 25, smallPoints},
    {Button::BoxNakedTriples, Place::LargerSetsFrame, 8, 16, 33, 25, 0},
    {Button::RowTriples, Place::LargerSetsFrame, 8, 48, 33, 25, 0},
    {Button::ColumnTriples, Place::LargerSetsFrame, 8, 80, 33, 25, 0},
    {Button::RowNakedQuads, Place::LargerSetsFrame, 48, 48, 33, 25, 0},
    {Button::ColumnNakedQuads, Place::LargerSetsFrame, 48, 80, 33, 25, 0},
    // Outside the 89-pixel frame, so clipped out of sight.
    {Button::RowNakedQuints, Place::LargerSetsFrame, 104, 48, 33, 25, 0},
    {Button::ColumnNakedQuints, Place::LargerSetsFrame, 104, 80, 33, 25, 0},
    {Button::CrossBandXWings, Place::Client, 304, 344, 33, 25, 0},
    {Button::PairChains, Place::Client, 304, 376, 33, 25, 0},
    {Button::TarselWings, Place::Client, 304, 408, 33, 25, smallPoints},
};

}  // namespace

// The frames are made first because the table's frame buttons are parented to them; all geometry
// is in client pixels.
ToolPanel::ToolPanel(QWidget* client) : QObject(client) {
    setObjectName("toolPanel");
    pairsFrame_ = new QGroupBox("定員2", client);
    pairsFrame_->setObjectName("pairsFrame");
    pairsFrame_->setGeometry(112, 328, 89, 113);
    largerSetsFrame_ = new QGroupBox("定員3_4", client);
    largerSetsFrame_->setObjectName("largerSetsFrame");
    largerSetsFrame_->setGeometry(208, 328, 89, 113);

    for (const ButtonPlace& place : buttonPlaces) {
        // Frame buttons take coordinates inside their group box, so (8, 16) is near the frame's
        // corner, not the client's.
        QWidget* parent = place.place == Place::PairsFrame        ? pairsFrame_
                          : place.place == Place::LargerSetsFrame ? largerSetsFrame_
                                                                  : client;
        const ButtonText& text = TextOf(place.button);
        auto* button = new QPushButton(Utf8(text.caption), parent);
        button->setObjectName(Utf8(text.objectName));
        button->setGeometry(place.x, place.y, place.w, place.h);
        // A zero size keeps the font inherited from the parent.
        if (place.points > 0) {
            button->setFont(GothicFont(place.points));
        }
        // What a tool button looks for, on hover and for screen readers.
        if (!text.description.empty()) {
            button->setToolTip(Utf8(text.description));
            button->setAccessibleName(QString::fromStdString(AccessibleName(text)));
            button->setAccessibleDescription(Utf8(text.description));
        }
        // Stored by the button's number; later lookups through button(which) read this entry.
        buttons_[NumberOf(place.button)] = button;
        // The button is captured by value, so each lambda emits its own button and not the loop's
        // last.
        connect(button, &QPushButton::clicked, this,
                [this, which = place.button] { emit pressed(which); });
    }

    fillDivider_ = new QFrame(client);
    fillDivider_->setObjectName("fillDivider");
    fillDivider_->setFrameShape(QFrame::VLine);
    fillDivider_->setFrameShadow(QFrame::Plain);
    fillDivider_->setLineWidth(1);
    // Placed at x 56, between the fill buttons (x 8 to 49) and the pointing and claiming buttons
    // at x 64.
    fillDivider_->setGeometry(56, 336, 1, 105);
}

void ToolPanel::setEnabled(Button which, bool enabled) {
    button(which).setEnabled(enabled);
}

// True only when the whole button lies inside its parent's rectangle: a quint button at x 104, 33
// wide, reaches 137, past the 89-pixel frame, so it is not reachable.
bool ToolPanel::reachable(Button which) const {
    const QPushButton& widget = button(which);
    return widget.parentWidget()->rect().contains(widget.geometry());
}

void ToolPanel::blink(Button which) {
    // Made on the first blink and parented to the panel, so it is deleted with it.
    if (blinkTimer_ == nullptr) {
        blinkTimer_ = new QTimer(this);
        blinkTimer_->setInterval(blinkMilliseconds);
        connect(blinkTimer_, &QTimer::timeout, this, &ToolPanel::blinkStep);
    }
    // A new blink takes over the timer and restarts the count at four steps.
    blinking_ = &button(which);
    blinksLeft_ = blinkSteps;
    blinkStep();
    blinkTimer_->start();
}

void ToolPanel::stopBlinking() {
    if (blinking_ != nullptr) {
        blinkTimer_->stop();
        blinking_->setPalette(QPalette());
        blinking_ = nullptr;
    }
}

void ToolPanel::blinkStep() {
    // Covers a tick that arrives after stopBlinking or the last step.
    if (blinking_ == nullptr || blinksLeft_ <= 0) {
        blinkTimer_->stop();
        return;
    }
    // Even counts flash and odd ones restore: 4 flashes, 3 restores, 2 flashes, 1 restores, so the
    // button always ends in its own palette.
    if (blinksLeft_ % 2 == 0) {
        QPalette flash = blinking_->palette();
        // The flash colour follows the current scheme_, so a scheme change affects later flashes.
        flash.setColor(QPalette::Button,
                       platform::ColourOf(appearance::Overlay::ButtonFlash, scheme_));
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

}  // namespace marvik
