#include "board/Sprites.h"
#include "singles/SingleChecks.h"
#include "singles/Singles.h"

namespace marvik {
namespace {

// Each scan calls action(cell, d) for every (cell, digit) that passes the
// hidden-single test of its unit, in the unit's visiting order. The test reads
// only the cube and the masks, which the fills leave alone, so a fill made
// during a scan never changes what the rest of the scan finds.

// units are the nine boxes, rows or columns in their visiting order.
template <typename Action>
void ScanHiddenSingles(const Board& board, const std::array<UnitCells, 9>& units, Action action) {
    for (const UnitCells& unit : units) {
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
    ScanHiddenSingles(board, allBoxCells, [&](Cell x, int) { DrawSpriteAt(view, squareMark, x); });
}

void Command7(Board& board, BoardView& view) {
    board.RefreshCandidates();
    ScanHiddenSingles(board, allLineCells<LineKind::Row>,
                      [&](Cell x, int) { DrawSpriteAt(view, horizontalBarMark, x); });
}

void Command8(Board& board, BoardView& view) {
    board.RefreshCandidates();
    ScanHiddenSingles(board, allLineCells<LineKind::Column>,
                      [&](Cell x, int) { DrawSpriteAt(view, verticalBarMark, x); });
}

void FillRowHiddenSingles(Board& board, BoardView& view) {
    ScanHiddenSingles(board, allLineCells<LineKind::Row>, [&](Cell x, int d) {
        FillCell(board, view, x, d);
        board.fillMade = 1;
    });
}

void FillColumnHiddenSingles(Board& board, BoardView& view) {
    ScanHiddenSingles(board, allLineCells<LineKind::Column>, [&](Cell x, int d) {
        FillCell(board, view, x, d);
        board.fillMade = 1;
    });
}

bool FillBoxHiddenSingles(Board& board, BoardView& view) {
    bool filled = false;
    ScanHiddenSingles(board, allBoxCells, [&](Cell x, int d) {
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
