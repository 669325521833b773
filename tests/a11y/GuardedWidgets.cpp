// A window of the kinds of widgets whose accessible objects serve the
// interfaces the programs' own windows do not (text, editable text, a table,
// a value), behind the same accessibility guard as the programs, for the
// accessibility test's calls.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/AccessibilityGuard.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::GuardAccessibilityBridge(&app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Guarded widgets"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A label")));
    layout->addWidget(new QLineEdit(QStringLiteral("Some text")));
    layout->addWidget(new QTableWidget(3, 2));
    layout->addWidget(new QSlider(Qt::Horizontal));
    window.show();
    return QApplication::exec();
}
