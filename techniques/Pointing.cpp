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

// One digit's pass of the pair search. It reads and writes only the digit's
// own entries.
void PointingPairsOfDigit(Board& board, LineKind kind, int d) {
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

// One digit's pass of the triple search. It reads and writes only the digit's
// own entries.
void PointingTriplesOfDigit(Board& board, LineKind kind, int d) {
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

using DigitPass = void (*)(Board&, LineKind, int);

// The written search: each digit's pass in turn.
void FindPointing(Board& board, LineKind kind, DigitPass pass) {
    for (int d = 1; d <= 9; ++d) {
        pass(board, kind, d);
    }
}

// The digit has exactly `cells` candidate cells in a box, all on one segment,
// and is still a candidate of the segment's line outside the box. Only then
// can its pass rule anything out: as long as it has ruled nothing out, its
// tests see the board as it was at its start, so if none of them finds such a
// box there, none ever does. at holds the digit's candidate positions along the
// lines of the search's kind: a segment is the part of a line inside one block
// (stack for rows, band for columns), and its box is that block of the line's
// band (or stack).
bool PointingCanRuleOut(const bits::DigitLines& at, int cells) {
    using namespace bits;
    for (int line = 0; line < 9; ++line) {
        const auto& others = otherTwoInBlock[line];
        // Blocks where this line holds exactly `cells` candidates and the two
        // other lines of its band (stack) hold none.
        const unsigned pointing =
            blocksHolding[cells][at[line]] & ~blocksHit[at[others[0]] | at[others[1]]];
        // The line has candidates in some other block too.
        if (pointing != 0 && SizeOf(blocksHit[at[line]]) >= 2) {
            return true;
        }
    }
    return false;
}

// The passes are independent (each reads and writes only its digit's
// entries), so each runs only when the test on its digit's candidate sets,
// which no other pass changes, finds something it would rule out.
void FindPointingDigitByDigit(Board& board, LineKind kind, int cells, DigitPass pass) {
    const bits::LineSets sets = bits::TakeLineSets(board, kind);
    for (int d = 1; d <= 9; ++d) {
        if (PointingCanRuleOut(sets.at[d - 1], cells)) {
            pass(board, kind, d);
        }
    }
}

}  // namespace

namespace plain {

void FindRowPointingPairs(Board& board) {
    FindPointing(board, LineKind::Row, PointingPairsOfDigit);
}
void FindColumnPointingPairs(Board& board) {
    FindPointing(board, LineKind::Column, PointingPairsOfDigit);
}
void FindRowPointingTriples(Board& board) {
    FindPointing(board, LineKind::Row, PointingTriplesOfDigit);
}
void FindColumnPointingTriples(Board& board) {
    FindPointing(board, LineKind::Column, PointingTriplesOfDigit);
}

}  // namespace plain

void FindRowPointingPairs(Board& board) {
    FindPointingDigitByDigit(board, LineKind::Row, 2, PointingPairsOfDigit);
}
void FindColumnPointingPairs(Board& board) {
    FindPointingDigitByDigit(board, LineKind::Column, 2, PointingPairsOfDigit);
}
void FindRowPointingTriples(Board& board) {
    FindPointingDigitByDigit(board, LineKind::Row, 3, PointingTriplesOfDigit);
}
void FindColumnPointingTriples(Board& board) {
    FindPointingDigitByDigit(board, LineKind::Column, 3, PointingTriplesOfDigit);
}

}  // namespace marvik
