/*
 * Implements Dialogs with Qt's standard dialogs, each modal to parent_ and run through
 * FollowProgramZoom before it is shown. Every method blocks in exec and turns the result into the
 * interface's return value: empty or nullopt means cancelled. Printing goes through the program's
 * print system, when one is present.
 */
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/Appearance.h"
#include "platform/PrintSystem.h"

namespace platform {

namespace {

// Gives the filter text Qt parses, for example "description (*.kvr)". HideNameFilterDetails then
// shows only the description.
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
    // Opening accepts only an existing file; saving also accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const FileFilter& filter : filters) {
        nameFilters << NameFilter(filter);
    }
    dialog.setNameFilters(nameFilters);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The default suffix comes only from a pattern of the form "*.ext": "*.kvr" gives "kvr". Other
    // patterns, or no filters at all, add no suffix.
    if (mode == QFileDialog::AcceptSave && !filters.isEmpty() &&
        filters.front().pattern.startsWith("*.")) {
        dialog.setDefaultSuffix(filters.front().pattern.mid(2));
    }
    // A dialog that was accepted but has no selected file is treated like a cancel, so first() is
    // never called on an empty list.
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
    // Sets the Escape answer explicitly. Without it, Escape on a Yes/No box would have no defined
    // answer.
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
    // Saving offers a single filter, so its pattern also supplies the default suffix.
    return ChooseFile(parent_, {filter}, QFileDialog::AcceptSave);
}

// The dialog comes with the print system module; without it nothing is
// chosen (Printer::Ready says why).
std::optional<PageSetup> QtDialogs::ChoosePrinter(const PageSetup& current) {
    PrintSystem* system = ProgramPrintSystem().Get();
    if (system == nullptr) {
        return std::nullopt;
    }
    // FollowProgramZoom is passed on so that the print system's dialog is scaled like the others.
    return system->ChoosePrinter(current, parent_, FollowProgramZoom);
}

}  // namespace platform
