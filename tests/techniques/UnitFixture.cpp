/*
 * Builds boards from lists of cell tokens and reports the candidates a run ruled out.
 * BoardWithCells applies the main tokens, rebuilds the masks, then applies cubeOnly, so the masks
 * show the first state and the cube the second. Transposed turns row cases into column cases, and
 * Eliminations lists the newly ruled-out digits per cell, in row-major order.
 */
#include "tests/techniques/UnitFixture.h"

#include <utility>

#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

void ApplyTokens(Board& board, const std::vector<CellTokens>& cells) {
    for (const CellTokens& entry : cells) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                // everyLine in row or column matches every line, so one entry can cover a whole
                // row, a whole column or all 81 cells; entries are applied in list order.
                if ((entry.row == everyLine || entry.row == r) &&
                    (entry.col == everyLine || entry.col == c)) {
                    SetCellCandidates(board, r, c, entry.digits);
                }
            }
        }
    }
}

}  // namespace

Board BoardWithCells(const std::vector<CellTokens>& cells,
                     const std::vector<CellTokens>& cubeOnly) {
    Board board;
    ApplyTokens(board, cells);
    board.RebuildMasks();
    // Applied after the rebuild, these tokens reach the cube only, leaving the masks as a search
    // saw them at the last refresh.
    ApplyTokens(board, cubeOnly);
    return board;
}

std::vector<CellTokens> Transposed(std::vector<CellTokens> cells) {
    for (CellTokens& entry : cells) {
        // An everyLine row becomes an everyLine column, so a whole-row entry turns into a
        // whole-column one.
        std::swap(entry.row, entry.col);
    }
    return cells;
}

std::vector<std::string> Eliminations(const Board& before, const Board& after) {
    std::vector<std::string> out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            std::string lost;
            for (int d = 1; d <= 9; ++d) {
                // Only digits going from 0 to 1 count; a candidate allowed again is not listed.
                if (before.excluded[d - 1][r][c] == 0 && after.excluded[d - 1][r][c] == 1) {
                    lost += static_cast<char>('0' + d);
                }
            }
            if (!lost.empty()) {
                // For example, 3 and 9 newly ruled out at row 0, column 5 give "0,5 -39".
                out.push_back(std::to_string(r) + "," + std::to_string(c) + " -" + lost);
            }
        }
    }
    return out;
}

}  // namespace marvik::testing
