// pressik's real window under the offscreen platform with scripted dialogs
// and a fake printer, and the sheet images the window tests compare with.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QTest>
#include <tuple>
#include <vector>

#include "sheet_window/SheetView.h"
#include "sheet_window/SheetWindow.h"
#include "tests/support/ScriptedDialogs.h"

namespace pressik::sheet_test {

// Counts the print jobs and previews it is asked for and keeps what it was
// given.
class FakePrinter : public platform::Printer {
  public:
    QString PrintImage(const QImage& image, int copies, int offsetX, int offsetY) override {
        ++calls;
        jobs += copies;
        lastImage = image;
        lastOffset = QPoint(offsetX, offsetY);
        jobSetups.push_back(setup.printerName);
        return failure;
    }
    platform::PageSetup CurrentSetup() const override { return setup; }
    void ChooseSetup(const platform::PageSetup& chosen) override { setup = chosen; }
    void PreviewImage(const QImage& image, int offsetX, int offsetY, QWidget* parent) override {
        ++previews;
        lastImage = image;
        lastOffset = QPoint(offsetX, offsetY);
        previewParent = parent;
    }
    int calls = 0;
    long long jobs = 0;
    QImage lastImage;
    QPoint lastOffset;
    QString failure;  // returned as the reason when not empty
    // The printer and paper; A4 without margins and no printer at first.
    platform::PageSetup setup{
        QString(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                               QPageLayout::Millimeter)};
    QStringList jobSetups;  // the printer of every PrintImage call
    int previews = 0;
    QWidget* previewParent = nullptr;
};

inline const QImage& EmptySheet() {
    static const QImage sheet = QImage(":/pressik/sheet.png").convertToFormat(QImage::Format_RGB32);
    return sheet;
}

inline const QImage& Strip() {
    static const QImage strip =
        QImage(":/pressik/digit_strip.png").convertToFormat(QImage::Format_RGB32);
    return strip;
}

// The 24 x 24 block of the digit strip for value v ("c" for 0).
inline QImage Tile(int v) {
    return Strip().copy(0, 28 * (v == 0 ? 9 : v - 1), 24, 24);
}

inline QImage CellOf(const QImage& sheet, int row, int col) {
    return sheet.copy(28 * col + 10, 28 * row + 10, 24, 24);
}

// The empty sheet with the given tiles drawn at their cell places.
inline QImage SheetWith(const std::vector<std::tuple<int, int, int>>& tiles) {
    QImage sheet = EmptySheet();
    for (const auto& [row, col, v] : tiles) {
        const QImage tile = Tile(v);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                sheet.setPixel(28 * col + 10 + x, 28 * row + 10 + y, tile.pixel(x, y));
            }
        }
    }
    return sheet;
}

class SheetWindowTest : public ::testing::Test {
  protected:
    SheetWindowTest() : window(&dialogs, &printer) {}

    QMenu* Popup() { return window.findChild<QMenu*>("digitPopup"); }
    QAction* Action(const char* name) { return window.findChild<QAction*>(name); }

    // Shows the window with a client area of w x h pixels.
    void ShowWithClientArea(int w, int h) {
        window.show();
        window.resize(w, h + window.menuBar()->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(window.centralWidget()->size(), QSize(w, h));
    }

    // A real right press on the sheet, then the popup item `item`.
    void Choose(int x, int y, const char* item) {
        QTest::mouseClick(&view.sheetPicture(), Qt::RightButton, {}, QPoint(x, y));
        ASSERT_TRUE(Popup()->isVisible());
        Action(item)->trigger();
        Popup()->close();
    }

    bool TableIsEmpty() { return window.sheetDigits() == SheetDigits{}; }

    QString Messages() { return dialogs.Messages(); }

    platform::ScriptedDialogs dialogs;
    FakePrinter printer;
    SheetWindow window;
    SheetView& view = window.sheetView();
};

}  // namespace pressik::sheet_test
