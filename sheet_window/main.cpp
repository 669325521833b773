// pressik: the print sheet, window "Lumesta". Fills in a printable sheet of
// six 9x9 grids and prints it. Its one argument names a sheet file to open.
#include <QApplication>
#include <QTimer>

#include "platform/AccessibilityGuard.h"
#include "platform/ProgramSettings.h"
#include "sheet_window/SheetWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Where QSettings keeps the 表示 menu's choices between runs
    // (~/.config/kivaro-lumesta/pressik.conf).
    platform::UseProgramSettings(QStringLiteral("pressik"));
    platform::GuardAccessibilityBridge(&app);
    pressik::SheetWindow window;
    window.show();
    // The recovery file and the file named at start follow in the event
    // loop's first turn: after the window is on screen, before any input.
    QTimer::singleShot(0, &window, [&window] { window.start(QApplication::arguments()); });
    return app.exec();
}
