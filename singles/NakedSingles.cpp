#include "board/Sprites.h"
#include "singles/SingleChecks.h"
#include "singles/Singles.h"

namespace marvik {

void Command6(Board& board, BoardView& view) {
    board.RefreshCandidates();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (nakedSingleDigit(board.excludedMask[r][c]) != 0) {
                DrawSpriteAt(view, circleMark, cellAt(r, c));
            }
        }
    }
}

void FillNakedSingles(Board& board, BoardView& view) {
    for (int d = 1; d <= 9; ++d) {
        const std::int16_t onlyD = candidateSetMask({d});
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (holdsExactly(board.excludedMask[r][c], onlyD)) {
                    FillCell(board, view, cellAt(r, c), d);
                    board.fillMade = 1;
                }
            }
        }
    }
}

namespace {

using Fill = void (*)(Board&, BoardView&);

// The second-row "*" with the given hidden-single fills of the columns and
// the rows.
void Command10With(Board& board, BoardView& view, Fill fillColumns, Fill fillRows) {
    // All three fills work from this one refresh: a digit placed by one of
    // them is not seen by the next.
    board.RefreshCandidates();
    board.fillMade = 0;
    FillNakedSingles(board, view);
    fillColumns(board, view);
    fillRows(board, view);
    if (board.fillMade == 1) {
        view.SetEnabled(9, true);
        view.SetEnabled(10, true);
    } else {
        view.SetEnabled(10, false);
    }
    VerifyGrid(board, view);
    view.UpdateRemainingCounts();
}

}  // namespace

void Command10(Board& board, BoardView& view) {
    // The fills touch neither the cube nor the masks, so these still match.
    Command10With(board, view, FillColumnHiddenSinglesAfterRefresh,
                  FillRowHiddenSinglesAfterRefresh);
}

namespace plain {

void Command10(Board& board, BoardView& view) {
    Command10With(board, view, plain::FillColumnHiddenSingles, plain::FillRowHiddenSingles);
}

}  // namespace plain

}  // namespace marvik
