#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

QString NameFilter(const FileFilter& filter) {
    return filter.description + " (" + filter.pattern + ")";
}

QString ChooseFile(QWidget* parent, const FileFilter& filter, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(NameFilter(filter));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (mode == QFileDialog::AcceptSave && filter.pattern.startsWith("*.")) {
        dialog.setDefaultSuffix(filter.pattern.mid(2));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

}  // namespace

void QtDialogs::Message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<QString> QtDialogs::InputText(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) {
    bool ok = false;
    QString text =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

QString QtDialogs::OpenFileName(const FileFilter& filter) {
    return ChooseFile(parent_, filter, QFileDialog::AcceptOpen);
}

QString QtDialogs::SaveFileName(const FileFilter& filter) {
    return ChooseFile(parent_, filter, QFileDialog::AcceptSave);
}

}  // namespace platform
