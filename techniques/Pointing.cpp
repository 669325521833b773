#include "techniques/Pointing.h"

#include <array>

#include "board/Candidates.h"
#include "board/Geometry.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// Rules d out of the six cells of the segment's line that lie outside the
// box, ascending.
void RuleOutOfLineOutsideBox(Board& board, LineKind kind, Box box, int s, int d) {
    if (kind == LineKind::Row) {
        for (const int x : outsideColumns(box)) {
            ruleOut(board, d, box.R0 + s, x);
        }
    } else {
        for (const int y : outsideRows(box)) {
            ruleOut(board, d, y, box.C0 + s);
        }
    }
}

// The ruled-out count of d in each box, in reading order, taken once at the
// start of the digit's pass.
std::array<int, 9> TakeBoxCounts(const Board& board, int d) {
    std::array<int, 9> counts{};
    for (int b = 0; b < 9; ++b) {
        counts[b] = boxRuledOutCount(board, d, boxesInReadingOrder[b]);
    }
    return counts;
}

// The cell pairs of a segment, in order.
constexpr std::array<std::array<int, 2>, 3> segmentCellPairs{{{0, 1}, {0, 2}, {1, 2}}};

void FindPointingPairs(Board& board, LineKind kind) {
    for (int d = 1; d <= 9; ++d) {
        const std::array<int, 9> boxCounts = TakeBoxCounts(board, d);
        for (int b = 0; b < 9; ++b) {
            if (boxCounts[b] != 7) {
                continue;
            }
            const Box box = boxesInReadingOrder[b];
            for (int s = 0; s < 3; ++s) {
                const std::array<Cell, 3> segment = lineSegment(kind, box, s);
                for (const auto& [i, j] : segmentCellPairs) {
                    if (isCandidate(board, d, segment[i]) && isCandidate(board, d, segment[j])) {
                        RuleOutOfLineOutsideBox(board, kind, box, s, d);
                    }
                }
            }
        }
    }
}

void FindPointingTriples(Board& board, LineKind kind) {
    for (int d = 1; d <= 9; ++d) {
        const std::array<int, 9> boxCounts = TakeBoxCounts(board, d);
        for (int b = 0; b < 9; ++b) {
            if (boxCounts[b] != 6) {
                continue;
            }
            const Box box = boxesInReadingOrder[b];
            for (int s = 0; s < 3; ++s) {
                const std::array<Cell, 3> segment = lineSegment(kind, box, s);
                if (isCandidate(board, d, segment[0]) && isCandidate(board, d, segment[1]) &&
                    isCandidate(board, d, segment[2])) {
                    RuleOutOfLineOutsideBox(board, kind, box, s, d);
                }
            }
        }
    }
}

// Some digit has exactly `cells` candidate cells in a box, all on one segment,
// and is still a candidate of the segment's line outside the box. Only then can
// a pointing search rule anything out: as long as it has ruled nothing out, its
// tests see the board as it was at its start, so if none of them finds such a
// digit there, none ever does. sets holds the candidate positions along the
// lines of the search's kind: a segment is the part of a line inside one block
// (stack for rows, band for columns), and its box is that block of the line's
// band (or stack).
bool PointingCanRuleOut(const bits::LineSets& sets, int cells) {
    using namespace bits;
    for (int e = 0; e < 9; ++e) {
        const auto& at = sets.at[e];
        for (int line = 0; line < 9; ++line) {
            const auto& others = otherTwoInBlock[line];
            // Blocks where this line holds exactly `cells` candidates and the
            // two other lines of its band (stack) hold none.
            const unsigned pointing =
                blocksHolding[cells][at[line]] & ~blocksHit[at[others[0]] | at[others[1]]];
            // The line has candidates in some other block too.
            if (pointing != 0 && SizeOf(blocksHit[at[line]]) >= 2) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

namespace plain {

void FindRowPointingPairs(Board& board) {
    FindPointingPairs(board, LineKind::Row);
}
void FindColumnPointingPairs(Board& board) {
    FindPointingPairs(board, LineKind::Column);
}
void FindRowPointingTriples(Board& board) {
    FindPointingTriples(board, LineKind::Row);
}
void FindColumnPointingTriples(Board& board) {
    FindPointingTriples(board, LineKind::Column);
}

}  // namespace plain

void FindRowPointingPairs(Board& board) {
    if (PointingCanRuleOut(bits::TakeRowSets(board), 2)) {
        plain::FindRowPointingPairs(board);
    }
}
void FindColumnPointingPairs(Board& board) {
    if (PointingCanRuleOut(bits::TakeColumnSets(board), 2)) {
        plain::FindColumnPointingPairs(board);
    }
}
void FindRowPointingTriples(Board& board) {
    if (PointingCanRuleOut(bits::TakeRowSets(board), 3)) {
        plain::FindRowPointingTriples(board);
    }
}
void FindColumnPointingTriples(Board& board) {
    if (PointingCanRuleOut(bits::TakeColumnSets(board), 3)) {
        plain::FindColumnPointingTriples(board);
    }
}

}  // namespace marvik
