// marvik: the solving helper, window "Kivaro". Enter a puzzle, answer it, and
// let the technique buttons rule candidates out.
#include <QApplication>

#include "solver_window/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    marvik::Form1 form;
    form.show();
    form.StartRecovery();
    return app.exec();
}
