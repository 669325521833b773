// Every button of the window, built from the button table: each in its place
// in the client area or in one of the two frames, with its caption, its
// font and, for a tool button, its tooltip and accessible texts. A click on
// any of them goes out as pressed(Button).
#pragma once

#include <QObject>
#include <QPointer>
#include <array>

#include "appearance/Colours.h"
#include "board/Button.h"

class QFrame;
class QGroupBox;
class QPushButton;
class QTimer;
class QWidget;

namespace marvik {

class ToolPanel : public QObject {
    Q_OBJECT

  public:
    // Builds the frames, the buttons and the divider as children of client.
    explicit ToolPanel(QWidget* client);

    QPushButton& button(Button which) const { return *buttons_.at(NumberOf(which)); }
    void setEnabled(Button which, bool enabled);
    // Whether the user can see and press the button: the row and column quint
    // buttons lie outside their frame, out of sight.
    bool reachable(Button which) const;

    // The colour a named button lights up in.
    void setScheme(appearance::Scheme scheme) { scheme_ = scheme; }
    // Lights the button up twice, as a hint names it.
    void blink(Button which);
    void stopBlinking();

  signals:
    void pressed(Button button);

  private:
    void blinkStep();

    std::array<QPushButton*, buttonNumberEnd> buttons_{};
    QGroupBox* pairsFrame_ = nullptr;
    QGroupBox* largerSetsFrame_ = nullptr;
    QFrame* fillDivider_ = nullptr;
    QTimer* blinkTimer_ = nullptr;
    QPointer<QPushButton> blinking_;
    appearance::Scheme scheme_ = appearance::Scheme::Light;
    int blinksLeft_ = 0;
};

}  // namespace marvik
