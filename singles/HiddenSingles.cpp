#include "board/Sprites.h"
#include "singles/SingleChecks.h"
#include "singles/Singles.h"

namespace marvik {
namespace {

// Each scan calls action(cell, d) for every (cell, digit) that passes the
// hidden-single test of its unit, in the unit's visiting order. The test reads
// only the cube and the masks, which the fills leave alone, so a fill made
// during a scan never changes what the rest of the scan finds.

template <typename Action>
void ScanBoxHiddenSingles(const Board& board, Action action) {
    for (const Box box : boxesInReadingOrder) {
        const UnitCells unit = boxCells(box);
        for (const Cell x : unit) {
            for (int d = 1; d <= 9; ++d) {
                if (passesHiddenSingleTest(board, unit, x, d)) {
                    action(x, d);
                }
            }
        }
    }
}

template <typename Action>
void ScanRowHiddenSingles(const Board& board, Action action) {
    for (int r = 0; r < 9; ++r) {
        const UnitCells& unit = lineCells(LineKind::Row, r);
        for (const Cell x : unit) {
            for (int d = 1; d <= 9; ++d) {
                if (passesHiddenSingleTest(board, unit, x, d)) {
                    action(x, d);
                }
            }
        }
    }
}

template <typename Action>
void ScanColumnHiddenSingles(const Board& board, Action action) {
    for (int c = 0; c < 9; ++c) {
        const UnitCells& unit = lineCells(LineKind::Column, c);
        for (const Cell x : unit) {
            for (int d = 1; d <= 9; ++d) {
                if (passesHiddenSingleTest(board, unit, x, d)) {
                    action(x, d);
                }
            }
        }
    }
}

}  // namespace

void Command5(Board& board, BoardView& view) {
    board.RefreshCandidates();
    ScanBoxHiddenSingles(board, [&](Cell x, int) { DrawSpriteAt(view, squareMark, x); });
}

void Command7(Board& board, BoardView& view) {
    board.RefreshCandidates();
    ScanRowHiddenSingles(board, [&](Cell x, int) { DrawSpriteAt(view, horizontalBarMark, x); });
}

void Command8(Board& board, BoardView& view) {
    board.RefreshCandidates();
    ScanColumnHiddenSingles(board, [&](Cell x, int) { DrawSpriteAt(view, verticalBarMark, x); });
}

void FillRowHiddenSingles(Board& board, BoardView& view) {
    ScanRowHiddenSingles(board, [&](Cell x, int d) {
        FillCell(board, view, x, d);
        board.fillMade = 1;
    });
}

void FillColumnHiddenSingles(Board& board, BoardView& view) {
    ScanColumnHiddenSingles(board, [&](Cell x, int d) {
        FillCell(board, view, x, d);
        board.fillMade = 1;
    });
}

bool FillBoxHiddenSingles(Board& board, BoardView& view) {
    bool filled = false;
    ScanBoxHiddenSingles(board, [&](Cell x, int d) {
        FillCell(board, view, x, d);
        filled = true;
    });
    return filled;
}

void Command9(Board& board, BoardView& view) {
    // Each pass that fills something fills a cell that was empty at its
    // refresh, and the next refresh rules every digit out of it, so the passes
    // end within 81.
    bool filled = true;
    while (filled) {
        board.RefreshCandidates();
        filled = FillBoxHiddenSingles(board, view);
    }
    VerifyGrid(board, view);
    view.UpdateRemainingCounts();
    SetGroupEnabled(view, fillAndTechniqueButtons, true);
    view.SetEnabled(9, false);
}

}  // namespace marvik
