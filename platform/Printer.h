// Printing an image on the system's default printer, behind a small interface
// so that tests can count jobs with a fake.
#pragma once

#include <QImage>
#include <QString>
#include <utility>

namespace platform {

class Printer {
  public:
    virtual ~Printer() = default;
    // Prints image copies times, each copy its own one-page print job. The
    // image's top-left corner stands offsetX and offsetY 1/1440 inch right of
    // and below the top-left corner of the printable area, and the image is
    // drawn at its own size at 96 pixels per inch without smoothing. Returns
    // an empty string when every job was handed over, otherwise why not; no
    // further copies are tried after a failure.
    virtual QString PrintImage(const QImage& image, int copies, int offsetX, int offsetY) = 0;
};

// The system's default printer through Qt's print support.
class SystemPrinter : public Printer {
  public:
    // documentName is the job title the print system shows.
    explicit SystemPrinter(QString documentName) : documentName_(std::move(documentName)) {}

    QString PrintImage(const QImage& image, int copies, int offsetX, int offsetY) override;

  private:
    QString documentName_;
};

}  // namespace platform
