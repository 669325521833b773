// The yardstick of the start-up benchmark (bench/startup.sh): a Qt Widgets
// program that shows one empty main window as large as marvik's and does
// nothing else. Options add what any window like marvik's needs, so that
// their cost shows apart from the rest: --text one Japanese caption in the
// font marvik's window asks for, --menu a menu bar with one menu.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(464, 470);
    if (arguments.contains(QStringLiteral("--text"))) {
        QFont font;
        font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
        font.setPointSizeF(9.0);
        window.setFont(font);
        window.setCentralWidget(new QLabel(QStringLiteral("問題入力"), &window));
    }
    if (arguments.contains(QStringLiteral("--menu"))) {
        window.menuBar()
            ->addMenu(QStringLiteral("ファイル(&F)"))
            ->addAction(QStringLiteral("開く(&O)"));
    }
    window.show();
    return app.exec();
}
