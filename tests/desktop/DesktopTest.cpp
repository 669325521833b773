// Both windows on a real X display of 1600 x 1200 pixels: the desktop's
// request to close a window (WM_DELETE_WINDOW, as the title bar's × sends it)
// while a new puzzle is being made cancels the making and closes the window,
// and the zoom offers only what fits the screen.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "sheet_window/SheetWindow.h"
#include "solver_window/SolverWindow.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Long enough for any machine, however busy; the waits end on the event.
constexpr int eventWait = 120000;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Asks the window to close as a window manager does when its title bar's
// close button is clicked.
void RequestClose(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "not on an X display";
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Makes nothing until it is stopped, as a slow request would.
platform::NewPuzzles UntilStopped(int, std::size_t, std::uint64_t, std::stop_token stop,
                                  const puzzle_generator::BatchProgress&) {
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

// The window asked to close while its maker works with the progress box up:
// the making stops and the window closes with its box, the last of the
// program's windows.
void CloseWhileMaking(QWidget& window, platform::PuzzleMaker& maker,
                      const std::function<void()>& make) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, eventWait));
    maker.setMakeFunction(UntilStopped);
    make();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return maker.progressBox() != nullptr && maker.progressBox()->isVisible(); },
        eventWait));
    RequestClose(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, eventWait));
    EXPECT_FALSE(maker.Busy());
    // No window of the program is left, so the program ends as at any close.
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(shown->isVisible()) << shown->objectName().toStdString();
    }
}

class Desktop : public ::testing::Test {
  protected:
    Desktop() { QSettings().clear(); }
    ~Desktop() override { QSettings().clear(); }
    platform::ScriptedDialogs dialogs;
};

TEST_F(Desktop, ClosingKivaroWhileAPuzzleIsMadeCancelsItAndClosesTheWindow) {
    marvik::SolverWindow window(&dialogs);
    const marvik::Board before = window.session().board();
    CloseWhileMaking(window, window.puzzleMaker(), [&] { window.newPuzzle(4); });
    QTest::qWait(50);  // a new puzzle, were one still coming, would come now
    EXPECT_EQ(window.session().board(), before);
}

TEST_F(Desktop, ClosingLumestaWhileASheetIsFilledCancelsItAndClosesTheWindow) {
    pressik::SheetWindow window(&dialogs);
    const pressik::SheetDigits before = window.sheetDigits();
    CloseWhileMaking(window, window.puzzleMaker(), [&] { window.fillSheet(4); });
    QTest::qWait(50);
    EXPECT_EQ(window.sheetDigits(), before);
}

bool OnScreen(const QWidget& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// At 300 % Kivaro is taller than 1200 pixels: the menu offers 100 % to 200 %
// and says why 300 % is missing, the keys stop at 200 %, and a kept 300 %
// opens at 200 % for this run.
TEST_F(Desktop, KivaroOffersTheZoomsThatFitTheScreen) {
    marvik::SolverWindow window(&dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, eventWait));
    auto* zoomMenu = window.findChild<QMenu*>("zoomMenu");
    ASSERT_NE(zoomMenu, nullptr);
    zoomMenu->popup(window.geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoomMenu->isVisible(); }, eventWait));
    for (const auto& [percent, fits] : {std::pair{100, true}, std::pair{150, true},
                                        std::pair{200, true}, std::pair{300, false}}) {
        SCOPED_TRACE(percent);
        const QAction* step =
            window.findChild<QAction*>(QStringLiteral("zoom%1Action").arg(percent));
        EXPECT_EQ(step->isEnabled(), fits);
        EXPECT_EQ(step->toolTip().contains("画面に収まりません"), !fits);
    }
    zoomMenu->hide();

    window.findChild<QAction*>("zoom300Action")->trigger();
    EXPECT_EQ(window.appearance().zoom(), 100);
    for (int i = 0; i < 3; ++i) {
        window.findChild<QAction*>("zoomInAction")->trigger();
    }
    EXPECT_EQ(window.appearance().zoom(), 200);
    QApplication::processEvents();
    EXPECT_TRUE(OnScreen(window)) << window.frameGeometry().height();

    QSettings().setValue("view/zoom", 300);
    marvik::SolverWindow kept(&dialogs);
    kept.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept, eventWait));
    EXPECT_EQ(kept.appearance().zoom(), 200);
    EXPECT_TRUE(OnScreen(kept));
    EXPECT_EQ(QSettings().value("view/zoom").toInt(), 300);
}

// Lumesta's sheet scrolls: at every zoom its window stays within the screen,
// and it comes back to its size at 100 %.
TEST_F(Desktop, LumestaStaysWithinTheScreenAtEveryZoom) {
    pressik::SheetWindow window(&dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, eventWait));
    window.resize(700, 1000);
    QApplication::processEvents();
    const QSize start = window.size();
    for (const int percent : {150, 200, 300, 100}) {
        SCOPED_TRACE(percent);
        window.appearance().setZoom(percent);
        QApplication::processEvents();
        EXPECT_TRUE(OnScreen(window)) << window.size().width() << "x" << window.size().height();
    }
    EXPECT_EQ(window.size(), start);
}

}  // namespace
