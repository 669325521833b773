// Prints through the program's own printing code to a real print system with
// two PDF queues (scripts/print_system.sh) and measures the pages produced.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "sheet_window/SheetView.h"
#include "sheet_window/SheetWindow.h"
#include "tests/sheet_window/PageMeasure.h"
#include "tests/support/ScriptedDialogs.h"

namespace pressik::sheet_test {
namespace {

// The second queue of the print system; its files go to the "second" folder
// of the default queue's.
const QString secondQueue = QStringLiteral("LumestaTestPDF2");

QStringList PdfFiles(const QDir& dir) {
    return dir.entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// The PDF folders of the two queues, emptied; nothing without a print system.
struct Outputs {
    QDir first;
    QDir second;
};
std::optional<Outputs> EmptyOutputs() {
    const QString outPath = qEnvironmentVariable("PRESSIK_PRINT_OUT");
    if (outPath.isEmpty()) {
        return std::nullopt;
    }
    Outputs outputs{QDir(outPath), QDir(outPath + "/second")};
    for (QDir* dir : {&outputs.first, &outputs.second}) {
        EXPECT_TRUE(dir->exists()) << dir->path().toStdString();
        for (const QString& old : PdfFiles(*dir)) {
            dir->remove(old);
        }
    }
    return outputs;
}

#define SKIP_WITHOUT_PRINT_SYSTEM(outputs)                                            \
    if (!(outputs)) {                                                                 \
        GTEST_SKIP() << "no print system: run scripts/print_system.sh start and set " \
                        "PRESSIK_PRINT_OUT";                                          \
    }

// The print system's default queue.
QString DefaultQueue() {
    // lpstat says "system default destination: NAME".
    return RunTool("lpstat", {"-d"}).section(':', 1).trimmed();
}

// Waits until the print system has no job left and dir holds count files;
// the paths of the files in dir then.
QStringList WaitForFiles(const QDir& dir, int count) {
    QDeadlineTimer deadline(180000);
    while (!deadline.hasExpired() &&
           (!RunTool("lpstat", {"-o"}).trimmed().isEmpty() || PdfFiles(dir).size() < count)) {
        QThread::msleep(250);
    }
    QThread::msleep(500);  // let the last file be closed
    QStringList paths;
    for (const QString& name : PdfFiles(dir)) {
        paths << dir.filePath(name);
    }
    return paths;
}

// Digits in row 4, column 13 and in row 0, column 0, then scrolled away.
void FillAndScroll(SheetWindow& window) {
    window.show();
    const std::pair<QPoint, const char*> entries[] = {{{28 * 13 + 15, 28 * 4 + 15}, "writeDigit5"},
                                                      {{15, 15}, "writeDigit1"}};
    for (const auto& [at, item] : entries) {
        window.pressSheet(Qt::RightButton, at.x(), at.y());
        window.findChild<QAction*>(item)->trigger();
        window.findChild<QMenu*>("digitPopup")->close();
    }
    window.sheetView().verticalScrollBar().setValue(300);
}

// The sheet of FillAndScroll in place on a page of the file.
std::optional<SheetOnPage> ExpectSheetInPlace(const QString& pdf) {
    SCOPED_TRACE(pdf.toStdString());
    std::optional<SheetOnPage> page = MeasureSheet(pdf);
    if (!page) {
        return page;
    }
    EXPECT_EQ(page->pages, 1);
    EXPECT_NEAR(page->originMm.x(), SheetOffsetMm(), 0.5);
    EXPECT_NEAR(page->originMm.y(), SheetOffsetMm(), 0.5);
    EXPECT_NEAR(page->sizeMm.width(), SheetSizeMm().width(), 0.5);
    EXPECT_NEAR(page->sizeMm.height(), SheetSizeMm().height(), 0.5);
    std::printf("%s: picture at %.2f, %.2f mm, %.2f x %.2f mm on %.1f x %.1f mm\n",
                QFileInfo(pdf).fileName().toLocal8Bit().constData(), page->originMm.x(),
                page->originMm.y(), page->sizeMm.width(), page->sizeMm.height(),
                page->pageMm.width(), page->pageMm.height());
    EXPECT_GT(page->GlyphPixels(4, 13), 8);  // the 5
    EXPECT_GT(page->GlyphPixels(0, 0), 5);   // the 1
    EXPECT_EQ(page->GlyphPixels(4, 12), 0);  // empty neighbours
    EXPECT_EQ(page->GlyphPixels(5, 13), 0);
    return page;
}

TEST(RealPrint, TwoCopiesBecomeTwoOnePageJobsWithTheSheetInPlace) {
    const auto outputs = EmptyOutputs();
    SKIP_WITHOUT_PRINT_SYSTEM(outputs);
    platform::ScriptedDialogs dialogs;
    SheetWindow window(&dialogs);  // the real default printer
    FillAndScroll(window);
    dialogs.inputAnswers.push_back(QStringLiteral("2"));
    window.printSheet();
    ASSERT_EQ(dialogs.shown.size(), 1u) << dialogs.shown.back().text.toStdString();

    const QStringList pdfs = WaitForFiles(outputs->first, 2);
    ASSERT_EQ(pdfs.size(), 2) << pdfs.join(", ").toStdString();
    for (const QString& pdf : pdfs) {
        ExpectSheetInPlace(pdf);
    }
    EXPECT_TRUE(PdfFiles(outputs->second).isEmpty());
}

TEST(RealPrint, ThePdfOfTheProgramHasTheSheetWhereAPrintedCopyHasIt) {
    const auto outputs = EmptyOutputs();
    SKIP_WITHOUT_PRINT_SYSTEM(outputs);
    platform::ScriptedDialogs dialogs;
    SheetWindow window(&dialogs);
    FillAndScroll(window);
    QTemporaryDir dir;
    const QString saved = dir.filePath("sheet.pdf");
    dialogs.fileAnswers.push_back(saved);
    window.saveSheetAsPdf();
    dialogs.inputAnswers.push_back(QStringLiteral("1"));
    window.printSheet();
    ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.shown.back().text.toStdString();

    const QStringList printed = WaitForFiles(outputs->first, 1);
    ASSERT_EQ(printed.size(), 1);
    const auto copy = ExpectSheetInPlace(printed.front());
    const auto pdf = ExpectSheetInPlace(saved);
    ASSERT_TRUE(copy && pdf);
    EXPECT_NEAR(pdf->pageMm.width(), copy->pageMm.width(), 0.5);
    EXPECT_NEAR(pdf->pageMm.height(), copy->pageMm.height(), 0.5);
    EXPECT_NEAR(pdf->originMm.x(), copy->originMm.x(), 0.5);
    EXPECT_NEAR(pdf->originMm.y(), copy->originMm.y(), 0.5);
    EXPECT_NEAR(pdf->sizeMm.width(), copy->sizeMm.width(), 0.5);
    EXPECT_NEAR(pdf->sizeMm.height(), copy->sizeMm.height(), 0.5);
}

TEST(RealPrint, TheChosenPrinterGetsTheCopiesAndTheDefaultNone) {
    const auto outputs = EmptyOutputs();
    SKIP_WITHOUT_PRINT_SYSTEM(outputs);
    platform::ScriptedDialogs dialogs;
    SheetWindow window(&dialogs);
    FillAndScroll(window);

    // The desktop's print dialog, opened at the second queue and accepted,
    // answers with that queue and its paper.
    platform::QtDialogs desktop(&window);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (dialog != nullptr) {
            dialog->accept();
        }
    });
    const platform::PageSetup start{secondQueue, platform::DefaultPageSetup().layout};
    const std::optional<platform::PageSetup> chosen = desktop.ChoosePrinter(start);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->printerName, secondQueue);
    EXPECT_EQ(chosen->layout.pageSize().id(), QPageSize::A4);

