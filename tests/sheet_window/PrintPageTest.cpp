// The page of a printed copy outside the printer: saved as a PDF file and
// shown in the preview, and the printer and paper chosen for the copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/sheet_window/PageMeasure.h"
#include "tests/sheet_window/WindowFixture.h"
#include "tests/support/WriteFaults.h"

namespace pressik::sheet_test {
namespace {

class PrintPageTest : public SheetWindowTest {
  protected:
    // A 5 in row 4, column 13 and a 1 in the first cell, then scrolled so
    // that neither is in view.
    void FillAndScroll() {
        ShowWithClientArea(322, 295);
        const std::pair<QPoint, const char*> entries[] = {
            {{28 * 13 + 15, 28 * 4 + 15}, "writeDigit5"}, {{15, 15}, "writeDigit1"}};
        for (const auto& [at, item] : entries) {
            window.pressSheet(Qt::RightButton, at.x(), at.y());
            Action(item)->trigger();
            Popup()->close();
        }
        view.verticalScrollBar().setValue(300);
    }

    QTemporaryDir dir;
};

TEST_F(PrintPageTest, ThePdfIsThePageOfACopyOnThePrintersPaper) {
    FillAndScroll();
    struct Case {
        const char* name;
        std::optional<platform::PageSetup> chosen;  // through the print dialog
        QSizeF paperMm;
        QPointF printableCornerMm;
    };
    const Case cases[] = {
        {"no printer: A4", std::nullopt, {210, 297}, {0, 0}},
        {"a printer with Letter paper and margins",
         platform::PageSetup{"Office",
                             QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(12, 8, 5, 5), QPageLayout::Millimeter)},
         {215.9, 279.4},
         {12, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.chosen) {
            dialogs.printerAnswers = {c.chosen};
            window.choosePrinter();
        }
        dialogs.shown.clear();
        const QString path = dir.filePath(QString("%1.pdf").arg(c.chosen ? "chosen" : "default"));
        dialogs.fileAnswers = {path};
        window.saveSheetAsPdf();
        ASSERT_EQ(dialogs.shown.size(), 1u) << Messages().toStdString();
        EXPECT_EQ(dialogs.shown[0].kind, "save");
        EXPECT_EQ(dialogs.shown[0].text, "PDF(*.pdf)|*.pdf");
        EXPECT_EQ(window.windowTitle(), "Lumesta");  // the caption names sheet files only
        EXPECT_EQ(printer.calls, 0);

        const std::optional<SheetOnPage> page = MeasureSheet(path);
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->pages, 1);
        EXPECT_NEAR(page->pageMm.width(), c.paperMm.width(), 0.5);
        EXPECT_NEAR(page->pageMm.height(), c.paperMm.height(), 0.5);
        EXPECT_NEAR(page->originMm.x(), c.printableCornerMm.x() + SheetOffsetMm(), 0.5);
        EXPECT_NEAR(page->originMm.y(), c.printableCornerMm.y() + SheetOffsetMm(), 0.5);
        EXPECT_NEAR(page->sizeMm.width(), SheetSizeMm().width(), 0.5);
        EXPECT_NEAR(page->sizeMm.height(), SheetSizeMm().height(), 0.5);
        EXPECT_GT(page->GlyphPixels(4, 13), 8);  // the 5
        EXPECT_GT(page->GlyphPixels(0, 0), 5);   // the 1
        EXPECT_EQ(page->GlyphPixels(4, 12), 0);  // empty neighbours
        EXPECT_EQ(page->GlyphPixels(5, 13), 0);
    }
}

TEST_F(PrintPageTest, AFailedPdfSaveKeepsTheOldFileAndSaysSo) {
    // Into a folder that does not exist.
    const QString missing = dir.filePath("missing/sheet.pdf");
    dialogs.fileAnswers = {missing};
    window.saveSheetAsPdf();
    EXPECT_EQ(Messages(), "Lumesta: ファイルを保存できませんでした。\n" + missing + ";");
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());

