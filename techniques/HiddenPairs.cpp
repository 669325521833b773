#include "techniques/HiddenPairs.h"

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/UnitCells.h"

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

}  // namespace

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

}  // namespace marvik
