// Puzzles copied to and pasted from the desktop's clipboard as text.
#pragma once

#include <QString>
#include <optional>

#include "platform/Dialogs.h"
#include "puzzle_files/DigitGrid.h"

namespace platform {

// Puts the puzzle on the clipboard as one line of 81 cells, row by row, '.'
// for every cell that holds no digit 1 to 9.
void CopyPuzzle(const puzzle_files::DigitGrid& digits);

// The one puzzle that the clipboard's text holds (a line of 81 cells or a
// grid of 9 lines). When it holds none, a bad one or more than one, a message
// box titled caption says so with the reason, and there is nothing.
std::optional<puzzle_files::DigitGrid> PastedPuzzle(Dialogs& dialogs, const QString& caption);

}  // namespace platform
