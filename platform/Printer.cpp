#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace platform {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double screenDpi = 96.0;

// Draws image on one page of printer (whose margins are the printable area)
// and ends the document. False when the page could not be made.
bool DrawPage(QPrinter& printer, const QImage& image, int offsetX, int offsetY) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const double dpi = printer.resolution();
    const QRectF place(offsetX * dpi / twipsPerInch, offsetY * dpi / twipsPerInch,
                       image.width() * dpi / screenDpi, image.height() * dpi / screenDpi);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(place, image);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

#ifdef Q_OS_WIN

// The desktop's own print path: ending the document sends the job.
QString PrintCopy(const QPrinterInfo& target, const QPageLayout& layout, const QString& title,
                  const QImage& image, int offsetX, int offsetY) {
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFullPage(false);
    printer.setPageLayout(layout);
    if (!DrawPage(printer, image, offsetX, offsetY)) {
        return QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。")
            .arg(target.printerName());
    }
    return {};
}

#else

// CUPS: the page is made as a PDF file and handed over with lp, whose answer
// tells whether the print system took the job. (Qt's own CUPS path drops that
// answer, so a queue that refuses jobs would lose the copies without a word.)
QString PrintCopy(const QPrinterInfo& target, const QPageLayout& layout, const QString& title,
                  const QImage& image, int offsetX, int offsetY) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return QStringLiteral("一時ファイルを作れませんでした。");
    }
    const QString file = dir.filePath("page.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setDocName(title);
        printer.setFullPage(false);
        printer.setPageLayout(layout);
        if (!DrawPage(printer, image, offsetX, offsetY)) {
            return QStringLiteral("印刷するページを作れませんでした。");
        }
    }
    QProcess lp;
    lp.start(QStringLiteral("lp"), {"-d", target.printerName(), "-t", title, file});
    if (!lp.waitForFinished(60000)) {
        return QStringLiteral("印刷の仕組み(lp)が応答しませんでした。");
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString answer = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        return answer.isEmpty() ? QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。")
                                      .arg(target.printerName())
                                : answer;
    }
    return {};
}

#endif

}  // namespace

QString SystemPrinter::PrintImage(const QImage& image, int copies, int offsetX, int offsetY) {
    // Asked for explicitly: without a default, Qt would quietly take another printer.
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        return QStringLiteral("既定のプリンターが設定されていません。");
    }
    if (target.state() == QPrinter::Error) {
        return QStringLiteral("プリンター「%1」が停止しています。").arg(target.printerName());
    }
    // The printer's own paper; with its minimum margins the painter's origin is
    // the top-left corner of the printable area (Qt's default margins are wider).
    QPageLayout layout;
    {
        const QPrinter printer(target, QPrinter::HighResolution);
        layout = printer.pageLayout();
        layout.setMargins(layout.minimumMargins());
    }
    // One bit per pixel, as the sheet is.
    const QImage page = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    for (int copy = 0; copy < copies; ++copy) {
        const QString reason = PrintCopy(target, layout, documentName_, page, offsetX, offsetY);
        if (!reason.isEmpty()) {
            return reason;
        }
    }
    return {};
}

}  // namespace platform
