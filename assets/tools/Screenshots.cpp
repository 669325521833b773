// Takes the README's pictures of the zoom and the colour schemes: for each
// program one image with the window at 100 % in the light and the dark
// scheme, and below them the same corner of the board (or the sheet) at
// 150 %, 200 % and 300 % in both schemes. Run it on a virtual display
// (scripts/screenshots.sh); the settings go to a temporary folder.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "puzzle_files/PuzzleText.h"
#include "sheet_window/SheetView.h"
#include "sheet_window/SheetWindow.h"
#include "solver_window/SolverWindow.h"

namespace {

const char* const marvikPuzzle =
    "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.";
const char* const sheetPuzzles[] = {
    "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.",
    ".6...83...84.31...3....7.......649...7.9.....42.....8.9.......7.4.876.9.8.......6",
};
constexpr int gap = 8;

// No dialog stops the pictures: messages are dropped, questions answered no.
class SilentDialogs : public platform::Dialogs {
  public:
    void Message(const QString&, const QString&) override {}
    bool Ask(const QString&, const QString&, platform::DefaultAnswer) override { return false; }
    std::optional<QString> InputText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const platform::FileFilter&) override { return {}; }
    QString SaveFileName(const platform::FileFilter&) override { return {}; }
    using platform::Dialogs::OpenFileName;
    std::optional<platform::PageSetup> ChoosePrinter(const platform::PageSetup&) override {
        return std::nullopt;
    }
};

void Trigger(QWidget& window, const char* name) {
    window.findChild<QAction*>(name)->trigger();
    QApplication::processEvents();
}

// The window as shown, and a corner of the widget `part` as shown at each
// zoom above 100 %, all at the given scheme.
struct Shots {
    QImage window;
    std::vector<QImage> corners;
};

Shots Take(QWidget& window, QWidget& part, QSize corner) {
    Shots shots;
    Trigger(window, "zoom100Action");
    shots.window = window.grab().toImage();
    for (const char* zoom : {"zoom150Action", "zoom200Action", "zoom300Action"}) {
        Trigger(window, zoom);
        shots.corners.push_back(part.grab(QRect(QPoint(0, 0), corner)).toImage());
    }
    Trigger(window, "zoom100Action");
    return shots;
}

// Light above dark: the two windows side by side, then the corners.
QImage Compose(const Shots& light, const Shots& dark) {
    const int windowsWidth = light.window.width() + gap + dark.window.width();
    int cornersWidth = 0;
    int cornerHeight = 0;
    for (const QImage& corner : light.corners) {
        cornersWidth += corner.width() + gap;
        cornerHeight = std::max(cornerHeight, corner.height());
    }
    const int width = std::max(windowsWidth, cornersWidth - gap);
    const int windowHeight = std::max(light.window.height(), dark.window.height());
    QImage image(width, windowHeight + 2 * (gap + cornerHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, light.window);
    painter.drawImage(light.window.width() + gap, 0, dark.window);
    int y = windowHeight + gap;
    for (const Shots* shots : {&light, &dark}) {
        int x = 0;
        for (const QImage& corner : shots->corners) {
            painter.drawImage(x, y, corner);
            x += corner.width() + gap;
        }
        y += cornerHeight + gap;
    }
    return image;
}

void Save(const QImage& image, const QString& path) {
    // A palette of 256 colours keeps the file small; the pictures hold few.
    if (!image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(path)) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QImage MarvikShots(const QString& folder) {
    SilentDialogs dialogs;
    marvik::SolverWindow window(&dialogs);
    window.show();
    const QString path = QDir(folder).filePath("puzzle.sdk");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(marvikPuzzle);
    file.close();
    window.openPuzzleFile(path);
    Trigger(window, "candidatesAction");
    Trigger(window, "highlightAction");
    window.choosePaletteDigit(1);
    window.pressCell(0, 1, Qt::LeftButton);
    window.choosePaletteDigit(9);
    window.pressButton(marvik::Button::MarkNakedSingles);
    const auto take = [&] {
        // The struck candidates of a technique and the hint are drawn over
        // the same board each time.
        window.pressTechnique(marvik::Button::Pointing);
        window.showHint();
        window.hintNote().hide();
        return Take(window, window.board(), QSize(300, 300));
    };
    Shots light = take();
    Trigger(window, "darkSchemeAction");
    Shots dark = take();
    Trigger(window, "darkSchemeAction");
    return Compose(light, dark);
}

QImage PressikShots() {
    SilentDialogs dialogs;
    pressik::SheetWindow window(&dialogs);
    window.show();
    for (int grid = 0; grid < 2; ++grid) {
        const puzzle_files::TextPuzzle puzzle = puzzle_files::ReadPuzzleText(sheetPuzzles[grid]);
        window.putPuzzle({0, 10 * grid}, puzzle.givens);
    }
    QApplication::processEvents();
    Shots light = Take(window, window.sheetView().viewport(), QSize(300, 240));
    Trigger(window, "darkSchemeAction");
    Shots dark = Take(window, window.sheetView().viewport(), QSize(300, 240));
    Trigger(window, "darkSchemeAction");
    return Compose(light, dark);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qFatal("usage: screenshots FOLDER");
    }
    const QTemporaryDir temporary;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temporary.path());
    QApplication::setOrganizationName(QStringLiteral("kivaro-lumesta-screenshots"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    Save(MarvikShots(temporary.path()), out.filePath("marvik-zoom.png"));
    Save(PressikShots(), out.filePath("pressik-zoom.png"));
    return 0;
}
