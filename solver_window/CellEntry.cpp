#include "solver_window/CellEntry.h"

#include "board/Geometry.h"

namespace marvik {

void CheckPlacement(Board& board) {
    const int row = board.currentRow;
    const int col = board.currentCol;
    const auto& digit = board.cellDigit;

    // Every filled cell of the current column against its own row.
    for (int r = 0; r < 9; ++r) {
        if (board.cellFilled[r][col] == 1) {
            int count = 0;
            for (int c = 0; c < 9; ++c) {
                if (digit[r][c] == digit[r][col]) {
                    ++count;
                }
            }
            if (count > 1) {
                board.conflictFlag = 1;
            }
        }
    }
    // Every filled cell of the current row against its own column.
    for (int c = 0; c < 9; ++c) {
        if (board.cellFilled[row][c] == 1) {
            int count = 0;
            for (int r = 0; r < 9; ++r) {
                if (digit[r][c] == digit[row][c]) {
                    ++count;
                }
            }
            if (count > 1) {
                board.conflictFlag = 1;
            }
        }
    }
    // Every box against the current cell's digit.
    for (const Box box : boxesInReadingOrder) {
        if (digit[row][col] != 0) {
            int count = 0;
            for (int n = 0; n < 9; ++n) {
                const Cell cell = boxCell(box, n);
                if (digit[cell.row][cell.col] == digit[row][col]) {
                    ++count;
                }
            }
            if (count > 1) {
                board.conflictFlag = 1;
            }
        }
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
