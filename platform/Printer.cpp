/*
 * Forwards printing to the print system module, which is loaded when it is first needed. When the
 * module cannot be loaded, it falls back to A4 without margins or to the missing-module message.
 */
#include "platform/Printer.h"

namespace platform {

PageSetup DefaultPageSetup() {
    PrintSystem* system = ProgramPrintSystem().Get();
    return system != nullptr ? system->DefaultPageSetup() : NoPrinterSetup();
}

QString SystemPrinter::PrintImage(const QImage& image, int copies, int offsetX, int offsetY) {
    PrintSystem* system = system_.Get();
    if (system == nullptr) {
        return PrintSystemMissing();
    }
    return system->PrintImage(CurrentSetup(), documentName_, image, copies, offsetX, offsetY);
}

PageSetup SystemPrinter::CurrentSetup() const {
    if (chosen_) {
        return setup_;
    }
    // Until a setup is chosen, the print system's default is asked for again on every call.
    PrintSystem* system = system_.Get();
    return system != nullptr ? system->DefaultPageSetup() : NoPrinterSetup();
}

void SystemPrinter::ChooseSetup(const PageSetup& setup) {
    setup_ = setup;
    chosen_ = true;
}

void SystemPrinter::PreviewImage(const QImage& image, int offsetX, int offsetY, QWidget* parent) {
    // Without the module, the preview is skipped with no message; Ready gives the reason.
    if (PrintSystem* system = system_.Get()) {
        system->PreviewImage(CurrentSetup(), documentName_, image, offsetX, offsetY, parent);
    }
}

QString SystemPrinter::Ready() {
    return system_.Get() != nullptr ? QString() : PrintSystemMissing();
}

}  // namespace platform
