#include "techniques/LineTriples.h"

#include <array>
#include <cstdint>

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"
#include "board/UnitCells.h"
#include "techniques/CandidateSets.h"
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

// The line search from the cells' side. Its matches depend on the masks alone,
// so the order of its eliminations does not matter, only their union. A cell
// fits a digit triple when its mask leaves two or three digits, all in the
// triple; three such cells match every digit triple that holds the digits
// they leave between them: one triple when they leave three, and when they
// leave only two, the seven triples that add a third digit, which together
// hold every digit.
void FindLineTriplesByCells(Board& board, LineKind line) {
    using namespace bits;
    for (int index = 0; index < 9; ++index) {
        const UnitCells& cells = lineCells(line, index);
        std::array<Bits9, 9> leaves{};
        std::array<int, 9> fitting{};
        int count = 0;
        for (int p = 0; p < 9; ++p) {
            leaves[p] = MaskCandidates(maskOf(board, cells[p]));
            if (SizeOf(leaves[p]) == 2 || SizeOf(leaves[p]) == 3) {
                fitting[count++] = p;
            }
        }
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (SizeOf(leaves[fitting[i]] | leaves[fitting[j]]) > 3) {
                    continue;
                }
                for (int k = j + 1; k < count; ++k) {
                    const int a = fitting[i], b = fitting[j], c = fitting[k];
                    const Bits9 between = leaves[a] | leaves[b] | leaves[c];
                    if (SizeOf(between) > 3) {
                        continue;
                    }
                    const Bits9 ruledOut = SizeOf(between) == 3 ? between : allNine;
                    for (int p = 0; p < 9; ++p) {
                        if (p != a && p != b && p != c) {
                            ForEachIndex(ruledOut, [&](int e) { ruleOut(board, e + 1, cells[p]); });
                        }
                    }
                }
            }
        }
    }
}

// The segment search box by box. A box's tests read and its eliminations
// write only its own cells, so the boxes can be taken one after the other,
// each with the digit triples and segments in order. A digit qualifies for a
// segment when it still has a place there and none elsewhere in the box; a
// digit triple qualifies when all three of its digits do.
class SegmentTripleSearch {
  public:
    SegmentTripleSearch(Board& board, LineKind line, Box box, const bits::LineSets& rows)
        : board_(board), line_(line), box_(box) {
        for (int e = 0; e < 9; ++e) {
            positions_[e] = rows.BoxPositions(e, box);
        }
    }

    // Some digit triple qualifies for a segment that still holds another
    // digit: the only way the box's tests can rule anything out. Until they
    // do, they see the box as it was at the start, so if there is none there,
    // the box changes nothing.
    bool CanRuleOut() const {
        using namespace bits;
        for (int s = 0; s < 3; ++s) {
            const Bits9 confined = Confined(s);
            if (SizeOf(confined) < 3) {
                continue;
            }
            // The digits that leave the segment for some qualifying triple:
            // those outside confined, and with four or more confined digits,
            // every digit.
            const Bits9 ruledOut =
                SizeOf(confined) == 3 ? static_cast<Bits9>(~confined & allNine) : allNine;
            for (int e = 0; e < 9; ++e) {
                if ((ruledOut & Bit(e)) != 0 && (positions_[e] & Segment(s)) != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    void Run() {
        using namespace bits;
        for (const auto& digits : tripleList) {
            for (int s = 0; s < 3; ++s) {
                const Bits9 confined = Confined(s);
                bool qualifies = true;
                for (const int e : digits.items) {
                    qualifies = qualifies && (confined & Bit(e)) != 0;
                }
                if (!qualifies) {
                    continue;
                }
                for (const int e : digits.rest) {
                    for (const Cell cell : lineSegment(line_, box_, s)) {
                        ruleOut(board_, e + 1, cell);
                    }
                    positions_[e] &= static_cast<Bits9>(~Segment(s));
                }
            }
        }
    }

  private:
    // Box positions of segment s.
    bits::Bits9 Segment(int s) const {
        return line_ == LineKind::Row ? static_cast<bits::Bits9>(7u << (3 * s))
                                      : static_cast<bits::Bits9>(0x49u << s);
    }

    // The digits with a place on segment s and none elsewhere in the box.
    bits::Bits9 Confined(int s) const {
        bits::Bits9 confined = 0;
        for (int e = 0; e < 9; ++e) {
            if (positions_[e] != 0 && (positions_[e] & ~Segment(s)) == 0) {
                confined |= bits::Bit(e);
            }
        }
        return confined;
    }

    Board& board_;
    LineKind line_;
    Box box_;
    std::array<bits::Bits9, 9> positions_{};
};

// For each box (reading order) and segment, the digits with a place on the
// segment and none elsewhere in the box, for all boxes at once from the sets
// along the lines of the kind. A box's segments lie on three neighbouring
// lines (the rows of a band, or the columns of a stack), and a digit is
// confined to one of them when, of the three, only that line has a place for
// it in the box's block.
std::array<std::array<bits::Bits9, 3>, 9> ConfinedDigitsOfBoxes(const bits::LineSets& sets,
                                                                LineKind line) {
    using namespace bits;
    std::array<std::array<Bits9, 3>, 9> confined{};
    for (int e = 0; e < 9; ++e) {
        // The group of three lines: a band for rows, a stack for columns.
        for (int group = 0; group < 3; ++group) {
            const unsigned h0 = blocksHit[sets.at[e][3 * group]];
            const unsigned h1 = blocksHit[sets.at[e][3 * group + 1]];
            const unsigned h2 = blocksHit[sets.at[e][3 * group + 2]];
            // The blocks where only segment s has a place.
            const std::array<unsigned, 3> alone{h0 & ~(h1 | h2), h1 & ~(h0 | h2), h2 & ~(h0 | h1)};
            for (int s = 0; s < 3; ++s) {
                ForEachIndex(static_cast<Bits9>(alone[s]), [&](int block) {
                    const int box = line == LineKind::Row ? 3 * group + block : 3 * block + group;
                    confined[box][s] |= Bit(e);
                });
            }
        }
    }
    return confined;
}

void FindBoxSegmentTriplesBoxByBox(Board& board, LineKind line) {
    using bits::SizeOf;
    const bits::LineSets rows = bits::TakeRowSets(board);
    const auto confined = ConfinedDigitsOfBoxes(bits::TakeLineSets(board, line), line);
    for (int b = 0; b < 9; ++b) {
        // A digit triple qualifies only on a segment with three confined
        // digits or more.
        if (SizeOf(confined[b][0]) < 3 && SizeOf(confined[b][1]) < 3 &&
            SizeOf(confined[b][2]) < 3) {
            continue;
        }
        SegmentTripleSearch search(board, line, boxesInReadingOrder[b], rows);
        if (search.CanRuleOut()) {
            search.Run();
        }
    }
}

}  // namespace

namespace plain {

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

}  // namespace plain

void FindRowTriples(Board& board) {
    FindLineTriplesByCells(board, LineKind::Row);
}
void FindColumnTriples(Board& board) {
    FindLineTriplesByCells(board, LineKind::Column);
}
void FindBoxRowSegmentTriples(Board& board) {
    FindBoxSegmentTriplesBoxByBox(board, LineKind::Row);
}
void FindBoxColumnSegmentTriples(Board& board) {
    FindBoxSegmentTriplesBoxByBox(board, LineKind::Column);
}

}  // namespace marvik
