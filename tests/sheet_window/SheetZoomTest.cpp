// The 表示 menu on pressik's real window: the zoom grows the window, the
// sheet, the bars and the menu bar together and scrolls the larger sheet;
// presses, the popup and keys reach the same cells at every zoom; the dark
// scheme shows the sheet in its colours; and what is printed or saved as a
// PDF is the same page whatever the zoom and the scheme.
#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "appearance/Zoom.h"
#include "platform/Appearance.h"
#include "tests/sheet_window/PageMeasure.h"
#include "tests/sheet_window/WindowFixture.h"

namespace pressik::sheet_test {
namespace {

using appearance::Scaled;

class SheetZoomTest : public SheetWindowTest {
  protected:
    SheetZoomTest() {
        QSettings().clear();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~SheetZoomTest() override { QSettings().clear(); }

    void Zoom(int percent) {
        Action(QStringLiteral("zoom%1Action").arg(percent).toLatin1().constData())->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(window.appearance().zoom(), percent);
    }
    // The middle of a cell place on the screen's sheet, in the picture's
    // widget pixels.
    static QPoint ScaledMiddle(int row, int col, int percent) {
        return {Scaled(28 * col + 10 + 12, percent), Scaled(28 * row + 10 + 12, percent)};
    }
    QImage Screen() { return window.grab().toImage(); }
};

TEST_F(SheetZoomTest, TheViewMenuStandsRightOfTheOthersWithZoomAndScheme) {
    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) {
        bar << a->text();
    }
    EXPECT_EQ(bar, QStringList({"ファイル(&F)", "消去(&E)", "表示(&V)"}));
    QStringList items;
    for (QAction* a : window.findChild<QMenu*>("viewMenu")->actions()) {
        items << a->objectName() + " " + a->text();
    }
    EXPECT_EQ(items.join(" | ").toStdString(),
              "zoomMenuAction 拡大(&Z) | darkSchemeAction 暗い配色(&K)");
    EXPECT_EQ(
        QKeySequence::listToString(Action("zoomInAction")->shortcuts(), QKeySequence::PortableText),
        "Ctrl++; Ctrl+=");
    // Ctrl+0 zooms; a plain 0 still clears the cell under the pointer.
    Zoom(200);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window.appearance().zoom(), 100);
}

// The client area, the sheet, the bars and their steps grow with the zoom;
// the bars reach the sheet's far corner; the part of the sheet at the
// viewport's top left stays there; back at 100 % all is as it was.
TEST_F(SheetZoomTest, TheWholeWindowGrowsAndTheBarsScrollTheLargerSheet) {
    const QImage screen = Screen();
    const QSize windowSize = window.size();
    const int menuHeight = window.menuBar()->height();
    view.horizontalScrollBar().setValue(100);
    view.verticalScrollBar().setValue(200);
    for (const int percent : {150, 200, 300, 100}) {
        SCOPED_TRACE(percent);
        Zoom(percent);
        EXPECT_EQ(window.centralWidget()->size(),
                  QSize(Scaled(322, percent), Scaled(295, percent)));
        if (percent > 100) {
            EXPECT_GT(window.menuBar()->height(), menuHeight);
        }
        EXPECT_EQ(view.sheetPicture().size(), QSize(Scaled(552, percent), Scaled(832, percent)));
        EXPECT_EQ(view.verticalScrollBar().width(), Scaled(17, percent));
        EXPECT_EQ(view.horizontalScrollBar().height(), Scaled(17, percent));
        EXPECT_EQ(view.verticalScrollBar().pageStep(), Scaled(280, percent));
        EXPECT_EQ(view.horizontalScrollBar().singleStep(), Scaled(10, percent));
        EXPECT_EQ(view.horizontalScrollBar().value(), Scaled(100, percent));
        EXPECT_EQ(view.verticalScrollBar().value(), Scaled(200, percent));
        EXPECT_EQ(view.sheetPicture().pos(), -QPoint(Scaled(100, percent), Scaled(200, percent)));
        // Scrolled to the end, the viewport's far corner shows the sheet's.
        const QPoint position(view.horizontalScrollBar().value(), view.verticalScrollBar().value());
        for (QScrollBar* bar : {&view.horizontalScrollBar(), &view.verticalScrollBar()}) {
            bar->setValue(bar->maximum());
        }
        const QPoint corner = view.viewport().geometry().bottomRight();
        EXPECT_EQ(view.sheetPixelAt(corner), QPoint(551, 831));
        EXPECT_EQ(view.sheetPixelAt(corner + QPoint(1, 0)), std::nullopt);
        view.horizontalScrollBar().setValue(position.x());
        view.verticalScrollBar().setValue(position.y());
    }
    EXPECT_EQ(window.size(), windowSize);
    view.horizontalScrollBar().setValue(0);
    view.verticalScrollBar().setValue(0);
    EXPECT_EQ(Screen(), screen);
}

// At every zoom a press in the middle of every cell place, as the screen
// shows it, reaches that place; the popup writes where it was opened and a
// key where the pointer is, on the scrolled sheet.
TEST_F(SheetZoomTest, PressesThePopupAndKeysReachTheSameCellsAtEveryZoom) {
    QSignalSpy pressed(&view.sheetPicture(), &platform::Picture::pixelPressed);
    for (const int percent : appearance::zoomSteps) {
        SCOPED_TRACE(percent);
        Zoom(percent);
        for (int row = 0; row < sheetRows; ++row) {
            for (int col = 0; col < sheetCols; ++col) {
                const QPoint middle = ScaledMiddle(row, col, percent);
                pressed.clear();
                QTest::mouseClick(&view.sheetPicture(), Qt::MiddleButton, {}, middle);
                ASSERT_EQ(pressed.size(), 1);
                const int x = pressed.at(0).at(1).toInt();
                const int y = pressed.at(0).at(2).toInt();
                const std::optional<SheetPlace> place = GridCellAt(x, y);
                if (place) {
                    EXPECT_EQ(*place, (SheetPlace{row, col}));
                } else {
                    // The gaps between grids are no cells at any zoom.
                    EXPECT_EQ(GridCellAt(28 * col + 22, 28 * row + 22), std::nullopt);
                }
            }
        }
        // The popup at the press writes into the cell pressed.
        const int col = percent / 50;  // a cell of its own for each zoom
        QTest::mouseClick(&view.sheetPicture(), Qt::RightButton, {}, ScaledMiddle(0, col, percent));
        ASSERT_TRUE(Popup()->isVisible());
        EXPECT_LE((Popup()->pos() - view.sheetPicture().mapToGlobal(ScaledMiddle(0, col, percent)))
                      .manhattanLength(),
                  2);
        Action("writeDigit3")->trigger();
        Popup()->close();
        EXPECT_EQ(window.sheetDigits()[0][col], 3);

        // A key over a cell of the bottom grid, scrolled to the viewport's
        // top left.
        view.horizontalScrollBar().setValue(Scaled(28 * 4 + 10, percent));
        view.verticalScrollBar().setValue(Scaled(28 * 24 + 10, percent));
        QCursor::setPos(view.sheetPicture().mapToGlobal(ScaledMiddle(24, 4, percent)));
        ASSERT_EQ(window.gridCellAtPointer(), (SheetPlace{24, 4}));
        // The popup took the activation with it.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, static_cast<Qt::Key>(Qt::Key_0 + percent / 50));
        EXPECT_EQ(window.sheetDigits()[24][4], percent / 50);
        for (QScrollBar* bar : {&view.horizontalScrollBar(), &view.verticalScrollBar()}) {
            bar->setValue(0);
        }
    }
}

// The screen's sheet through the dark colours; the sheet the window prints,
// previews and saves as a PDF keeps its own, at 200 % as at 100 %.
TEST_F(SheetZoomTest, PrintsAndPdfsAreTheSameAtEveryZoomAndScheme) {
    window.pressSheet(Qt::RightButton, 28 * 13 + 15, 28 * 4 + 15);
    Action("writeDigit5")->trigger();
    Popup()->close();
    const QTemporaryDir dir;
    const auto printAndSave = [&](const QString& name) {
        dialogs.inputAnswers = {"1"};
        window.printSheet();
        const QImage printed = printer.lastImage;
        window.previewSheet();
        EXPECT_EQ(printer.lastImage, printed);
        const QString path = QDir(dir.path()).filePath(name);
        dialogs.fileAnswers = {path};
        window.saveSheetAsPdf();
        const std::optional<SheetOnPage> page = MeasureSheet(path);
        return std::pair{printed, page ? page->page : QImage()};
    };
    const auto [printed, pdf] = printAndSave("light.pdf");
    ASSERT_FALSE(pdf.isNull());
    EXPECT_EQ(printed.convertToFormat(QImage::Format_RGB32), SheetWith({{4, 13, 5}}));

    Zoom(200);
    Action("darkSchemeAction")->trigger();
    QCoreApplication::processEvents();
    const QImage& own = view.sheetPicture().image();
    const QImage shown = view.sheetPicture().shown();
    for (const QPoint p : {QPoint(0, 0), QPoint(28 * 13 + 15, 28 * 4 + 15), QPoint(10, 10)}) {
        EXPECT_EQ(shown.pixel(p), platform::DarkSchemePixel(own.pixel(p)));
    }
    EXPECT_EQ(own.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_LT(qGray(shown.pixel(0, 0)), 64);
    EXPECT_LT(qGray(window.palette().color(QPalette::Window).rgb()), 64);
    const auto [printedDark, pdfDark] = printAndSave("dark.pdf");
    EXPECT_EQ(printedDark, printed);
    EXPECT_EQ(pdfDark, pdf);
    Action("darkSchemeAction")->trigger();
}

}  // namespace
}  // namespace pressik::sheet_test
