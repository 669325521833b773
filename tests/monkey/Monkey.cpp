/*
 * Drives randomized UI test runs: a Monkey seeds one generator from MONKEY_SEED or from fresh
 * entropy, then Run plays event callbacks one at a time against a live window and runs a check
 * callback after each. Each event's description goes into a fixed ring of text lines that is
 * shared with signal handlers and a sanitizer death callback, so a crash, sanitizer report or hang
 * still prints the seed and the recent events. Before every event, Refill reloads the scripted
 * dialog queues from the Monkey's answer lists. The event helpers pick randomly among a window's
 * buttons, actions, shortcuts, popups, appearance items and clipboard texts, and CheckAppearance
 * verifies a picture against the zoom and colour scheme.
 */
#include "tests/monkey/Monkey.h"

#include "appearance/Zoom.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

// Set when a sanitizer runtime is linked in: it calls back before the
// program ends on a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace monkey {

namespace {

// The last events, kept where a signal handler can print them without
// allocating.
constexpr int remembered = 40;
// Longer descriptions are cut by snprintf in Remember to 399 characters plus the terminator.
constexpr std::size_t lineLength = 400;
// Ring buffer: event i lives in slot i % 40, so a slot is overwritten 40 events later.
char lastEvents[remembered][lineLength];
// Count of events recorded so far, which is one past the highest index; SayLastEvents uses it to
// find the oldest slot still valid.
long eventsLogged = 0;
// Built once in the constructor so the crash path only copies bytes and never formats.
char header[200];
// An event that has not come back after this long hangs.
constexpr unsigned hangSeconds = 120;

// Writes straight to fd 2 with write(), which is async-signal-safe, unlike stdio or iostreams.
// Partial writes are resumed from where they stopped; an error or a zero-length write abandons the
// rest.
void Say(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0) {
            return;
        }
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void SayLastEvents() {
    Say(header);
    // Example: with 45 events logged, first is 5, and indices 5..44 print from slots 5..39 and
    // then 0..4, oldest first.
    const long first = std::max(0L, eventsLogged - remembered);
    for (long i = first; i < eventsLogged; ++i) {
        Say(lastEvents[i % remembered]);
        Say("\n");
    }
}

void OnDeath() {
    Say("\nmonkey: the program is ending on a sanitizer report or a crash.\n");
    SayLastEvents();
}

// Handles crash signals and the SIGALRM raised by the hang timer in Run.
void OnSignal(int signal) {
    Say(signal == SIGALRM ? "\nmonkey: an event did not come back (a hang).\n"
                          : "\nmonkey: the program crashed.\n");
    SayLastEvents();
    if (signal == SIGALRM) {
        // A hang leaves the process alive, so it is ended here with status 3.
        _exit(3);
    }
    // Restoring the default action and re-raising makes the process die of the original signal, so
    // its exit status still shows the crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Overwrites the slot for index, so a later call with the same index replaces the line.
void Remember(long index, const std::string& text) {
    std::snprintf(lastEvents[index % remembered], lineLength, "  event %ld: %s", index,
                  text.c_str());
    eventsLogged = index + 1;
}

std::string Text(const QString& text) {
    return text.toStdString();
}

std::string KeyText(const QKeySequence& key) {
    return Text(key.toString(QKeySequence::PortableText));
}

}  // namespace

// Compares only the caption text, so it works the same for buttons, actions and menu items.
bool IsExit(const QString& caption) {
    return caption.contains(QStringLiteral("終了"));
}

// Any button other than left or right is named "middle".
std::string ButtonName(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

std::string PointText(QPoint point) {
    return std::to_string(point.x()) + "," + std::to_string(point.y());
}

// Reads 24 rows of 24 QRgb values with raw pointers, so both blocks must lie fully inside their
// images. Each row is compared with memcmp.
bool SameBlock(const QImage& a, QPoint atA, const QImage& b, QPoint atB) {
    constexpr int size = 24;
    for (int y = 0; y < size; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(atA.y() + y)) + atA.x();
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(atB.y() + y)) + atB.x();
        if (std::memcmp(rowA, rowB, size * sizeof(QRgb)) != 0) {
            return false;
        }
    }
    return true;
}

// Fails silently: if the file cannot be opened, nothing is written.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

QByteArray Junk(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        // A fixed function of the index, so the same size always yields the same bytes and a
        // replayed run sees identical files.
        bytes[i] = static_cast<char>(i * 7919 % 251);
    }
    return bytes;
}

