#include "techniques/TarselWings.h"

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/UnitCells.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// d has its only two cells of conjugateLine at a and b, on the live cube.
bool IsConjugatePair(const Board& board, int d, const UnitCells& conjugateLine, Cell a, Cell b) {
    return ruledOutCount(board, d, conjugateLine) == 7 && isCandidate(board, d, a) &&
           isCandidate(board, d, b);
}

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
        if (IsConjugatePair(board, d, conjugateLine, a, b)) {
            ruleOut(board, d, boxWing);
            ruleOut(board, d, lineWing);
        }
    }
}

// The four tests of the pattern for one outside column c and outside row R,
// in their order, as calls test(boxWing, lineWing, conjugateLine, a, b).
template <typename Test>
void ForEachWingTest(Cell X1, Cell X2, int c, int R, Test test) {
    const int r1 = X1.row, c1 = X1.col, r2 = X2.row, c2 = X2.col;
    const UnitCells& row = lineCells(LineKind::Row, R);
    const UnitCells& column = lineCells(LineKind::Column, c);
    // Pivot X1, then X2: line wing in the pivot's row, conjugate pair in row R.
    test(X2, cellAt(r1, c), row, cellAt(R, c2), cellAt(R, c));
    test(X1, cellAt(r2, c), row, cellAt(R, c1), cellAt(R, c));
    // Pivot X1, then X2: line wing in the pivot's column, conjugate pair in
    // column c.
    test(X2, cellAt(R, c1), column, cellAt(r2, c), cellAt(R, c));
    test(X1, cellAt(R, c2), column, cellAt(r1, c), cellAt(R, c));
}

// A pattern of the box whose conjugate pair holds and whose wings still have
// its digit as a candidate: the only way the box search can rule anything
// out. Until it does, its tests see the board as it was at its start, so if
// none is found there, it changes nothing. Walks the diagonal cell pairs once
// and takes {p, q} from their masks instead of trying all 36 pairs on each.
bool TarselWingCanRuleOut(const Board& board, Box box) {
    // X1 and X2 hold the same two digits.
    if (!bits::HasTwinPairCells(board, box)) {
        return false;
    }
    for (const PositionPair diagonal : diagonalCellPairs) {
        const Cell X1 = boxCell(box, diagonal.first);
        const Cell X2 = boxCell(box, diagonal.second);
        const std::int16_t mask = maskOf(board, X1);
        const bits::Bits9 digits = bits::MaskCandidates(mask);
        if (bits::SizeOf(digits) != 2 || maskOf(board, X2) != mask) {
            continue;
        }
        bool found = false;
        for (const int c : outsideColumns(box)) {
            for (const int R : outsideRows(box)) {
                ForEachWingTest(
                    X1, X2, c, R,
                    [&](Cell boxWing, Cell lineWing, const UnitCells& line, Cell a, Cell b) {
                        if (maskOf(board, lineWing) != mask) {
                            return;
                        }
                        bits::ForEachIndex(digits, [&](int e) {
                            found = found || (IsConjugatePair(board, e + 1, line, a, b) &&
                                              (isCandidate(board, e + 1, boxWing) ||
                                               isCandidate(board, e + 1, lineWing)));
                        });
                    });
            }
        }
        if (found) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace plain {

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
            for (const int c : outsideColumns(box)) {
                for (const int R : outsideRows(box)) {
                    ForEachWingTest(
                        X1, X2, c, R,
                        [&](Cell boxWing, Cell lineWing, const UnitCells& line, Cell a, Cell b) {
                            TryWing(board, p, q, boxWing, lineWing, line, a, b);
                        });
                }
            }
        }
    }
}

void FindTarselWings(Board& board) {
    for (const Box box : boxesInReadingOrder) {
        plain::FindBoxTarselWings(board, box);
    }
}

}  // namespace plain

void FindBoxTarselWings(Board& board, Box box) {
    if (TarselWingCanRuleOut(board, box)) {
        plain::FindBoxTarselWings(board, box);
    }
}

void FindTarselWings(Board& board) {
    for (const Box box : boxesInReadingOrder) {
        FindBoxTarselWings(board, box);
    }
}

}  // namespace marvik
