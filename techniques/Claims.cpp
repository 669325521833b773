#include "techniques/Claims.h"

#include <array>

#include "board/Candidates.h"
#include "board/Geometry.h"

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

}  // namespace

void FindRowClaims(Board& board) {
    FindClaims(board, LineKind::Row);
}
void FindColumnClaims(Board& board) {
    FindClaims(board, LineKind::Column);
}

}  // namespace marvik
