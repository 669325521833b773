// pressik: fills in a printable sheet of six 9x9 grids and prints it.
#include <QApplication>
#include <QIcon>

#include "print_sheet/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    print_sheet::Form1 window;
    window.setWindowIcon(QIcon(":/pressik/pressik_icon.png"));
    window.show();
    return app.exec();
}
