#include "solver_session/CellEntry.h"

#include "board/UnitCells.h"
#include "solver_session/CandidateEdits.h"

namespace marvik {

namespace {

// True when value stands more than once among the cells.
bool Repeated(const Board& board, const UnitCells& cells, std::uint8_t value) {
    int count = 0;
    for (const Cell cell : cells) {
        count += board.cellDigit[cell.row][cell.col] == value ? 1 : 0;
    }
    return count > 1;
}

bool InEntryMode(const Board& board) {
    return board.inputMode == problemEntry || board.inputMode == answerEntry;
}

void SetCurrentCell(Board& board, int row, int col) {
    board.currentCol = col;
    board.currentRow = row;
}

}  // namespace

void ChoosePaletteDigit(Board& board, int digit) {
    board.selectedDigit = static_cast<std::uint8_t>(digit);
}

EntryResult PlaceDigit(Board& board, int row, int col) {
    if (!InEntryMode(board)) {
        return {};
    }
    const bool problem = board.inputMode == problemEntry;
    SetCurrentCell(board, row, col);
    // A filled cell is never overwritten, and before any palette choice there
    // is no digit to place.
    if (board.cellFilled[row][col] != 0 || board.selectedDigit == 0) {
        return {};
    }
    board.cellDigit[row][col] = board.selectedDigit;
    board.cellFilled[row][col] = 1;
    if (problem) {
        board.cellGiven[row][col] = 1;
    }
    CheckPlacement(board);
    if (board.conflictFlag == 1) {
        board.cellDigit[row][col] = 0;
        board.cellFilled[row][col] = 0;
        if (problem) {
            board.cellGiven[row][col] = 0;
        }
        board.conflictFlag = 0;
        return {CellChange::Rejected};
    }
    return {CellChange::Placed, CellShows::Digit(board.selectedDigit, problem), !problem};
}

EntryResult EraseCell(Board& board, int row, int col) {
    if (!InEntryMode(board)) {
        return {};
    }
    const bool problem = board.inputMode == problemEntry;
    SetCurrentCell(board, row, col);
    if (!problem && board.cellGiven[row][col] != 0) {
        return {};
    }
    // The buttons' exclusions start afresh; the person's own are their work
    // and come back, but for the cells that hold a digit.
    const MaskGrid byPerson = board.excludedByPerson;
    board.ClearCandidates();
    board.cellDigit[row][col] = 0;
    board.cellFilled[row][col] = 0;
    if (problem) {
        board.cellGiven[row][col] = 0;
    }
    PutBackExcludedByPerson(board, byPerson);
    return {CellChange::Erased, {CellShows::Kind::Blank}};
}

EntryResult EnterDigit(Board& board, int row, int col, int d) {
    ChoosePaletteDigit(board, d);
    return PlaceDigit(board, row, col);
}

void CheckPlacement(Board& board) {
    const int row = board.currentRow;
    const int col = board.currentCol;
    const auto& digit = board.cellDigit;
    bool conflict = false;
    // Every filled cell of the current column against its own row, and every
    // filled cell of the current row against its own column.
    for (int k = 0; k < 9; ++k) {
        if (board.cellFilled[k][col] == 1) {
            conflict = conflict || Repeated(board, lineCells(LineKind::Row, k), digit[k][col]);
        }
        if (board.cellFilled[row][k] == 1) {
            conflict = conflict || Repeated(board, lineCells(LineKind::Column, k), digit[row][k]);
        }
    }
    // Every box against the current cell's digit.
    if (digit[row][col] != 0) {
        for (const UnitCells& box : allBoxCells) {
            conflict = conflict || Repeated(board, box, digit[row][col]);
        }
    }
    if (conflict) {
        board.conflictFlag = 1;
    }
}

bool RefreshAndTestSolved(Board& board) {
    board.RefreshCandidates();
    int ruledOut = 0;
    int filled = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            ruledOut += board.excludedMask[r][c] == allRuledOut ? 1 : 0;
            filled += board.cellFilled[r][c] == 1 ? 1 : 0;
        }
    }
    return ruledOut == 81 && filled == 81;
}

}  // namespace marvik
