#include "techniques/Claims.h"

#include <array>

#include "board/Candidates.h"
#include "board/Geometry.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// d is a candidate somewhere in the three cells of the line inside block
// (stack or band) `block`.
bool HasCandidateInBlock(const Board& board, LineKind kind, int line, int block, int d) {
    for (int pos = 3 * block; pos < 3 * block + 3; ++pos) {
        if (isCandidate(board, d, lineCell(kind, line, pos))) {
            return true;
        }
    }
    return false;
}

// d is ruled out of the six cells of the line outside block `block`.
bool RuledOutOutsideBlock(const Board& board, LineKind kind, int line, int block, int d) {
    for (const int pos : outsideLines(3 * block)) {
        if (isCandidate(board, d, lineCell(kind, line, pos))) {
            return false;
        }
    }
    return true;
}

// Rows: blocks are stacks; columns: blocks are bands.
void FindClaims(Board& board, LineKind kind) {
    for (int block = 0; block < 3; ++block) {
        // Blocks 0..2 form one group of three, so the table gives the other two.
        const auto& otherBlocks = otherTwoInBlock[block];
        for (int line = 0; line < 9; ++line) {
            const auto& otherLines = otherTwoInBlock[line];
            for (int d = 1; d <= 9; ++d) {
                bool holds = RuledOutOutsideBlock(board, kind, line, block, d);
                for (const int other : otherLines) {
                    for (const int otherBlock : otherBlocks) {
                        holds = holds && HasCandidateInBlock(board, kind, other, otherBlock, d);
                    }
                }
                if (!holds) {
                    continue;
                }
                for (const int other : otherLines) {
                    for (int pos = 3 * block; pos < 3 * block + 3; ++pos) {
                        ruleOut(board, d, lineCell(kind, other, pos));
                    }
                }
            }
        }
    }
}

// Some claim holds whose eliminations fall on a candidate: the only way the
// plain search can rule anything out. Until it does, its tests see the board
// as it was at its start, so if none finds one there, none ever does. sets
// holds the candidate positions of every line of the kind.
bool ClaimCanRuleOut(const bits::LineSets& sets) {
    using namespace bits;
    for (int block = 0; block < 3; ++block) {
        const auto& otherBlocks = otherTwoInBlock[block];
        for (int line = 0; line < 9; ++line) {
            const auto& otherLines = otherTwoInBlock[line];
            for (int e = 0; e < 9; ++e) {
                const auto& at = sets.at[e];
                if ((at[line] & ~BlockBits(block)) != 0 ||
                    ((at[otherLines[0]] | at[otherLines[1]]) & BlockBits(block)) == 0) {
                    continue;
                }
                bool holds = true;
                for (const int other : otherLines) {
                    for (const int otherBlock : otherBlocks) {
                        holds = holds && (at[other] & BlockBits(otherBlock)) != 0;
                    }
                }
                if (holds) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

namespace plain {

void FindRowClaims(Board& board) {
    FindClaims(board, LineKind::Row);
}
void FindColumnClaims(Board& board) {
    FindClaims(board, LineKind::Column);
}

}  // namespace plain

void FindRowClaims(Board& board) {
    if (ClaimCanRuleOut(bits::TakeRowSets(board))) {
        plain::FindRowClaims(board);
    }
}
void FindColumnClaims(Board& board) {
    if (ClaimCanRuleOut(bits::TakeColumnSets(board))) {
        plain::FindColumnClaims(board);
    }
}

}  // namespace marvik
