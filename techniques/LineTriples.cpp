#include "techniques/LineTriples.h"

#include <array>
#include <cstdint>

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"
#include "techniques/NakedSets.h"

namespace marvik {
namespace {

// For each digit triple {a, b, c} of the triple list, the masks of a cell
// whose candidates are exactly {a, b, c}, {a, b}, {a, c} or {b, c}.
constexpr auto tripleMasks = [] {
    std::array<std::array<std::int16_t, 4>, tripleList.size()> masks{};
    for (std::size_t t = 0; t < tripleList.size(); ++t) {
        const int a = tripleList[t].items[0] + 1;
        const int b = tripleList[t].items[1] + 1;
        const int c = tripleList[t].items[2] + 1;
        masks[t] = {candidateSetMask({a, b, c}), candidateSetMask({a, b}), candidateSetMask({a, c}),
                    candidateSetMask({b, c})};
    }
    return masks;
}();

bool HoldsOneOf(std::int16_t cellMask, const std::array<std::int16_t, 4>& setMasks) {
    for (const std::int16_t setMask : setMasks) {
        if (holdsExactly(cellMask, setMask)) {
            return true;
        }
    }
    return false;
}

// Reads only the masks of the last refresh, so what it finds does not depend
// on its own eliminations.
void FindLineTriples(Board& board, LineKind line) {
    for (int index = 0; index < 9; ++index) {
        for (std::size_t t = 0; t < tripleList.size(); ++t) {
            const auto& digits = tripleList[t];
            // Which cells of the line hold exactly the digit triple or two of
            // its digits.
            std::array<bool, 9> fits{};
            for (int p = 0; p < 9; ++p) {
                const Cell cell = lineCell(line, index, p);
                fits[p] = HoldsOneOf(board.excludedMask[cell.row][cell.col], tripleMasks[t]);
            }
            for (const auto& positions : tripleList) {
                if (!fits[positions.items[0]] || !fits[positions.items[1]] ||
                    !fits[positions.items[2]]) {
                    continue;
                }
                for (const int e : digits.items) {
                    for (const int p : positions.rest) {
                        ruleOut(board, e + 1, lineCell(line, index, p));
                    }
                }
            }
        }
    }
}

// Box position n lies on segment s: row s of the box, or column s of it.
constexpr bool OnSegment(LineKind line, int n, int s) {
    return line == LineKind::Row ? n / 3 == s : n % 3 == s;
}

// Reads and writes the live cube, so a segment that qualifies only after an
// earlier elimination of the same press is found in that press.
void FindBoxSegmentTriples(Board& board, LineKind line) {
    for (const auto& digits : tripleList) {
        for (int s = 0; s < 3; ++s) {
            for (const Box box : boxesInReadingOrder) {
                const std::array<Cell, 3> segment = lineSegment(line, box, s);
                bool qualifies = true;
                for (const int e : digits.items) {
                    // Still a candidate somewhere on the segment...
                    bool onSegment = false;
                    for (const Cell cell : segment) {
                        onSegment = onSegment || isCandidate(board, e + 1, cell);
                    }
                    // ...and ruled out of the box's six other cells.
                    bool offSegment = false;
                    for (int n = 0; n < 9; ++n) {
                        if (!OnSegment(line, n, s)) {
                            offSegment = offSegment || isCandidate(board, e + 1, boxCell(box, n));
                        }
                    }
                    qualifies = qualifies && onSegment && !offSegment;
                }
                if (!qualifies) {
                    continue;
                }
                for (const int e : digits.rest) {
                    for (const Cell cell : segment) {
                        ruleOut(board, e + 1, cell);
                    }
                }
            }
        }
    }
}

}  // namespace

void FindRowTriples(Board& board) {
    FindLineTriples(board, LineKind::Row);
}
void FindColumnTriples(Board& board) {
    FindLineTriples(board, LineKind::Column);
}
void FindBoxRowSegmentTriples(Board& board) {
    FindBoxSegmentTriples(board, LineKind::Row);
}
void FindBoxColumnSegmentTriples(Board& board) {
    FindBoxSegmentTriples(board, LineKind::Column);
}

}  // namespace marvik
