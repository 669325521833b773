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

// Rows: blocks are stacks; columns: blocks are bands. The written search takes
// the digits 1 to 9; a digit's tests read and its eliminations write only that
// digit's entries, so the search for one digit at a time gives the same cube.
void FindClaims(Board& board, LineKind kind, int firstDigit = 1, int lastDigit = 9) {
    for (int block = 0; block < 3; ++block) {
        // Blocks 0..2 form one group of three, so the table gives the other two.
        const auto& otherBlocks = otherTwoInBlock[block];
        for (int line = 0; line < 9; ++line) {
            const auto& otherLines = otherTwoInBlock[line];
            for (int d = firstDigit; d <= lastDigit; ++d) {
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

// A claim of the digit holds whose eliminations fall on a candidate: the only
// way the digit's tests can rule anything out. Until they do, they see the
// board as it was at the start, so if none finds one there, none ever does.
// at holds the digit's candidate positions along the lines of the kind.
bool ClaimCanRuleOut(const bits::DigitLines& at) {
    using namespace bits;
    for (int block = 0; block < 3; ++block) {
        const auto& otherBlocks = otherTwoInBlock[block];
        for (int line = 0; line < 9; ++line) {
            const auto& otherLines = otherTwoInBlock[line];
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
    return false;
}

// Digit by digit, each only when the test on its candidate sets (which the
// other digits' eliminations do not change) finds something to rule out.
void FindClaimsDigitByDigit(Board& board, LineKind kind) {
    const bits::LineSets sets = bits::TakeLineSets(board, kind);
    for (int d = 1; d <= 9; ++d) {
        if (ClaimCanRuleOut(sets.at[d - 1])) {
            FindClaims(board, kind, d, d);
        }
    }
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
    FindClaimsDigitByDigit(board, LineKind::Row);
}
void FindColumnClaims(Board& board) {
    FindClaimsDigitByDigit(board, LineKind::Column);
}

}  // namespace marvik
