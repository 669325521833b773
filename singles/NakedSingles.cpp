#include <array>
#include <bit>
#include <cstdint>

#include "singles/SingleChecks.h"
#include "singles/Singles.h"

namespace marvik {

void PressMarkNakedSingles(Board& board, PressReport& report) {
    board.RefreshCandidates();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (nakedSingleDigit(board.excludedMask[r][c]) != 0) {
                report.Mark(cellAt(r, c), CellMark::NakedSingle);
            }
        }
    }
}

namespace plain {

void FillNakedSingles(Board& board, PressReport& report) {
    for (int d = 1; d <= 9; ++d) {
        const std::int16_t onlyD = candidateSetMask({d});
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (holdsExactly(board.excludedMask[r][c], onlyD)) {
                    FillCell(board, report, cellAt(r, c), d);
                    board.fillMade = 1;
                }
            }
        }
    }
}

}  // namespace plain

void FillNakedSingles(Board& board, PressReport& report) {
    // The fills leave the masks alone, so one sweep finds every cell whose
    // mask leaves exactly one digit, with that digit; the cells are then
    // filled digit by digit, each digit's row by row, as the scan per digit
    // would.
    std::array<Cell, 81> cells{};
    std::array<std::uint8_t, 81> digits{};
    int count = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const std::int16_t mask = board.excludedMask[r][c];
            const unsigned left = allRuledOut - static_cast<unsigned>(mask);
            // A mask outside 0..511 leaves nothing, being no refresh's mask.
            if (mask >= 0 && mask <= allRuledOut && std::has_single_bit(left)) {
                cells[count] = cellAt(r, c);
                digits[count] = static_cast<std::uint8_t>(std::countr_zero(left) + 1);
                ++count;
            }
        }
    }
    for (int d = 1; d <= 9; ++d) {
        for (int i = 0; i < count; ++i) {
            if (digits[i] == d) {
                FillCell(board, report, cells[i], d);
                board.fillMade = 1;
            }
        }
    }
}

namespace {

using Fill = void (*)(Board&, PressReport&);

// The second-row "*" with the given fills of the naked singles and the hidden
// singles of the columns and the rows.
void FillSinglesWith(Board& board, PressReport& report, const RefreshStart& start, Fill fillNaked,
                     Fill fillColumns, Fill fillRows) {
    // All three fills work from this one refresh: a digit placed by one of
    // them is not seen by the next.
    RefreshFrom(board, start);
    board.fillMade = 0;
    fillNaked(board, report);
    fillColumns(board, report);
    fillRows(board, report);
    if (board.fillMade == 1) {
        report.SetEnabled(Button::FillBoxHiddenSingles, true);
        report.SetEnabled(Button::FillSingles, true);
    } else {
        report.SetEnabled(Button::FillSingles, false);
    }
    VerifyGrid(board, report);
    report.ShowCounts();
}

}  // namespace

void PressFillSingles(Board& board, PressReport& report) {
    PressFillSingles(board, report, {});
}

void PressFillSingles(Board& board, PressReport& report, const RefreshStart& start) {
    // The fills touch neither the cube nor the masks, so these still match.
    FillSinglesWith(board, report, start, FillNakedSingles, FillColumnHiddenSinglesAfterRefresh,
                    FillRowHiddenSinglesAfterRefresh);
}

namespace plain {

void PressFillSingles(Board& board, PressReport& report) {
    FillSinglesWith(board, report, {}, plain::FillNakedSingles, plain::FillColumnHiddenSingles,
                    plain::FillRowHiddenSingles);
}

}  // namespace plain

}  // namespace marvik
