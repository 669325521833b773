// pressik: the print sheet, window "Lumesta". Fills in a printable sheet of
// six 9x9 grids and prints it. Its one argument names a sheet file to open.
#include <QApplication>

#include "platform/AccessibilityGuard.h"
#include "print_sheet/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::GuardAccessibilityBridge(&app);
    pressik::Form1 form;
    form.show();
    form.Start(QApplication::arguments());
    return app.exec();
}