    dialogs.printerAnswers.push_back(chosen);
    window.choosePrinter();
    ASSERT_EQ(dialogs.shown.back().kind, "printer");
    EXPECT_EQ(dialogs.shown.back().text, DefaultQueue());  // it opened at the default
    dialogs.inputAnswers.push_back(QStringLiteral("1"));
    window.printSheet();
    ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.shown.back().text.toStdString();

    const QStringList pdfs = WaitForFiles(outputs->second, 1);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();
    ExpectSheetInPlace(pdfs.front());
    EXPECT_TRUE(PdfFiles(outputs->first).isEmpty());
}

// cupsreject / cupsaccept live in sbin, which a plain user's PATH may lack.
QString Admin(const QString& tool) {
    const QString found = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin"});
    return found.isEmpty() ? tool : found;
}

TEST(RealPrint, AQueueThatRefusesJobsIsReportedAndNothingIsPrinted) {
    const auto outputs = EmptyOutputs();
    SKIP_WITHOUT_PRINT_SYSTEM(outputs);
    const QString queue = DefaultQueue();
    ASSERT_FALSE(queue.isEmpty());
    RunTool(Admin("cupsreject"), {queue});
    struct Accept {
        QString queue;
        ~Accept() { RunTool(Admin("cupsaccept"), {queue}); }
    } acceptAgain{queue};

    platform::ScriptedDialogs dialogs;
    SheetWindow window(&dialogs);
    dialogs.inputAnswers.push_back(QStringLiteral("2"));
    window.printSheet();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Lumesta");
    const QString text = dialogs.shown[1].text;
    EXPECT_TRUE(text.startsWith("印刷できませんでした。\n")) << text.toStdString();
    EXPECT_GT(text.size(), QString("印刷できませんでした。\n").size()) << "no reason given";
    EXPECT_TRUE(RunTool("lpstat", {"-o"}).trimmed().isEmpty());
    EXPECT_TRUE(PdfFiles(outputs->first).isEmpty());
}

}  // namespace
}  // namespace pressik::sheet_test
