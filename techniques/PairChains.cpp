#include "techniques/PairChains.h"

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// A chain of the box whose cell Z still has p or q as a candidate: the only
// way the box search can rule anything out. Its matches depend on the masks
// alone, so if none falls on a candidate at its start, none ever does. Walks
// the diagonal cell pairs once and takes {p, q} from their masks instead of
// trying all 36 pairs on each.
bool PairChainCanRuleOut(const Board& board, Box box) {
    // X1 and X2 hold the same two digits.
    if (!bits::HasTwinPairCells(board, box)) {
        return false;
    }
    const auto& mask = board.excludedMask;
    for (const PositionPair diagonal : diagonalCellPairs) {
        const Cell x1 = boxCell(box, diagonal.first);
        const Cell x2 = boxCell(box, diagonal.second);
        const std::int16_t M = mask[x1.row][x1.col];
        const bits::Bits9 digits = bits::MaskCandidates(M);
        if (bits::SizeOf(digits) != 2 || mask[x2.row][x2.col] != M) {
            continue;
        }
        for (const int ck : outsideColumns(box)) {
            for (const int rl : outsideRows(box)) {
                const bool chainA = mask[x1.row][ck] == M && mask[rl][x2.col] == M;
                const bool chainB = mask[rl][x1.col] == M && mask[x2.row][ck] == M;
                bool zHasOne = false;
                bits::ForEachIndex(
                    digits, [&](int e) { zHasOne = zHasOne || isCandidate(board, e + 1, rl, ck); });
                if ((chainA || chainB) && zHasOne) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

namespace plain {

void FindPairChains(Board& board) {
    for (const Box box : boxesInReadingOrder) {
        plain::FindBoxPairChains(board, box);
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

}  // namespace plain

void FindPairChains(Board& board) {
    for (const Box box : boxesInReadingOrder) {
        FindBoxPairChains(board, box);
    }
}

void FindBoxPairChains(Board& board, Box box) {
    if (PairChainCanRuleOut(board, box)) {
        plain::FindBoxPairChains(board, box);
    }
}

}  // namespace marvik
