#include <array>
#include <cstdint>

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

void VerifyGrid(const Board& board, PressReport& report) {
    // How often each digit 1 to 9 stands in each row, column and box (in any
    // order: only whether some count is wrong matters), and the cells that
    // hold anything at all.
    std::array<std::array<std::uint8_t, 10>, 9> rows{}, columns{}, boxes{};
    int placed = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int d = board.cellDigit[r][c];
            placed += d != 0 ? 1 : 0;
            if (d >= 1 && d <= 9) {
                ++rows[r][d];
                ++columns[c][d];
                ++boxes[r / 3 * 3 + c / 3][d];
            }
        }
    }
    bool duplicate = false;
    for (int u = 0; u < 9; ++u) {
        for (int d = 1; d <= 9; ++d) {
            duplicate = duplicate || boxes[u][d] > 1;
        }
    }
    if (placed == 81) {
        for (int d = 1; d <= 9; ++d) {
            int total = 0;
            for (int u = 0; u < 9; ++u) {
                total += rows[u][d];
                duplicate = duplicate || rows[u][d] != 1 || columns[u][d] != 1;
            }
            duplicate = duplicate || total != 9;
        }
    }
    if (duplicate) {
        report.Say(PressMessage::Duplicate);
    }
}

namespace plain {

void VerifyGrid(const Board& board, PressReport& report) {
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
        report.Say(PressMessage::Duplicate);
    }
}

}  // namespace plain

}  // namespace marvik
