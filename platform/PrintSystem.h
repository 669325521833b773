// What needs Qt's print support: the system's printers, the print preview and
// the print dialog. It is built as a module of its own
// (platform/QtPrintSystem.cpp) and loaded at the first print, preview, PDF or
// printer choice, so that neither program loads Qt's print support at start.
// When the module cannot be loaded, printing says so (printSystemMissing) and
// the rest of the program goes on.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/PrintPage.h"

class QImage;
class QWidget;

namespace platform {

class PrintSystem {
  public:
    virtual ~PrintSystem() = default;
    // The system's default printer with its default paper and its smallest
    // margins; NoPrinterSetup() when there is no default printer.
    virtual PageSetup DefaultPageSetup() = 0;
    // Prints image copies times on setup's printer and paper, each copy its
    // own one-page print job titled title, as DrawPage places it. Empty when
    // every job was handed over, otherwise why not; no further copies are
    // tried after a failure.
    virtual QString PrintImage(const PageSetup& setup, const QString& title, const QImage& image,
                               int copies, int offsetX, int offsetY) = 0;
    // Shows the page of one copy as it will print on setup's paper, modal to
    // parent.
    virtual void PreviewImage(const PageSetup& setup, const QString& title, const QImage& image,
                              int offsetX, int offsetY, QWidget* parent) = 0;
    // The print dialog, open at current and modal to parent, after prepare
    // has seen it: the printer and paper chosen, with the printer's smallest
    // margins, or nothing when it was cancelled.
    virtual std::optional<PageSetup> ChoosePrinter(const PageSetup& current, QWidget* parent,
                                                   void (*prepare)(QWidget& dialog)) = 0;
};

// The module's entry point, found by its name: the print system when the
// module was built for version, nothing otherwise.
inline constexpr int printSystemVersion = 1;
inline constexpr char printSystemEntry[] = "kivaro_lumesta_print_system";
using PrintSystemEntry = PrintSystem* (*)(int version);

// Why printing cannot go on when the module cannot be loaded.
QString PrintSystemMissing();

// Loads the module at the first Get() from the first of files that gives a
// print system, and keeps it loaded for the rest of the run.
class PrintSystemLoader {
  public:
    explicit PrintSystemLoader(QStringList files) : files_(std::move(files)) {}
    // The print system, or nullptr when none of the files gave one.
    PrintSystem* Get();

  private:
    QStringList files_;
    bool tried_ = false;
    PrintSystem* system_ = nullptr;
};

// The program's loader: the module's file beside the program (as in a build's
// bin folder), in the lib folder next to that (a build's) and in the
// program's own folder of the installed library folder.
PrintSystemLoader& ProgramPrintSystem();

}  // namespace platform
