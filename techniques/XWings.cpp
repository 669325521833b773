#include "techniques/XWings.h"

#include <array>
#include <cstdint>

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"
#include "techniques/CandidateSets.h"

namespace marvik {
namespace {

// A line pair (a, b), a < b, with a and b in different bands (or stacks),
// and the three lines of the band (or stack) that holds neither.
struct CrossBandPair {
    std::uint8_t a;
    std::uint8_t b;
    std::array<std::uint8_t, 3> thirdLines;
};

// The 27 cross-band line pairs in lexicographic order.
constexpr auto crossBandPairs = [] {
    std::array<CrossBandPair, 27> pairs{};
    int k = 0;
    for (const auto& pair : pairList) {
        const int a = pair.items[0];
        const int b = pair.items[1];
        if (blockStart(a) == blockStart(b)) {
            continue;
        }
        // The block starts 0, 3 and 6 add up to 9.
        const int third = 9 - blockStart(a) - blockStart(b);
        pairs[k++] = {static_cast<std::uint8_t>(a),
                      static_cast<std::uint8_t>(b),
                      {static_cast<std::uint8_t>(third), static_cast<std::uint8_t>(third + 1),
                       static_cast<std::uint8_t>(third + 2)}};
    }
    return pairs;
}();

// The cell at the crossing of base line `base` and cover line `cover`. With
// base columns the cover lines are rows; with base rows they are columns.
Cell Crossing(bool baseColumns, int base, int cover) {
    return lineCell(baseColumns ? LineKind::Column : LineKind::Row, base, cover);
}

// d is a candidate of base line `base` at the two cover lines and is ruled
// out of it at the seven other lines.
bool OnlyAtCoverLines(const Board& board, bool baseColumns, int base, const Combination<2>& covers,
                      int d) {
    for (const int cover : covers.items) {
        if (!isCandidate(board, d, Crossing(baseColumns, base, cover))) {
            return false;
        }
    }
    for (const int other : covers.rest) {
        if (isCandidate(board, d, Crossing(baseColumns, base, other))) {
            return false;
        }
    }
    return true;
}

// One phase: for each pair of cover lines, each cross-band pair of base
// lines and each digit, the rectangle qualifies when both base lines hold d
// at the two cover lines only; then d leaves the first cover line, then the
// second, inside the third block. The written phase takes the digits 1 to 9;
// a digit's tests read and its eliminations write only that digit's entries,
// so the phase for one digit at a time gives the same cube.
void FindXWings(Board& board, bool baseColumns, int firstDigit = 1, int lastDigit = 9) {
    for (const auto& covers : pairList) {
        for (const CrossBandPair& bases : crossBandPairs) {
            for (int d = firstDigit; d <= lastDigit; ++d) {
                const bool qualifies = OnlyAtCoverLines(board, baseColumns, bases.a, covers, d) &&
                                       OnlyAtCoverLines(board, baseColumns, bases.b, covers, d);
                if (!qualifies) {
                    continue;
                }
                for (const int cover : covers.items) {
                    for (const int x : bases.thirdLines) {
                        ruleOut(board, d, Crossing(baseColumns, x, cover));
                    }
                }
            }
        }
    }
}

// One phase for one digit: two base lines in different blocks whose
// candidates of the digit are the same two cover lines, while a cover line
// still has the digit in the third block. bases holds the digit's candidate
// positions along the base lines, covers those along the cover lines.
bool XWingCanRuleOut(const bits::DigitLines& bases, const bits::DigitLines& covers) {
    using namespace bits;
    for (int a = 0; a < 9; ++a) {
        if (SizeOf(bases[a]) != 2) {
            continue;
        }
        for (int b = a + 1; b < 9; ++b) {
            if (bases[b] != bases[a] || blockStart(a) == blockStart(b)) {
                continue;
            }
            const int thirdBlock = 3 - a / 3 - b / 3;
            Bits9 coverCandidates = 0;
            ForEachIndex(bases[a], [&](int cover) { coverCandidates |= covers[cover]; });
            if ((coverCandidates & BlockBits(thirdBlock)) != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

namespace plain {

void FindCrossBandXWings(Board& board) {
    FindXWings(board, /*baseColumns=*/true);
    FindXWings(board, /*baseColumns=*/false);
}

}  // namespace plain

// Digit by digit, both phases, each only when it can rule something out: a
// phase can only through a rectangle whose cover lines still have the digit
// in the third block, and until it does, its tests see the board as it was at
// its start. The digits are independent, so the second phase of one digit may
// come before the first phase of the next, and a digit's sets when its turn
// comes are those it had when the search began.
void FindCrossBandXWings(Board& board) {
    const bits::LineSets rowSets = bits::TakeRowSets(board);
    const bits::LineSets columnSets = bits::TakeColumnSets(board);
    for (int e = 0; e < 9; ++e) {
        bits::DigitLines rows = rowSets.at[e];
        const bits::DigitLines& columns = columnSets.at[e];
        if (XWingCanRuleOut(columns, rows)) {
            FindXWings(board, /*baseColumns=*/true, e + 1, e + 1);
            // The first phase took the digit out of cover rows: the second
            // phase is judged on what it left.
            rows = bits::RowSetsOfDigit(board, e);
            if (XWingCanRuleOut(rows, bits::ColumnSetsOfDigit(board, e))) {
                FindXWings(board, /*baseColumns=*/false, e + 1, e + 1);
            }
        } else if (XWingCanRuleOut(rows, columns)) {
            FindXWings(board, /*baseColumns=*/false, e + 1, e + 1);
        }
    }
}

}  // namespace marvik
