#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kScreenDpi = 96.0;

// Draws one page and ends the document, which hands it to the print system as
// a job of its own. Returns why it failed, or an empty string.
QString PrintOnePage(const QPrinterInfo& target, const QString& documentName, const QImage& image,
                     int offsetX, int offsetY) {
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setCopyCount(1);
    printer.setFullPage(false);
    // Qt's default margins are wider than the printer needs; with the minimum
    // margins the painter's origin is the top-left corner of the printable area.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    QPainter painter;
    if (!painter.begin(&printer)) {
        return QStringLiteral("プリンター「%1」で印刷を始められませんでした。")
            .arg(target.printerName());
    }
    const double dpi = printer.resolution();
    const QRectF place(offsetX * dpi / kTwipsPerInch, offsetY * dpi / kTwipsPerInch,
                       image.width() * dpi / kScreenDpi, image.height() * dpi / kScreenDpi);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(place, image);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。")
            .arg(target.printerName());
    }
    return {};
}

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
    // One bit per pixel, as the sheet is.
    const QImage page = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    for (int copy = 0; copy < copies; ++copy) {
        const QString reason = PrintOnePage(target, documentName_, page, offsetX, offsetY);
        if (!reason.isEmpty()) {
            return reason;
        }
    }
    return {};
}

}  // namespace platform
