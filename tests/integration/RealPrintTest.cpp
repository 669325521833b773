// Prints a sheet twice through the program's own printing code to the default
// printer, a PDF queue, and measures the pages it produced.
#include <gtest/gtest.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "platform/ScriptedDialogs.h"
#include "print_sheet/Form1.h"

namespace {

constexpr double mmPerInch = 25.4;
constexpr int renderDpi = 150;

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QStringList PdfFiles(const QDir& dir) {
    return dir.entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// Page pixels to millimetres at the render resolution.
double Mm(double pixels) {
    return pixels * mmPerInch / renderDpi;
}

bool Dark(const QImage& page, int x, int y) {
    return qGray(page.pixel(x, y)) < 160;
}

// Dark pixels in the glyph box of a cell place, given where the picture's
// top-left corner lies on the page in page pixels.
int GlyphPixels(const QImage& page, QPointF pictureOrigin, int row, int col) {
    const double scale = double(renderDpi) / 96.0;
    const QRectF box((28 * col + 10 + 10) * scale, (28 * row + 10 + 9) * scale, 7 * scale,
                     11 * scale);
    int count = 0;
    for (int y = int(pictureOrigin.y() + box.top()); y < int(pictureOrigin.y() + box.bottom());
         ++y) {
        for (int x = int(pictureOrigin.x() + box.left()); x < int(pictureOrigin.x() + box.right());
             ++x) {
            count += Dark(page, x, y) ? 1 : 0;
        }
    }
    return count;
}

TEST(RealPrint, TwoCopiesBecomeTwoOnePageJobsWithTheSheetInPlace) {
    const QString outPath = qEnvironmentVariable("PRESSIK_PRINT_OUT");
    if (outPath.isEmpty()) {
        GTEST_SKIP()
            << "no print system: run scripts/print_system.sh start and set PRESSIK_PRINT_OUT";
    }
    QDir out(outPath);
    ASSERT_TRUE(out.exists());
    for (const QString& old : PdfFiles(out)) {
        out.remove(old);
    }

    platform::ScriptedDialogs dialogs;
    pressik::Form1 window(&dialogs);  // the real default printer
    window.show();
    // Digits in row 4, column 13 and in row 0, column 0, then scroll away.
    const std::pair<QPoint, const char*> entries[] = {{{28 * 13 + 15, 28 * 4 + 15}, "mi05"},
                                                      {{15, 15}, "mi01"}};
    for (const auto& [at, item] : entries) {
        window.Picture2_MouseDown(Qt::RightButton, at.x(), at.y());
        window.findChild<QAction*>(item)->trigger();
        window.findChild<QMenu*>("nyu")->close();
    }
    window.VScroll1().setValue(300);
    dialogs.inputAnswers.push_back(QStringLiteral("2"));
    window.miPrint_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u) << dialogs.shown.back().text.toStdString();

    // Both jobs done and both files written.
    QDeadlineTimer deadline(180000);
    while (!deadline.hasExpired() &&
           (!RunTool("lpstat", {"-o"}).trimmed().isEmpty() || PdfFiles(out).size() < 2)) {
        QThread::msleep(250);
    }
    QThread::msleep(500);  // let the last file be closed
    const QStringList pdfs = PdfFiles(out);
    ASSERT_EQ(pdfs.size(), 2) << pdfs.join(", ").toStdString();

    QTemporaryDir renders;
    for (const QString& pdf : pdfs) {
        SCOPED_TRACE(pdf.toStdString());
        const QString file = out.filePath(pdf);
        EXPECT_TRUE(RunTool("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+1\\n")));

        const QString prefix = renders.filePath(QFileInfo(pdf).completeBaseName());
        RunTool("pdftoppm",
                {"-r", QString::number(renderDpi), "-gray", "-singlefile", file, prefix});
        const QImage page(prefix + ".pgm");
        ASSERT_FALSE(page.isNull());

        QRect dark;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (Dark(page, x, y)) {
                    dark |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_FALSE(dark.isEmpty());
        // The outermost grid lines lie at picture pixels 9 and 542 across and
        // 9 and 822 down; the picture's corner and size follow from them.
        const double pxPerSheetPx = double(renderDpi) / 96.0;
        const QPointF origin(dark.left() - 9 * pxPerSheetPx, dark.top() - 9 * pxPerSheetPx);
        const double width = (dark.right() + 1 - dark.left()) * 552.0 / 534.0;
        const double height = (dark.bottom() + 1 - dark.top()) * 832.0 / 814.0;
        const double offsetMm = 860.0 / 1440.0 * mmPerInch;
        EXPECT_NEAR(Mm(origin.x()), offsetMm, 0.5);
        EXPECT_NEAR(Mm(origin.y()), offsetMm, 0.5);
        EXPECT_NEAR(Mm(width), 552 / 96.0 * mmPerInch, 0.5);
        EXPECT_NEAR(Mm(height), 832 / 96.0 * mmPerInch, 0.5);
        std::printf("%s: picture at %.2f, %.2f mm, %.2f x %.2f mm\n", pdf.toLocal8Bit().constData(),
                    Mm(origin.x()), Mm(origin.y()), Mm(width), Mm(height));

        EXPECT_GT(GlyphPixels(page, origin, 4, 13), 8);  // the 5
        EXPECT_GT(GlyphPixels(page, origin, 0, 0), 5);   // the 1
        EXPECT_EQ(GlyphPixels(page, origin, 4, 12), 0);  // empty neighbours
        EXPECT_EQ(GlyphPixels(page, origin, 5, 13), 0);
    }
}

// cupsreject / cupsaccept live in sbin, which a plain user's PATH may lack.
QString Admin(const QString& tool) {
    const QString found = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin"});
    return found.isEmpty() ? tool : found;
}

TEST(RealPrint, AQueueThatRefusesJobsIsReportedAndNothingIsPrinted) {
    const QString outPath = qEnvironmentVariable("PRESSIK_PRINT_OUT");
    if (outPath.isEmpty()) {
        GTEST_SKIP()
            << "no print system: run scripts/print_system.sh start and set PRESSIK_PRINT_OUT";
    }
    const QString queue =
        RunTool("lpstat", {"-d"}).section(':', 1).trimmed();  // "system default destination: X"
    ASSERT_FALSE(queue.isEmpty());
    QDir out(outPath);
    const int before = PdfFiles(out).size();
    RunTool(Admin("cupsreject"), {queue});
    struct Accept {
        QString queue;
        ~Accept() { RunTool(Admin("cupsaccept"), {queue}); }
    } acceptAgain{queue};

    platform::ScriptedDialogs dialogs;
    pressik::Form1 window(&dialogs);
    dialogs.inputAnswers.push_back(QStringLiteral("2"));
    window.miPrint_Click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Lumesta");
    const QString text = dialogs.shown[1].text;
    EXPECT_TRUE(text.startsWith("印刷できませんでした。\n")) << text.toStdString();
    EXPECT_GT(text.size(), QString("印刷できませんでした。\n").size()) << "no reason given";
    EXPECT_TRUE(RunTool("lpstat", {"-o"}).trimmed().isEmpty());
    EXPECT_EQ(PdfFiles(out).size(), before);
}

}  // namespace
