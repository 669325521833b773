// The naked- and hidden-single tests and the fill step shared by the mark and
// fill buttons.
#pragma once

#include <array>

#include "board/Board.h"
#include "board/Candidates.h"
#include "board/Geometry.h"
#include "board/PressReport.h"
#include "board/UnitCells.h"
#include "singles/Singles.h"

namespace marvik {

// Naked single: the whole mask of the last refresh leaves exactly one digit.
// Returns that digit, or 0. A filled cell and a cell with nothing left (both
// 511) never pass.
inline int nakedSingleDigit(std::int16_t cellMask) {
    for (int d = 1; d <= 9; ++d) {
        if (holdsExactly(cellMask, candidateSetMask({d}))) {
            return d;
        }
    }
    return 0;
}

// Hidden single of digit d at cell x of unit: d is still possible in x on the
// live cube, and the masks of the last refresh rule d out of the other eight
// cells.
inline bool passesHiddenSingleTest(const Board& board, const UnitCells& unit, Cell x, int d) {
    // The cell itself: the live cube.
    if (!isCandidate(board, d, x)) {
        return false;
    }
    // The other eight cells: the masks of the last refresh.
    for (const Cell y : unit) {
        if (y != x && !maskRulesOut(board.excludedMask[y.row][y.col], d)) {
            return false;
        }
    }
    return true;
}

// Places digit d in a cell as an automatic fill: reported first, then written
// to the tables. The cube and the masks stay as they are.
inline void FillCell(Board& board, PressReport& report, Cell cell, int d) {
    report.Fill(cell, d);
    board.cellDigit[cell.row][cell.col] = static_cast<std::uint8_t>(d);
    board.cellFilled[cell.row][cell.col] = 1;
}

// The first refresh of a fill button, leaving out what start says would
// change nothing.
inline void RefreshFrom(Board& board, const RefreshStart& start) {
    if (start.propagated == nullptr) {
        board.RefreshCandidates();
    } else if (!start.masksMatchCube || board.cellDigit != *start.propagated) {
        board.PropagatePlacementsSince(*start.propagated);
        board.RebuildMasks();
    }
}

// The row and column hidden-single fills for a board whose masks match the
// cube, as after a refresh with only fills since: there they fill as
// FillRowHiddenSingles and FillColumnHiddenSingles do, without reading the
// cube.
void FillRowHiddenSinglesAfterRefresh(Board& board, PressReport& report);
void FillColumnHiddenSinglesAfterRefresh(Board& board, PressReport& report);

}  // namespace marvik
