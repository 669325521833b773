// Printing an image on a printer, behind a small interface so that tests can
// count jobs with a fake; the page itself is made by one function, shared by
// printing, the preview and the PDF file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <utility>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// The printer that copies go to and the paper they are printed on. The
// layout's margins are the printer's unprintable edges, so the top-left
// corner of its paint rectangle is that of the printable area. An empty
// printer name stands for no printer at all.
struct PageSetup {
    QString printerName;
    QPageLayout layout;
};

// The system's default printer with its default paper and its smallest
// margins; A4 without margins when there is no default printer.
PageSetup DefaultPageSetup();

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

class Printer {
  public:
    virtual ~Printer() = default;
    // Prints image copies times, each copy its own one-page print job, as
    // DrawPage places it on the paper of the current setup. Returns an empty
    // string when every job was handed over, otherwise why not; no further
    // copies are tried after a failure.
    virtual QString PrintImage(const QImage& image, int copies, int offsetX, int offsetY) = 0;
    // The printer and paper of the next copies: the last ones chosen, or the
    // default printer's until something was chosen.
    virtual PageSetup CurrentSetup() const = 0;
    // Sends the following copies to setup's printer on its paper.
    virtual void ChooseSetup(const PageSetup& setup) = 0;
    // Shows the page of one copy as it will print, modal to parent.
    virtual void PreviewImage(const QImage& image, int offsetX, int offsetY, QWidget* parent) = 0;
};

// A real printer through Qt's print support: the default one until another
// is chosen.
class SystemPrinter : public Printer {
  public:
    // documentName is the job title the print system shows.
    explicit SystemPrinter(QString documentName) : documentName_(std::move(documentName)) {}

    QString PrintImage(const QImage& image, int copies, int offsetX, int offsetY) override;
    PageSetup CurrentSetup() const override;
    void ChooseSetup(const PageSetup& setup) override;
    void PreviewImage(const QImage& image, int offsetX, int offsetY, QWidget* parent) override;

  private:
    QString documentName_;
    bool chosen_ = false;
    PageSetup setup_;
};

}  // namespace platform