    // Writes that fail part-way (here on a full disk) keep the old file byte
    // for byte; every kind of write fault is tried in the platform tests.
    test_support::WriteFault fault(test_support::WriteFault::Kind::fullDisk);
    SCOPED_TRACE(fault.Name());
    const std::string oldBytes = "%PDF-1.4 an older page\n";
    fault.WriteFile("sheet.pdf", oldBytes);
    dialogs.shown.clear();
    const QString path = QString::fromStdString(fault.Path("sheet.pdf"));
    const bool reported = fault.Run([&] {
        dialogs.fileAnswers = {path};
        window.saveSheetAsPdf();
        return Messages() == "Lumesta: ファイルを保存できませんでした。\n" + path + ";";
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(fault.ReadFile("sheet.pdf"), oldBytes);
    EXPECT_EQ(fault.Listing(), "sheet.pdf");

    // A cancelled dialog: nothing.
    dialogs.shown.clear();
    window.saveSheetAsPdf();
    EXPECT_EQ(Messages(), "");
}

TEST_F(PrintPageTest, ThePreviewGetsTheWholeSheetAsItPrints) {
    FillAndScroll();
    window.previewSheet();
    ASSERT_EQ(printer.previews, 1);
    EXPECT_EQ(printer.calls, 0);
    EXPECT_EQ(printer.previewParent, &window);
    EXPECT_EQ(printer.lastOffset, QPoint(860, 860));
    EXPECT_EQ(printer.lastImage.convertToFormat(QImage::Format_RGB32),
              SheetWith({{4, 13, 5}, {0, 0, 1}}));
}

TEST_F(PrintPageTest, TheChosenPrinterTakesTheFollowingCopies) {
    const platform::PageSetup second{
        "Second", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(),
                              QPageLayout::Millimeter)};
    dialogs.printerAnswers = {std::nullopt, second, std::nullopt};
    dialogs.inputAnswers = {"1", "2"};

    window.choosePrinter();  // cancelled: still the first printer
    window.printSheet();
    window.choosePrinter();
    window.printSheet();
    window.choosePrinter();  // cancelled again: the choice stands
    EXPECT_EQ(printer.jobSetups, QStringList({"", "Second"}));
    EXPECT_EQ(printer.jobs, 3);
    EXPECT_EQ(printer.setup.layout, second.layout);

    // The dialog opens at the printer in use.
    QStringList opened;
    for (const auto& shown : dialogs.shown) {
        if (shown.kind == "printer") {
            opened << shown.text;
        }
    }
    EXPECT_EQ(opened, QStringList({"", "", "Second"}));
}

// The real preview dialog, with the window's own printer.
TEST(PrintPreview, ShowsOnePageAndLeavesPrintingToTheWindow) {
    platform::ScriptedDialogs dialogs;
    SheetWindow window(&dialogs);
    window.show();
    int pages = -1;
    QStringList visibleActions;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview->pageCount() > 0; }, 120000));
        pages = preview->pageCount();
        for (const QAction* action : dialog->findChildren<QAction*>()) {
            if (action->isVisible()) {
                visibleActions << action->text();
            }
        }
        dialog->reject();
    });
    window.previewSheet();
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(visibleActions.contains("Print"));
    EXPECT_FALSE(visibleActions.contains("Page setup"));
    EXPECT_TRUE(visibleActions.contains("Zoom in"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Without the print system module (a broken install), printing, the preview
// and the printer choice say why in a message and show no dialog of their
// own; a PDF, which needs no printer, is still saved, on A4.
TEST(PrintWithoutTheModule, SaysWhyAndStillSavesThePdf) {
    platform::ScriptedDialogs dialogs;
    platform::PrintSystemLoader missing(
        {QStringLiteral("/nonexistent/libkivaro-lumesta-print.so")});
    platform::SystemPrinter printer(QStringLiteral("Lumesta"), missing);
    SheetWindow window(&dialogs, &printer);
    window.show();
    const QString missingModule = "印刷の仕組みを読み込めませんでした。";
    dialogs.inputAnswers = {"1", "2"};
    window.printSheet();
    window.printAnswers();
    EXPECT_EQ(dialogs.Messages(), "Lumesta: 印刷できませんでした。\n" + missingModule +
                                      ";Lumesta: 印刷できませんでした。\n" + missingModule + ";");
    dialogs.shown.clear();
    dialogs.printerAnswers = {platform::PageSetup{"Office", platform::NoPrinterSetup().layout}};
    window.previewSheet();
    window.choosePrinter();
    EXPECT_EQ(dialogs.Messages(), "Lumesta: " + missingModule + ";Lumesta: " + missingModule + ";");
    EXPECT_EQ(dialogs.shown.size(), 2u);  // no print dialog
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    dialogs.shown.clear();
    dialogs.fileAnswers = {path};
    window.saveSheetAsPdf();
    EXPECT_EQ(dialogs.Messages(), "");
    const std::optional<SheetOnPage> page = MeasureSheet(path);
    ASSERT_TRUE(page.has_value());
    EXPECT_NEAR(page->pageMm.width(), 210, 0.5);
    EXPECT_NEAR(page->pageMm.height(), 297, 0.5);
    EXPECT_NEAR(page->originMm.x(), SheetOffsetMm(), 0.5);
    EXPECT_NEAR(page->originMm.y(), SheetOffsetMm(), 0.5);
}

}  // namespace
}  // namespace pressik::sheet_test
