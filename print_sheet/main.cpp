// pressik: the print sheet, window "Lumesta". Fills in a printable sheet of
// six 9x9 grids and prints it. Its one argument names a sheet file to open.
#include <QApplication>

#include "platform/AccessibilityGuard.h"
#include "print_sheet/SheetWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::GuardAccessibilityBridge(&app);
    pressik::SheetWindow window;
    window.show();
    window.Start(QApplication::arguments());
    return app.exec();
}