Monkey::Monkey(std::string program) : program_(std::move(program)) {
    // An empty or unset MONKEY_SEED means a fresh seed from random_device mixed with the clock; it
    // is printed below so the run can be replayed.
    const QByteArray seed = qgetenv("MONKEY_SEED");
    seed_ = seed.isEmpty() ? std::random_device{}() ^
                                 static_cast<std::uint64_t>(
                                     std::chrono::steady_clock::now().time_since_epoch().count())
                           : seed.toULongLong();
    trace_ = qEnvironmentVariableIsSet("MONKEY_TRACE");
    const QByteArray events = qgetenv("MONKEY_EVENTS");
    events_ = events.isEmpty() ? 10000 : events.toLong();
    random_.seed(seed_);
    std::snprintf(header, sizeof header,
                  "monkey %s: seed %llu; play it again with MONKEY_SEED=%llu MONKEY_EVENTS=%ld. "
                  "The last events:\n",
                  program_.c_str(), static_cast<unsigned long long>(seed_),
                  static_cast<unsigned long long>(seed_), events_);
    // The ring is shared by every Monkey, so each new run starts counting from zero.
    eventsLogged = 0;
    std::cout << "monkey " << program_ << ": seed " << seed_ << ", " << events_ << " events"
              << std::endl;
    // The weak declaration resolves to null when no sanitizer runtime is linked. Only in that case
    // are the crash signals hooked, which leaves a sanitizer's own signal handling in place.
    if (__sanitizer_set_death_callback != nullptr) {
        __sanitizer_set_death_callback(OnDeath);
    } else {
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(signal, OnSignal);
        }
    }
    std::signal(SIGALRM, OnSignal);
}

Monkey::~Monkey() {
    // Cancels any pending hang alarm before restoring the default handlers, so a late SIGALRM
    // cannot reach a handler of a finished run.
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    if (__sanitizer_set_death_callback != nullptr) {
        __sanitizer_set_death_callback(nullptr);
    } else {
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(signal, SIG_DFL);
        }
    }
}

// n must be at least 1; the range is inclusive, 0 to n-1.
int Monkey::Below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

bool Monkey::Chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

QPoint Monkey::PointIn(QRect area) {
    return {area.left() + Below(area.width()), area.top() + Below(area.height())};
}

// Clearing shown means Shown reports only the dialogs opened by the coming event. Each queue gets
// three drawn answers, and an empty answer list leaves its queue empty. The yes/no queue is always
// filled.
void Monkey::Refill(platform::ScriptedDialogs& dialogs) {
    dialogs.shown.clear();
    dialogs.fileAnswers.clear();
    dialogs.inputAnswers.clear();
    dialogs.printerAnswers.clear();
    dialogs.askAnswers.clear();
    for (int n = 0; n < 3; ++n) {
        if (!fileAnswers.empty()) {
            dialogs.fileAnswers.push_back(Any(fileAnswers));
        }
        if (!inputAnswers.empty()) {
            dialogs.inputAnswers.push_back(Any(inputAnswers));
        }
        if (!printerAnswers.empty()) {
            dialogs.printerAnswers.push_back(Any(printerAnswers));
        }
        dialogs.askAnswers.push_back(Chance(0.5));
    }
}

std::string Monkey::Shown(platform::ScriptedDialogs& dialogs) {
    std::string shown;
    for (const auto& dialog : dialogs.shown) {
        // Only the first line of each dialog's text is kept, so the event line stays on one line.
        shown += " [" + Text(dialog.kind) + " " + Text(dialog.text.section('\n', 0, 0)) + "]";
    }
    return shown;
}

bool Monkey::Run(platform::ScriptedDialogs& dialogs, const std::function<std::string()>& event,
                 const std::function<std::string()>& check) {
    const auto start = std::chrono::steady_clock::now();
    for (current_ = 0; current_ < events_; ++current_) {
        Refill(dialogs);
        // Recorded before the event runs, so a crash or hang inside it still shows which index was
        // playing.
        Remember(current_, "(playing)");
        // Armed across both the event and processEvents, because queued work triggered by the
        // event can hang too.
        alarm(hangSeconds);
        std::string done = event();
        QCoreApplication::processEvents();
        alarm(0);
        // Replaces the "(playing)" line with the event's own description plus the dialogs it
        // opened.
        Remember(current_, done + Shown(dialogs));
        if (trace_) {
            std::cout << lastEvents[current_ % remembered] << std::endl;
        }
        const std::string wrong = check();
        if (!wrong.empty()) {
            std::string last;
            const long first = std::max(0L, current_ + 1 - remembered);
            for (long i = first; i <= current_; ++i) {
                last += std::string(lastEvents[i % remembered]) + "\n";
            }
            ADD_FAILURE() << "monkey " << program_ << ": after event " << current_ << ": " << wrong
                          << "\n"
                          << header << last;
            return false;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "monkey " << program_ << ": " << events_ << " events in " << took.count()
              << " s, seed " << seed_ << ", every check passed" << std::endl;
    return true;
}

std::string Monkey::ClickAnyButton(QWidget& window) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!IsExit(button->text())) {
            buttons.push_back(button);
        }
    }
    if (buttons.empty()) {
        return {};
    }
    // Mostly the enabled ones, which do something.
    std::vector<QPushButton*> enabled;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(enabled),
                 [](QPushButton* b) { return b->isEnabled(); });
    // Enabled buttons are picked 80% of the time. Disabled ones are still clicked now and then, to
    // check that clicking them does nothing harmful.
    QPushButton* button = !enabled.empty() && Chance(0.8) ? Any(enabled) : Any(buttons);
    const std::string name = Text(button->objectName() + " " + button->text()) +
                             (button->isEnabled() ? "" : " (disabled)");
    QTest::mouseClick(button, Qt::LeftButton);
    return "click " + name;
}

