/*
 * Moves puzzles between the clipboard and puzzle text. Copying writes text through puzzle_files,
 * and pasting reads it back, reporting failures in a message box.
 */
#include "platform/PuzzleClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "puzzle_files/PuzzleText.h"

namespace platform {

void CopyPuzzle(const puzzle_files::DigitGrid& digits) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(puzzle_files::WritePuzzleLine(digits)));
}

void CopyPencilMarks(const puzzle_files::DigitGrid& digits,
                     const puzzle_files::CandidateGrid& candidates) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(puzzle_files::WritePencilMarkGrid(digits, candidates)));
}

std::optional<puzzle_files::TextPuzzle> PastedPuzzle(Dialogs& dialogs, const QString& caption) {
    const QString text = QGuiApplication::clipboard()->text();
    puzzle_files::TextPuzzle puzzle = puzzle_files::ReadPuzzleText(text.toStdString());
    // Text that does not read as a puzzle is reported with the reader's own reason and gives
    // nothing, so a caller never receives a failed TextPuzzle.
    if (!puzzle.ok()) {
        dialogs.Message(
            "貼り付けた文字は問題として読めません。\n" + QString::fromStdString(puzzle.reason),
            caption);
        return std::nullopt;
    }
    return puzzle;
}

}  // namespace platform
