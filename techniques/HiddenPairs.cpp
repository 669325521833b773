#include "techniques/HiddenPairs.h"

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/UnitCells.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// The unit qualifies when p and q each have exactly two candidate cells in it
// and the same two. Then the pair's seven other digits are ruled out of those
// cells. The cube is read live, so a pair that this makes is found in the same
// press only when it comes later in the pair list.
void KeepHiddenPair(Board& board, const UnitCells& cells, const Combination<2>& digits) {
    const int p = digits.items[0] + 1;
    const int q = digits.items[1] + 1;
    if (ruledOutCount(board, p, cells) != 7 || ruledOutCount(board, q, cells) != 7) {
        return;
    }
    for (const Cell cell : cells) {
        if (isCandidate(board, p, cell) != isCandidate(board, q, cell)) {
            return;
        }
    }
    for (const Cell cell : cells) {
        if (isCandidate(board, p, cell)) {
            for (const int e : digits.rest) {
                ruleOut(board, e + 1, cell);
            }
        }
    }
}

void FindLineHiddenPairs(Board& board, LineKind kind) {
    for (const auto& digits : pairList) {
        for (int line = 0; line < 9; ++line) {
            KeepHiddenPair(board, lineCells(kind, line), digits);
        }
    }
}

// Two digits that are candidates in exactly the same two cells of a unit
// while some other digit is still a candidate of one of them: the only way a
// hidden pair search can rule anything out. Until it does, its tests see the
// board as it was at its start, so if there is none there, it changes nothing.
// positions[e] holds the candidate positions of digit index e in the unit.
bool HiddenPairCanRuleOut(const std::array<bits::Bits9, 9>& positions) {
    using namespace bits;
    for (int p = 0; p < 9; ++p) {
        if (SizeOf(positions[p]) != 2) {
            continue;
        }
        for (int q = p + 1; q < 9; ++q) {
            if (positions[q] != positions[p]) {
                continue;
            }
            for (int e = 0; e < 9; ++e) {
                if (e != p && e != q && (positions[e] & positions[p]) != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The searches unit by unit: a unit's tests read and its eliminations write
// only its own cells, so the units are independent, and each runs the pairs
// in order only when the test on its candidate sets (which the other units'
// eliminations do not change) finds something to rule out.
void KeepHiddenPairsOfUnit(Board& board, const UnitCells& cells) {
    for (const auto& digits : pairList) {
        KeepHiddenPair(board, cells, digits);
    }
}

void FindLineHiddenPairsUnitByUnit(Board& board, LineKind kind) {
    const bits::LineSets sets = bits::TakeLineSets(board, kind);
    for (int line = 0; line < 9; ++line) {
        std::array<bits::Bits9, 9> positions{};
        for (int e = 0; e < 9; ++e) {
            positions[e] = sets.at[e][line];
        }
        if (HiddenPairCanRuleOut(positions)) {
            KeepHiddenPairsOfUnit(board, lineCells(kind, line));
        }
    }
}

void FindBoxHiddenPairsUnitByUnit(Board& board) {
    const bits::LineSets rows = bits::TakeRowSets(board);
    for (const Box box : boxesInReadingOrder) {
        std::array<bits::Bits9, 9> positions{};
        for (int e = 0; e < 9; ++e) {
            positions[e] = rows.BoxPositions(e, box);
        }
        if (HiddenPairCanRuleOut(positions)) {
            KeepHiddenPairsOfUnit(board, boxCells(box));
        }
    }
}

}  // namespace

namespace plain {

void FindBoxHiddenPairs(Board& board) {
    for (const auto& digits : pairList) {
        // Boxes column by column: stacks outside, bands inside.
        for (const int C0 : {0, 3, 6}) {
            for (const int R0 : {0, 3, 6}) {
                const Box box{static_cast<std::uint8_t>(R0), static_cast<std::uint8_t>(C0)};
                KeepHiddenPair(board, boxCells(box), digits);
            }
        }
    }
}

void FindRowHiddenPairs(Board& board) {
    FindLineHiddenPairs(board, LineKind::Row);
}

void FindColumnHiddenPairs(Board& board) {
    FindLineHiddenPairs(board, LineKind::Column);
}

}  // namespace plain

void FindBoxHiddenPairs(Board& board) {
    FindBoxHiddenPairsUnitByUnit(board);
}

void FindRowHiddenPairs(Board& board) {
    FindLineHiddenPairsUnitByUnit(board, LineKind::Row);
}

void FindColumnHiddenPairs(Board& board) {
    FindLineHiddenPairsUnitByUnit(board, LineKind::Column);
}

}  // namespace marvik
