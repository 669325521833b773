#include "platform/PuzzleClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "puzzle_files/PuzzleText.h"

namespace platform {

void CopyPuzzle(const puzzle_files::DigitGrid& digits) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(puzzle_files::WritePuzzleLine(digits)));
}

std::optional<puzzle_files::DigitGrid> PastedPuzzle(Dialogs& dialogs, const QString& caption) {
    const QString text = QGuiApplication::clipboard()->text();
    const puzzle_files::TextPuzzle puzzle = puzzle_files::ReadPuzzleText(text.toStdString());
    if (!puzzle.ok()) {
        dialogs.Message(
            "貼り付けた文字は問題として読めません。\n" + QString::fromStdString(puzzle.reason),
            caption);
        return std::nullopt;
    }
    return puzzle.givens;
}

}  // namespace platform
