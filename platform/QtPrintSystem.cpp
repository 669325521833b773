// The print system through Qt's print support, built as the module that
// PrintSystemLoader loads at the first print, preview, PDF or printer choice.
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/PrintSystem.h"

namespace platform {

namespace {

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
    if (!DrawPage(printer, image, offsetX, offsetY) || printer.printerState() == QPrinter::Error) {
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

class QtPrintSystem : public PrintSystem {
  public:
    PageSetup DefaultPageSetup() override {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) {
            return NoPrinterSetup();
        }
        return {target.printerName(), PrintableLayout(target)};
    }

    QString PrintImage(const PageSetup& setup, const QString& title, const QImage& image,
                       int copies, int offsetX, int offsetY) override {
        // Asked for by name: without one, Qt would quietly take another
        // printer.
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
            const QString reason = PrintCopy(target, setup.layout, title, image, offsetX, offsetY);
            if (!reason.isEmpty()) {
                return reason;
            }
        }
        return {};
    }

    void PreviewImage(const PageSetup& setup, const QString& title, const QImage& image,
                      int offsetX, int offsetY, QWidget* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        if (!setup.printerName.isEmpty()) {
            printer.setPrinterName(setup.printerName);
        }
        printer.setDocName(title);
        printer.setFullPage(false);
        printer.setPageLayout(setup.layout);
        QPrintPreviewDialog dialog(&printer, parent);
        // Only a view: copies are printed with the program's own command,
        // which asks for their number and reports a refused job.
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

    std::optional<PageSetup> ChoosePrinter(const PageSetup& current, QWidget* parent,
                                           void (*prepare)(QWidget& dialog)) override {
        QPrinter printer(QPrinter::HighResolution);
        if (!current.printerName.isEmpty()) {
            printer.setPrinterName(current.printerName);
        }
        printer.setPageLayout(current.layout);
        QPrintDialog dialog(&printer, parent);
        prepare(dialog);
        // The printer and its paper only: copies are asked for when printing,
        // and every copy is the whole sheet.
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        // Accepting chooses; it prints nothing, so its button says OK, not
        // Print.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->setText(QDialogButtonBox::tr("OK"));
            }
        }
        if (dialog.exec() != QDialog::Accepted ||
            printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty()) {
            return std::nullopt;
        }
        QPageLayout layout = printer.pageLayout();
        layout.setMargins(layout.minimumMargins());
        return PageSetup{printer.printerName(), layout};
    }
};

}  // namespace

}  // namespace platform

extern "C" Q_DECL_EXPORT platform::PrintSystem* kivaro_lumesta_print_system(int version) {
    static platform::QtPrintSystem system;
    return version == platform::printSystemVersion ? &system : nullptr;
}
