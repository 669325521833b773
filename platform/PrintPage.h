// The printed page, made without Qt's print support: the printer and paper
// it goes to, the picture drawn in place on any paged device, the page as a
// PDF file, and the print system's command that takes a job. Both the
// programs and the print system module (PrintSystem.h) use it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace platform {

// The printer that copies go to and the paper they are printed on. The
// layout's margins are the printer's unprintable edges, so the top-left
// corner of its paint rectangle is that of the printable area. An empty
// printer name stands for no printer at all.
struct PageSetup {
    QString printerName;
    QPageLayout layout;
};

// A4 without margins: the paper when there is no printer.
PageSetup NoPrinterSetup();

// Draws image on the page of device whose painter origin is the top-left
// corner of the printable area: offsetX and offsetY 1/1440 inch right of and
// below that corner, at 96 pixels per inch, one bit per pixel, unsmoothed.
// False when the page could not be drawn.
bool DrawPage(QPagedPaintDevice& device, const QImage& image, int offsetX, int offsetY);

// One page on the layout's paper drawn by DrawPage, as the bytes of a PDF file
// titled title; empty when it could not be made.
QByteArray PagePdf(const QImage& image, const QPageLayout& layout, int offsetX, int offsetY,
                   const QString& title);

// Runs the print system's command program (lp) with arguments to hand a job
// to printerName's queue, waiting up to timeoutMs for it to start and as long
// again for its answer. Empty when it took the job, otherwise why not: it
// could not be started, did not answer, or refused (its own words on
// standard error when it gave any).
QString RunPrintCommand(const QString& program, const QStringList& arguments,
                        const QString& printerName, int timeoutMs);

}  // namespace platform
