#include "techniques/NakedPairs.h"

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/UnitCells.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// Tests the unit's two cells at positions against the pair mask of digits; on a
// match rules p, then q, out of the seven other cells. Only the masks are read, so pairs that
// come into being during the press are not seen until the next one.
void ClearPairFromRest(Board& board, const UnitCells& cells, const Combination<2>& digits,
                       const Combination<2>& positions) {
    const int p = digits.items[0] + 1;
    const int q = digits.items[1] + 1;
    const std::int16_t mask = pairMask(p, q);
    if (!holdsExactly(maskOf(board, cells[positions.items[0]]), mask) ||
        !holdsExactly(maskOf(board, cells[positions.items[1]]), mask)) {
        return;
    }
    for (const int d : {p, q}) {
        for (const int k : positions.rest) {
            ruleOut(board, d, cells[k]);
        }
    }
}

void FindLinePairs(Board& board, LineKind kind) {
    for (const auto& digits : pairList) {
        for (const auto& positions : lineCellPairs) {
            for (int line = 0; line < 9; ++line) {
                ClearPairFromRest(board, lineCells(kind, line), digits, positions);
            }
        }
    }
}

// The pair search from the cells' side. Its matches depend on the masks
// alone, so the order of its eliminations does not matter, only their union:
// for every two cells of a unit whose masks leave the same two digits, those
// digits leave the unit's seven other cells.
void FindUnitPairsByCells(Board& board, const std::array<UnitCells, 9>& units) {
    for (const UnitCells& cells : units) {
        for (int i = 0; i < 9; ++i) {
            const std::int16_t mask = maskOf(board, cells[i]);
            const bits::Bits9 digits = bits::MaskCandidates(mask);
            if (bits::SizeOf(digits) != 2) {
                continue;
            }
            for (int j = i + 1; j < 9; ++j) {
                if (maskOf(board, cells[j]) != mask) {
                    continue;
                }
                for (int k = 0; k < 9; ++k) {
                    if (k != i && k != j) {
                        bits::ForEachIndex(digits, [&](int e) { ruleOut(board, e + 1, cells[k]); });
                    }
                }
            }
        }
    }
}

}  // namespace

namespace plain {

void FindRowPairs(Board& board) {
    FindLinePairs(board, LineKind::Row);
}

void FindColumnPairs(Board& board) {
    FindLinePairs(board, LineKind::Column);
}

void FindBoxPairs(Board& board) {
    for (const auto& digits : pairList) {
        for (const Box box : boxesInReadingOrder) {
            const UnitCells cells = boxCells(box);
            for (const auto& positions : boxCellPairs) {
                ClearPairFromRest(board, cells, digits, positions);
            }
        }
    }
}

}  // namespace plain

void FindRowPairs(Board& board) {
    FindUnitPairsByCells(board, allLineCells<LineKind::Row>);
}

void FindColumnPairs(Board& board) {
    FindUnitPairsByCells(board, allLineCells<LineKind::Column>);
}

void FindBoxPairs(Board& board) {
    FindUnitPairsByCells(board, allBoxCells);
}

}  // namespace marvik
