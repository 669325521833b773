#include "solver_window/CellEntry.h"

#include "board/UnitCells.h"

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

}  // namespace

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

bool IsSolved(Board& board) {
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
