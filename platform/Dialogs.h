// The modal dialogs the programs use, behind one small interface so that
// tests can script the answers.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/Printer.h"

class QWidget;

namespace platform {

// One filter entry of a file dialog, e.g. {"問題ファイル(*.kvr)", "*.kvr"}.
struct FileFilter {
    QString description;
    QString pattern;
};

// Which answer of a question Enter gives.
enum class DefaultAnswer { Yes, No };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message box with an OK button only; returns when it is closed.
    virtual void Message(const QString& text, const QString& title) = 0;
    // A question with Yes and No buttons; true when it was answered Yes.
    // Enter answers with defaultAnswer, Escape and closing the box with No:
    // a question whose Yes cannot be undone has No as its default.
    virtual bool Ask(const QString& text, const QString& title, DefaultAnswer defaultAnswer) = 0;
    // An input box; the typed text, or nothing when it was cancelled.
    virtual std::optional<QString> InputText(const QString& prompt, const QString& title,
                                             const QString& defaultAnswer) = 0;
    // The full path of the chosen file, or an empty string when cancelled.
    virtual QString OpenFileName(const FileFilter& filter) = 0;
    // The same with several filters to choose from, the first one chosen when
    // the dialog opens. Dialogs that leave this out offer the first filter only.
    virtual QString OpenFileName(const QList<FileFilter>& filters) {
        return filters.isEmpty() ? QString() : OpenFileName(filters.front());
    }
    // As OpenFileName; a name typed without an extension gets the filter's.
    virtual QString SaveFileName(const FileFilter& filter) = 0;
    // The print dialog, open at current: the printer and paper chosen, with
    // the printer's smallest margins, or nothing when it was cancelled.
    virtual std::optional<PageSetup> ChoosePrinter(const PageSetup& current) = 0;
};

// The desktop's own dialogs, modal to parent, their fonts at the program's
// zoom.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void Message(const QString& text, const QString& title) override;
    bool Ask(const QString& text, const QString& title, DefaultAnswer defaultAnswer) override;
    std::optional<QString> InputText(const QString& prompt, const QString& title,
                                     const QString& defaultAnswer) override;
    QString OpenFileName(const FileFilter& filter) override;
    QString OpenFileName(const QList<FileFilter>& filters) override;
    QString SaveFileName(const FileFilter& filter) override;
    std::optional<PageSetup> ChoosePrinter(const PageSetup& current) override;

  private:
    QWidget* parent_;
};

}  // namespace platform
