// Printing an image on a printer, behind a small interface so that tests can
// count jobs with a fake; the page itself is made by DrawPage (PrintPage.h),
// shared by printing, the preview and the PDF file.
#pragma once

#include <QImage>
#include <QString>
#include <utility>

#include "platform/PrintPage.h"
#include "platform/PrintSystem.h"

class QWidget;

namespace platform {

// The system's default printer with its default paper and its smallest
// margins; A4 without margins when there is no default printer, or when the
// print system cannot be loaded.
PageSetup DefaultPageSetup();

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
    // Gets what printing needs ready, at the first call: empty when the
    // printer can print, show the preview and be chosen, otherwise why not.
    virtual QString Ready() { return {}; }
};

// A real printer through the print system module: the default one until
// another is chosen. Without the module it prints nothing and says why, and
// its paper is A4.
class SystemPrinter : public Printer {
  public:
    // documentName is the job title the print system shows.
    explicit SystemPrinter(QString documentName, PrintSystemLoader& system = ProgramPrintSystem())
        : documentName_(std::move(documentName)), system_(system) {}

    QString PrintImage(const QImage& image, int copies, int offsetX, int offsetY) override;
    PageSetup CurrentSetup() const override;
    void ChooseSetup(const PageSetup& setup) override;
    void PreviewImage(const QImage& image, int offsetX, int offsetY, QWidget* parent) override;
    QString Ready() override;

  private:
    QString documentName_;
    PrintSystemLoader& system_;
    bool chosen_ = false;
    PageSetup setup_;
};

}  // namespace platform
