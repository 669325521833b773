// Puzzles copied to and pasted from the desktop's clipboard as text.
#pragma once

#include <QString>
#include <optional>

#include "platform/Dialogs.h"
#include "puzzle_files/DigitGrid.h"
#include "puzzle_files/PuzzleText.h"

namespace platform {

// Puts the puzzle on the clipboard as one line of 81 cells, row by row, '.'
// for every cell that holds no digit 1 to 9.
void CopyPuzzle(const puzzle_files::DigitGrid& digits);

// Puts the board on the clipboard as a pencil-mark grid: each cell its digit,
// or its candidates.
void CopyPencilMarks(const puzzle_files::DigitGrid& digits,
                     const puzzle_files::CandidateGrid& candidates);

// The one puzzle that the clipboard's text holds (a line of 81 cells, a grid
// of 9 lines, or either form with candidates), read. When it holds none, a
// bad one or more than one, a message box titled caption says so with the
// reason, and there is nothing.
std::optional<puzzle_files::TextPuzzle> PastedPuzzle(Dialogs& dialogs, const QString& caption);

}  // namespace platform
