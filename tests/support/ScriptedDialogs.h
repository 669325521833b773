// Dialogs for tests: answers are queued in advance, and every dialog shown is
// recorded.
#pragma once

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

namespace platform {

class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        QString kind;  // "message", "ask", "input", "open", "save" or "printer"
        QString text;  // message text or input prompt; the first filter for files
        QString title;
        // Every filter a file dialog offered, in order, as "description|pattern".
        QStringList filters;
        // A question's answer for Enter.
        std::optional<DefaultAnswer> defaultAnswer;
    };

    void Message(const QString& text, const QString& title) override {
        shown.push_back({"message", text, title, {}, {}});
    }
    bool Ask(const QString& text, const QString& title, DefaultAnswer defaultAnswer) override {
        shown.push_back({"ask", text, title, {}, defaultAnswer});
        if (askAnswers.empty()) {
            return false;
        }
        const bool yes = askAnswers.front();
        askAnswers.pop_front();
        return yes;
    }
    std::optional<QString> InputText(const QString& prompt, const QString& title,
                                     const QString& defaultAnswer) override {
        shown.push_back({"input", prompt, title, {}, {}});
        lastDefaultAnswer = defaultAnswer;
        if (inputAnswers.empty()) {
            return std::nullopt;
        }
        const QString answer = inputAnswers.front();
        inputAnswers.pop_front();
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }
    QString OpenFileName(const FileFilter& filter) override { return NextFile("open", {filter}); }
    QString OpenFileName(const QList<FileFilter>& filters) override {
        return NextFile("open", filters);
    }
    QString SaveFileName(const FileFilter& filter) override { return NextFile("save", {filter}); }
    std::optional<PageSetup> ChoosePrinter(const PageSetup& current) override {
        shown.push_back({"printer", current.printerName, {}, {}, {}});
        if (printerAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<PageSetup> answer = printerAnswers.front();
        printerAnswers.pop_front();
        return answer;
    }

    // Every message shown, in order, as "title: text;".
    QString Messages() const {
        QString all;
        for (const Shown& s : shown) {
            if (s.kind == "message") {
                all += s.title + ": " + s.text + ";";
            }
        }
        return all;
    }

    // Answers for the next dialogs. A null QString() is a cancelled input box
    // ("" is an empty answer); an empty path is a cancelled file dialog.
    std::deque<QString> inputAnswers;
    // Answers of questions, true for Yes; with none left a question is
    // answered No.
    std::deque<bool> askAnswers;
    std::deque<QString> fileAnswers;
    // Answers of the print dialog; nothing is a cancelled dialog.
    std::deque<std::optional<PageSetup>> printerAnswers;
    QString lastDefaultAnswer;
    std::vector<Shown> shown;

  private:
    QString NextFile(const QString& kind, const QList<FileFilter>& filters) {
        Shown dialog{kind, {}, {}, {}, {}};
        for (const FileFilter& filter : filters) {
            dialog.filters << filter.description + "|" + filter.pattern;
        }
        dialog.text = dialog.filters.value(0);
        shown.push_back(dialog);
        if (fileAnswers.empty()) {
            return {};
        }
        QString path = fileAnswers.front();
        fileAnswers.pop_front();
        return path;
    }
};

}  // namespace platform
