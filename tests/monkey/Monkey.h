// Monkey runs: seeded random events on a real window under the offscreen
// platform, with checks after every event. A run reads MONKEY_EVENTS (10000
// by default) and MONKEY_SEED (a random seed by default); on a failure it
// prints the seed, the event that failed and the events before it, so that
// the same run can be played again; MONKEY_TRACE=1 prints every event as it
// is played. A crash, a sanitizer report or an event
// that does not come back prints the same before the program ends.
#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Appearance.h"
#include "platform/Picture.h"
#include "tests/support/ScriptedDialogs.h"

class QImage;
class QWidget;

namespace monkey {

// Whether a caption names the command that ends the program.
bool IsExit(const QString& caption);

// "left", "right" or "middle".
std::string ButtonName(Qt::MouseButton button);
// "x,y".
std::string PointText(QPoint point);

// Whether the 24x24 block of a at atA is the block of b at atB, pixel for
// pixel; both images are 32-bit.
bool SameBlock(const QImage& a, QPoint atA, const QImage& b, QPoint atB);

// Files for the dialogs.
void WriteFile(const QString& path, const QByteArray& bytes);
// Bytes that are no text at all.
QByteArray Junk(int size);

class Monkey {
  public:
    // program names the run in what it prints.
    explicit Monkey(std::string program);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    long Events() const { return events_; }
    std::uint64_t Seed() const { return seed_; }

    // Random choices.
    int Below(int n);
    bool Chance(double p);
    template <class T>
    const T& Any(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }
    QPoint PointIn(QRect area);

    // What the dialogs answer: before every event each queue of dialogs gets
    // a few answers drawn from these (file paths that exist, are missing or
    // broken, "" for a cancelled dialog; input answers, QString() for a
    // cancelled box; printers, nothing for a cancelled dialog), and the
    // questions a Yes or No.
    std::vector<QString> fileAnswers;
    std::vector<QString> inputAnswers;
    std::vector<std::optional<platform::PageSetup>> printerAnswers;
    // Texts put on the clipboard.
    std::vector<QString> clipboardTexts;

    // Plays the events: event() does one and says what it did, check() says
    // what is wrong afterwards ("" when nothing is). Stops at the first
    // failure, which it reports as a test failure with the seed and the last
    // events. Returns whether every check passed.
    bool Run(platform::ScriptedDialogs& dialogs, const std::function<std::string()>& event,
             const std::function<std::string()>& check);
    // Index of the event being played.
    long Current() const { return current_; }

    // Events that every window has; each says what it did ("" when there
    // was nothing to do). None of them ends the program.
    // A click on one of the window's push buttons.
    std::string ClickAnyButton(QWidget& window);
    // One of the window's actions: menu items, popup items and keys.
    std::string TriggerAnyAction(QWidget& window);
    // One of the 表示 menu's zoom and scheme items, which every window has.
    std::string ChangeAppearance(QWidget& window);
    // A key: one of keys, or of the shortcuts the window defines, to the
    // control with the focus.
    std::string TypeAnyKey(QWidget& window, const std::vector<QKeySequence>& keys);
    std::string SetAnyClipboardText();
    // When a popup menu is open: a click on one of its items or Escape.
    std::string AnswerOpenPopup();

  private:
    void Refill(platform::ScriptedDialogs& dialogs);
    static std::string Shown(platform::ScriptedDialogs& dialogs);

    std::string program_;
    std::uint64_t seed_;
    long events_;
    long current_ = -1;
    bool trace_ = false;
    std::mt19937_64 random_;
};

// What is wrong with a picture's look at the menu's zoom and scheme, or "":
// its widget is not the zoomed size of its pixels, or it does not show its
// pixels through the scheme's colours (the picture has no overlay).
std::string CheckAppearance(const platform::AppearanceMenu& menu, const platform::Picture& picture);

}  // namespace monkey
