#include "techniques/TarselWings.h"

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/UnitCells.h"

namespace marvik {
namespace {

// One test of the pattern: for d = p, then q, rules d out of both wings when
// the line wing holds exactly {p, q} and d has its only two cells of
// conjugateLine at a and b. The line wing is judged on the masks of the last
// refresh, the conjugate pair on the live cube.
void TryWing(Board& board, int p, int q, Cell boxWing, Cell lineWing,
             const UnitCells& conjugateLine, Cell a, Cell b) {
    if (!holdsExactly(maskOf(board, lineWing), pairMask(p, q))) {
        return;
    }
    for (const int d : {p, q}) {
        if (ruledOutCount(board, d, conjugateLine) == 7 && isCandidate(board, d, a) &&
            isCandidate(board, d, b)) {
            ruleOut(board, d, boxWing);
            ruleOut(board, d, lineWing);
        }
    }
}

}  // namespace

void FindBoxTarselWings(Board& board, Box box) {
    for (const auto& digits : pairList) {
        const int p = digits.items[0] + 1;
        const int q = digits.items[1] + 1;
        const std::int16_t mask = pairMask(p, q);
        for (const PositionPair diagonal : diagonalCellPairs) {
            const Cell X1 = boxCell(box, diagonal.first);
            const Cell X2 = boxCell(box, diagonal.second);
            if (!holdsExactly(maskOf(board, X1), mask) || !holdsExactly(maskOf(board, X2), mask)) {
                continue;
            }
            const int r1 = X1.row, c1 = X1.col, r2 = X2.row, c2 = X2.col;
            for (const int c : outsideColumns(box)) {
                for (const int R : outsideRows(box)) {
                    const UnitCells& row = lineCells(LineKind::Row, R);
                    const UnitCells& column = lineCells(LineKind::Column, c);
                    // Pivot X1, then X2: line wing in the pivot's row, conjugate
                    // pair in row R.
                    TryWing(board, p, q, X2, cellAt(r1, c), row, cellAt(R, c2), cellAt(R, c));
                    TryWing(board, p, q, X1, cellAt(r2, c), row, cellAt(R, c1), cellAt(R, c));
                    // Pivot X1, then X2: line wing in the pivot's column, conjugate
                    // pair in column c.
                    TryWing(board, p, q, X2, cellAt(R, c1), column, cellAt(r2, c), cellAt(R, c));
                    TryWing(board, p, q, X1, cellAt(R, c2), column, cellAt(r1, c), cellAt(R, c));
                }
            }
        }
    }
}

void FindTarselWings(Board& board) {
    for (const Box box : boxesInReadingOrder) {
        FindBoxTarselWings(board, box);
    }
}

}  // namespace marvik
