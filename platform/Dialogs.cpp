#include "platform/Dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/Appearance.h"

namespace platform {

namespace {

QString NameFilter(const FileFilter& filter) {
    return filter.description + " (" + filter.pattern + ")";
}

// filters are offered in order, the first one chosen; a saved name typed
// without an extension gets the first filter's.
QString ChooseFile(QWidget* parent, const QList<FileFilter>& filters,
                   QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    FollowProgramZoom(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const FileFilter& filter : filters) {
        nameFilters << NameFilter(filter);
    }
    dialog.setNameFilters(nameFilters);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (mode == QFileDialog::AcceptSave && !filters.isEmpty() &&
        filters.front().pattern.startsWith("*.")) {
        dialog.setDefaultSuffix(filters.front().pattern.mid(2));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

}  // namespace

void QtDialogs::Message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    FollowProgramZoom(box);
    box.exec();
}

// Closing the box or pressing Escape answers No.
bool QtDialogs::Ask(const QString& text, const QString& title, DefaultAnswer defaultAnswer) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    FollowProgramZoom(box);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::InputText(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) {
    QInputDialog dialog(parent_);
    FollowProgramZoom(dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

QString QtDialogs::OpenFileName(const FileFilter& filter) {
    return OpenFileName(QList<FileFilter>{filter});
}

QString QtDialogs::OpenFileName(const QList<FileFilter>& filters) {
    return ChooseFile(parent_, filters, QFileDialog::AcceptOpen);
}

QString QtDialogs::SaveFileName(const FileFilter& filter) {
    return ChooseFile(parent_, {filter}, QFileDialog::AcceptSave);
}

std::optional<PageSetup> QtDialogs::ChoosePrinter(const PageSetup& current) {
    QPrinter printer(QPrinter::HighResolution);
    if (!current.printerName.isEmpty()) {
        printer.setPrinterName(current.printerName);
    }
    printer.setPageLayout(current.layout);
    QPrintDialog dialog(&printer, parent_);
    FollowProgramZoom(dialog);
    // The printer and its paper only: copies are asked for when printing, and
    // every copy is the whole sheet.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Accepting chooses; it prints nothing, so its button says OK, not Print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QDialogButtonBox::tr("OK"));
        }
    }
    if (dialog.exec() != QDialog::Accepted || printer.outputFormat() != QPrinter::NativeFormat ||
        printer.printerName().isEmpty()) {
        return std::nullopt;
    }
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    return PageSetup{printer.printerName(), layout};
}

}  // namespace platform
