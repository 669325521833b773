#include "board/Geometry.h"
#include "singles/Singles.h"

namespace marvik {

void VerifyGrid(const Board& board, BoardView& view) {
    bool duplicate = false;

    for (const Box box : boxesInReadingOrder) {
        for (int d = 1; d <= 9; ++d) {
            int count = 0;
            for (int n = 0; n < 9; ++n) {
                const Cell cell = boxCell(box, n);
                count += board.cellDigit[cell.row][cell.col] == d ? 1 : 0;
            }
            if (count > 1) {
                duplicate = true;
            }
        }
    }

    // Rows, columns and digit totals only mean something once every cell
    // holds a digit.
    int placed = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            placed += board.cellDigit[r][c] != 0 ? 1 : 0;
        }
    }
    if (placed == 81) {
        for (int d = 1; d <= 9; ++d) {
            int count = 0;
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    count += board.cellDigit[r][c] == d ? 1 : 0;
                }
            }
            if (count != 9) {
                duplicate = true;
            }
        }
        for (int c = 0; c < 9; ++c) {
            for (int d = 1; d <= 9; ++d) {
                int count = 0;
                for (int r = 0; r < 9; ++r) {
                    count += board.cellDigit[r][c] == d ? 1 : 0;
                }
                if (count != 1) {
                    duplicate = true;
                }
            }
        }
        for (int r = 0; r < 9; ++r) {
            for (int d = 1; d <= 9; ++d) {
                int count = 0;
                for (int c = 0; c < 9; ++c) {
                    count += board.cellDigit[r][c] == d ? 1 : 0;
                }
                if (count != 1) {
                    duplicate = true;
                }
            }
        }
    }

    if (duplicate) {
        view.ShowMessage("間違っています。", "重複");
    }
}

}  // namespace marvik
