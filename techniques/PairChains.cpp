#include "techniques/PairChains.h"

#include "board/Candidates.h"
#include "board/Combinations.h"

namespace marvik {

void FindPairChains(Board& board) {
    for (const Box box : boxesInReadingOrder) {
        FindBoxPairChains(board, box);
    }
}

void FindBoxPairChains(Board& board, Box box) {
    const auto& mask = board.excludedMask;
    for (const auto& digits : pairList) {
        const int p = digits.items[0] + 1;
        const int q = digits.items[1] + 1;
        const std::int16_t M = pairMask(p, q);
        for (const PositionPair diagonal : diagonalCellPairs) {
            const Cell x1 = boxCell(box, diagonal.first);
            const Cell x2 = boxCell(box, diagonal.second);
            if (!holdsExactly(mask[x1.row][x1.col], M) || !holdsExactly(mask[x2.row][x2.col], M)) {
                continue;
            }
            for (const int ck : outsideColumns(box)) {
                for (const int rl : outsideRows(box)) {
                    // Test a: Y1 in X1's row, Y2 in X2's column.
                    if (holdsExactly(mask[x1.row][ck], M) && holdsExactly(mask[rl][x2.col], M)) {
                        ruleOut(board, p, rl, ck);
                        ruleOut(board, q, rl, ck);
                    }
                    // Test b: Y1 in X1's column, Y2 in X2's row.
                    if (holdsExactly(mask[rl][x1.col], M) && holdsExactly(mask[x2.row][ck], M)) {
                        ruleOut(board, p, rl, ck);
                        ruleOut(board, q, rl, ck);
                    }
                }
            }
        }
    }
}

}  // namespace marvik