std::string Monkey::TriggerAnyAction(QWidget& window) {
    std::vector<QAction*> actions;
    for (QAction* action : window.findChildren<QAction*>()) {
        // Submenu actions only open menus, and exit actions would end the program, so both are
        // left out.
        if (!action->isSeparator() && action->menu() == nullptr && !IsExit(action->text())) {
            actions.push_back(action);
        }
    }
    if (actions.empty()) {
        return {};
    }
    QAction* action = Any(actions);
    const std::string name =
        Text(action->objectName() + " " + action->text() + " " +
             QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText)) +
        (action->isEnabled() ? "" : " (disabled)");
    // A disabled action is still reported but never triggered.
    if (action->isEnabled()) {
        action->trigger();
    }
    return "action " + name;
}

std::string Monkey::ChangeAppearance(QWidget& window) {
    static const char* const names[] = {"zoom100Action",   "zoom150Action", "zoom200Action",
                                        "zoom300Action",   "zoomInAction",  "zoomOutAction",
                                        "darkSchemeAction"};
    // std::size gives 7, so Below picks an index from 0 to 6. If no action with that name exists,
    // the event does nothing.
    QAction* action = window.findChild<QAction*>(names[Below(std::size(names))]);
    if (action == nullptr) {
        return "no appearance item";
    }
    action->trigger();
    return "appearance " + Text(action->objectName());
}

std::string CheckAppearance(const platform::AppearanceMenu& menu,
                            const platform::Picture& picture) {
    const int zoom = menu.zoom();
    const QSize own = picture.layerSize();
    // The widget must be exactly the layer size scaled by Scaled at the menu's zoom percentage.
    const QSize expected(appearance::Scaled(own.width(), zoom),
                         appearance::Scaled(own.height(), zoom));
    if (picture.size() != expected) {
        return Text(picture.objectName()) + " is " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height()) + " at " + std::to_string(zoom) + " %";
    }
    const bool dark = menu.scheme() == appearance::Scheme::Dark;
    const QImage shown = picture.shown();
    const QImage& layer = picture.image();
    // Only every third pixel in each direction is sampled, which keeps the check fast.
    for (int y = 0; y < layer.height(); y += 3) {
        for (int x = 0; x < layer.width(); x += 3) {
            const QRgb pixel = layer.pixel(x, y);
            // In the dark scheme, each shown pixel must equal DarkSchemePixel of the layer pixel;
            // in the light scheme, it must equal the layer pixel unchanged.
            if (shown.pixel(x, y) != (dark ? platform::DarkSchemePixel(pixel) : pixel)) {
                return Text(picture.objectName()) + " shows pixel " + PointText({x, y}) +
                       " in another colour than the " + (dark ? "dark" : "light") + " scheme's";
            }
        }
    }
    return {};
}

std::string Monkey::TypeAnyKey(QWidget& window, const std::vector<QKeySequence>& keys) {
    std::vector<QKeySequence> all = keys;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!IsExit(action->text())) {
            for (const QKeySequence& key : action->shortcuts()) {
                all.push_back(key);
            }
        }
    }
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        all.push_back(shortcut->key());
    }
    // Empty sequences are dropped, since indexing them with key[0] below would be invalid.
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& k) { return k.isEmpty(); }),
              all.end());
    if (all.empty()) {
        return {};
    }
    const QKeySequence key = Any(all);
    // Activating the window first makes keyboard focus land inside it, so the key reaches a real
    // control.
    if (QApplication::activeWindow() != &window) {
        window.activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && focus->window() == &window ? focus : &window;
    // Only the first chord of a multi-chord sequence is sent.
    const QKeyCombination first = key[0];
    QTest::keyClick(target, first.key(), first.keyboardModifiers());
    return "key " + KeyText(key) + " to " + Text(target->objectName());
}

std::string Monkey::SetAnyClipboardText() {
    if (clipboardTexts.empty()) {
        return {};
    }
    const QString text = Any(clipboardTexts);
    QGuiApplication::clipboard()->setText(text);
    // The description shows at most 30 characters, with newlines shown as '|' so the event line
    // stays on one line.
    return "clipboard \"" + Text(text.left(30).replace('\n', '|')) + "\"";
}

std::string Monkey::AnswerOpenPopup() {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) {
        return {};
    }
    auto* menu = qobject_cast<QMenu*>(popup);
    std::vector<QAction*> items;
    if (menu != nullptr) {
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator() && !IsExit(action->text())) {
                items.push_back(action);
            }
        }
    }
    // Popups that are not menus never get items, so they always get Escape. Menus get Escape 25%
    // of the time.
    if (items.empty() || Chance(0.25)) {
        QTest::keyClick(popup, Qt::Key_Escape);
        return "Escape on the popup " + Text(popup->objectName());
    }
    QAction* item = Any(items);
    // Clicks at the centre of the item's rectangle, so the menu handles the click as it would a
    // real mouse click; disabled items can be picked too.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return "popup item " + Text(item->objectName() + " " + item->text()) +
           (item->isEnabled() ? "" : " (disabled)");
}

}  // namespace monkey
