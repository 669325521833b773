/*
 * Makes the printed page with plain Qt painting. DrawPage paints the image on any paged device,
 * and PagePdf runs it on a QPdfWriter over an in-memory buffer. RunPrintCommand hands a job to the
 * print command and turns the outcome into a message, which is empty on success.
 */
#include "platform/PrintPage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace platform {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double screenDpi = 96.0;

}  // namespace

PageSetup NoPrinterSetup() {
    return {QString(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter)};
}

bool DrawPage(QPagedPaintDevice& device, const QImage& image, int offsetX, int offsetY) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    // Offsets are converted from twips, and the image size from 96 pixels an inch, into device
    // units. For example, at 300 dpi an offset of 720 is 150 units, and a 192-pixel-wide image is
    // 600 units, or two inches.
    const QRectF place(offsetX * dpiX / twipsPerInch, offsetY * dpiY / twipsPerInch,
                       image.width() * dpiX / screenDpi, image.height() * dpiY / screenDpi);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // One bit per pixel, as the sheet is.
    painter.drawImage(place, image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    return painter.end();
}

QByteArray PagePdf(const QImage& image, const QPageLayout& layout, int offsetX, int offsetY,
                   const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(title);
    // Any failure gives an empty array rather than the bytes written so far: a layout the writer
    // refuses, or a painter that fails to begin or end.
    if (!writer.setPageLayout(layout) || !DrawPage(writer, image, offsetX, offsetY)) {
        return {};
    }
    return bytes;
}

QString RunPrintCommand(const QString& program, const QStringList& arguments,
                        const QString& printerName, int timeoutMs) {
    QProcess command;
    command.start(program, arguments);
    if (!command.waitForStarted(timeoutMs)) {
        return QStringLiteral("印刷の仕組み(lp)を起動できませんでした。");
    }
    // Each wait gets the whole timeout, so the command can take up to twice timeoutMs in all.
    if (!command.waitForFinished(timeoutMs)) {
        return QStringLiteral("印刷の仕組み(lp)が応答しませんでした。");
    }
    // A crash counts as a refusal, just like a nonzero exit code. Text on standard error is
    // preferred to the generic message.
    if (command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0) {
        const QString answer = QString::fromLocal8Bit(command.readAllStandardError()).trimmed();
        return answer.isEmpty() ? QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。")
                                      .arg(printerName)
                                : answer;
    }
    return {};
}

}  // namespace platform
