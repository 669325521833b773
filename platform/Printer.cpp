#include "platform/Printer.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace platform {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double screenDpi = 96.0;

// The printer's own paper with its smallest margins, so that the painter's
// origin is the top-left corner of the printable area (Qt's default margins
// are wider).
QPageLayout PrintableLayout(const QPrinterInfo& target) {
    const QPrinter printer(target, QPrinter::HighResolution);
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    return layout;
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
    const QByteArray pdf = PagePdf(image, layout, offsetX, offsetY, title);
    QFile out(file);
    if (pdf.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() ||
        !out.flush()) {
        return QStringLiteral("印刷するページを作れませんでした。");
    }
    out.close();
    return RunPrintCommand(QStringLiteral("lp"), {"-d", target.printerName(), "-t", title, file},
                           target.printerName(), 60000);
}

#endif

}  // namespace

QString RunPrintCommand(const QString& program, const QStringList& arguments,
                        const QString& printerName, int timeoutMs) {
    QProcess command;
    command.start(program, arguments);
    if (!command.waitForStarted(timeoutMs)) {
        return QStringLiteral("印刷の仕組み(lp)を起動できませんでした。");
    }
    if (!command.waitForFinished(timeoutMs)) {
        return QStringLiteral("印刷の仕組み(lp)が応答しませんでした。");
    }
    if (command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0) {
        const QString answer = QString::fromLocal8Bit(command.readAllStandardError()).trimmed();
        return answer.isEmpty() ? QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。")
                                      .arg(printerName)
                                : answer;
    }
    return {};
}

PageSetup DefaultPageSetup() {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        return {QString(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter)};
    }
    return {target.printerName(), PrintableLayout(target)};
}

bool DrawPage(QPagedPaintDevice& device, const QImage& image, int offsetX, int offsetY) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const QRectF place(offsetX * dpiX / twipsPerInch, offsetY * dpiY / twipsPerInch,
                       image.width() * dpiX / screenDpi, image.height() * dpiY / screenDpi);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // One bit per pixel, as the sheet is.
    painter.drawImage(place, image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    if (!painter.end()) {
        return false;
    }
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    return printer == nullptr || printer->printerState() != QPrinter::Error;
}

QByteArray PagePdf(const QImage& image, const QPageLayout& layout, int offsetX, int offsetY,
                   const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(title);
    if (!writer.setPageLayout(layout) || !DrawPage(writer, image, offsetX, offsetY)) {
        return {};
    }
    return bytes;
}

QString SystemPrinter::PrintImage(const QImage& image, int copies, int offsetX, int offsetY) {
    // Asked for by name: without one, Qt would quietly take another printer.
    const PageSetup setup = CurrentSetup();
    if (setup.printerName.isEmpty()) {
        return QStringLiteral("既定のプリンターが設定されていません。");
    }
    const QPrinterInfo target = QPrinterInfo::printerInfo(setup.printerName);
    if (target.isNull()) {
        return QStringLiteral("プリンター「%1」が見つかりません。").arg(setup.printerName);
    }
    if (target.state() == QPrinter::Error) {
        return QStringLiteral("プリンター「%1」が停止しています。").arg(target.printerName());
    }
    for (int copy = 0; copy < copies; ++copy) {
        const QString reason =
            PrintCopy(target, setup.layout, documentName_, image, offsetX, offsetY);
        if (!reason.isEmpty()) {
            return reason;
        }
    }
    return {};
}

PageSetup SystemPrinter::CurrentSetup() const {
    return chosen_ ? setup_ : DefaultPageSetup();
}

void SystemPrinter::ChooseSetup(const PageSetup& setup) {
    setup_ = setup;
    chosen_ = true;
}

void SystemPrinter::PreviewImage(const QImage& image, int offsetX, int offsetY, QWidget* parent) {
    const PageSetup setup = CurrentSetup();
    QPrinter printer(QPrinter::HighResolution);
    if (!setup.printerName.isEmpty()) {
        printer.setPrinterName(setup.printerName);
    }
    printer.setDocName(documentName_);
    printer.setFullPage(false);
    printer.setPageLayout(setup.layout);
    QPrintPreviewDialog dialog(&printer, parent);
    // Only a view: copies are printed with the program's own command, which
    // asks for their number and reports a refused job.
    for (QAction* action : dialog.findChildren<QAction*>()) {
        const QString text = action->text();
        if (text == QCoreApplication::translate("QPrintPreviewDialog", "Print") ||
            text == QCoreApplication::translate("QPrintPreviewDialog", "Page setup")) {
            action->setVisible(false);
        }
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* page) { DrawPage(*page, image, offsetX, offsetY); });
    dialog.exec();
}

}  // namespace platform
