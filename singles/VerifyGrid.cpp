#include "board/UnitCells.h"
#include "singles/Singles.h"

namespace marvik {
namespace {

int DigitCount(const Board& board, const UnitCells& unit, int d) {
    int count = 0;
    for (const Cell cell : unit) {
        count += board.cellDigit[cell.row][cell.col] == d ? 1 : 0;
    }
    return count;
}

// Some unit holds some digit a number of times that wrong() rejects.
template <typename Wrong>
bool AnyWrongCount(const Board& board, const std::array<UnitCells, 9>& units, Wrong wrong) {
    for (const UnitCells& unit : units) {
        for (int d = 1; d <= 9; ++d) {
            if (wrong(DigitCount(board, unit, d))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void VerifyGrid(const Board& board, BoardView& view) {
    bool duplicate = AnyWrongCount(board, allBoxCells, [](int n) { return n > 1; });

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
            for (const UnitCells& row : allLineCells<LineKind::Row>) {
                count += DigitCount(board, row, d);
            }
            if (count != 9) {
                duplicate = true;
            }
        }
        const auto notOnce = [](int n) { return n != 1; };
        duplicate = duplicate || AnyWrongCount(board, allLineCells<LineKind::Column>, notOnce) ||
                    AnyWrongCount(board, allLineCells<LineKind::Row>, notOnce);
    }

    if (duplicate) {
        view.ShowMessage("間違っています。", "重複");
    }
}

}  // namespace marvik
