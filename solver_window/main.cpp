// marvik: the solving helper, window "Kivaro".
#include <QApplication>

#include "solver_window/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    marvik::Form1 form;
    form.show();
    return app.exec();
}
