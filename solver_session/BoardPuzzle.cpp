/*
 * Copies the input mode and the three cell tables between a Board and a PuzzleData, using either
 * the live tables or the snapshot ones.
 */
#include "solver_session/BoardPuzzle.h"

namespace marvik {

PuzzleData TakePuzzle(const Board& board) {
    return {board.inputMode, board.cellDigit, board.cellFilled, board.cellGiven};
}

void PutPuzzle(Board& board, const PuzzleData& puzzle) {
    // ClearBoard runs first, so the old puzzle's cube and masks do not outlive it.
    board.ClearBoard();
    board.inputMode = puzzle.inputMode;
    board.cellDigit = puzzle.cellDigit;
    board.cellFilled = puzzle.cellFilled;
    board.cellGiven = puzzle.cellGiven;
}

PuzzleData SnapshotOf(const Board& board) {
    return {board.snapshotInputMode, board.snapshotDigit, board.snapshotFilled,
            board.snapshotGiven};
}

void KeepSnapshot(Board& board, const PuzzleData& puzzle) {
    board.snapshotInputMode = puzzle.inputMode;
    board.snapshotDigit = puzzle.cellDigit;
    board.snapshotFilled = puzzle.cellFilled;
    board.snapshotGiven = puzzle.cellGiven;
}

}  // namespace marvik
