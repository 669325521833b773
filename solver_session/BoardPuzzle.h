// The puzzle on the Board as one value: the input mode and each cell's digit,
// filled flag and given flag, as the puzzle file, the snapshot and the undo
// history keep it. No Qt.
#pragma once

#include "board/Board.h"
#include "puzzle_files/PuzzleFile.h"

namespace marvik {

using puzzle_files::PuzzleData;

// The board's mode, digits and flags.
PuzzleData TakePuzzle(const Board& board);

// Empties the board (ClearBoard: digits, flags, cube and masks), then puts
// the puzzle's mode, digits and flags on it. The palette choice, the current
// cell and the snapshot stay.
void PutPuzzle(Board& board, const PuzzleData& puzzle);

// The snapshot tables of the board as a puzzle, and a puzzle kept in them.
PuzzleData SnapshotOf(const Board& board);
void KeepSnapshot(Board& board, const PuzzleData& puzzle);

}  // namespace marvik
