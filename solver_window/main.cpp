// marvik: the solving helper, window "Kivaro". Enter a puzzle, answer it, and
// let the technique buttons rule candidates out. Its one argument names a
// puzzle file to open.
#include <QApplication>
#include <QTimer>

#include "platform/AccessibilityGuard.h"
#include "platform/ProgramSettings.h"
#include "solver_window/SolverWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Where QSettings keeps the 表示 menu's choices between runs
    // (~/.config/kivaro-lumesta/marvik.conf).
    platform::UseProgramSettings(QStringLiteral("marvik"));
    platform::GuardAccessibilityBridge(&app);
    marvik::SolverWindow window;
    window.show();
    // The recovery file and the file named at start follow in the event
    // loop's first turn: after the window is on screen, before any input.
    QTimer::singleShot(0, &window, [&window] { window.start(QApplication::arguments()); });
    return app.exec();
}
