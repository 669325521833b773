#include "techniques/BoxTriples.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"
#include "techniques/CandidateSets.h"
#include "techniques/NakedSets.h"

namespace marvik {
namespace {

using naked_sets::RulesOutAll;
using CellTriple = Combination<3>;  // three box positions with the six others

constexpr bool IsBoxRowOrColumn(const CellTriple& cells) {
    const int p = cells.items[0];
    const int q = cells.items[1];
    const int s = cells.items[2];
    return (p / 3 == q / 3 && q / 3 == s / 3) || (p % 3 == q % 3 && q % 3 == s % 3);
}

constexpr bool FirstPositionIn(const CellTriple& cells, int lowest, int highest) {
    return cells.items[0] >= lowest && cells.items[0] <= highest;
}

constexpr std::size_t CountBoxTriples(int lowest, int highest) {
    std::size_t count = 0;
    for (const CellTriple& cells : tripleList) {
        if (FirstPositionIn(cells, lowest, highest) && !IsBoxRowOrColumn(cells)) {
            ++count;
        }
    }
    return count;
}

// The cell triples of the triple list whose first position lies in
// lowest..highest, in list order, without the box's rows and columns.
template <int Lowest, int Highest>
constexpr auto BoxTripleList() {
    std::array<CellTriple, CountBoxTriples(Lowest, Highest)> list{};
    std::size_t k = 0;
    for (const CellTriple& cells : tripleList) {
        if (FirstPositionIn(cells, Lowest, Highest) && !IsBoxRowOrColumn(cells)) {
            list[k++] = cells;
        }
    }
    return list;
}

constexpr auto topLeftTriples = BoxTripleList<0, 0>();
constexpr auto topMiddleTriples = BoxTripleList<1, 1>();
constexpr auto topRightTriples = BoxTripleList<2, 2>();
constexpr auto lowerRowTriples = BoxTripleList<3, 8>();
static_assert(topLeftTriples.size() == 26 && topMiddleTriples.size() == 20 &&
              topRightTriples.size() == 14 && lowerRowTriples.size() == 18);

// A cell triple list with, for each set of box positions, whether the list
// holds it, the positions its triples take cells from (from the lowest first
// position on), and the first position they all share, if they do.
struct CellTripleList {
    std::span<const CellTriple> triples;
    std::array<bool, 512> holds;
    bits::Bits9 positions;
    bits::Bits9 sharedFirst;
};

template <std::size_t N>
constexpr CellTripleList WithMembership(const std::array<CellTriple, N>& triples) {
    CellTripleList list{triples, {}, 0, 0};
    for (const CellTriple& cells : triples) {
        list.holds[(1u << cells.items[0]) | (1u << cells.items[1]) | (1u << cells.items[2])] = true;
    }
    const int lowest = triples.front().items[0];
    list.positions = static_cast<bits::Bits9>((bits::allNine << lowest) & bits::allNine);
    list.sharedFirst = triples.back().items[0] == lowest ? bits::Bit(lowest) : 0;
    return list;
}

constexpr CellTripleList topLeftList = WithMembership(topLeftTriples);
constexpr CellTripleList topMiddleList = WithMembership(topMiddleTriples);
constexpr CellTripleList topRightList = WithMembership(topRightTriples);
constexpr CellTripleList lowerRowList = WithMembership(lowerRowTriples);

void FindBoxTriples(Board& board, std::span<const CellTriple> cellTriples) {
    const CandidateCount candidateCount = TakeCandidateCount(board);
    for (const auto& digits : tripleList) {
        for (const Box box : boxesInReadingOrder) {
            // Which cells of the box had at least two candidates when the
            // search began and have none outside the digit triple now. A match
            // of this digit triple rules out only the triple's own digits,
            // which this test does not read, so the answers hold for every
            // cell triple of the box.
            std::array<bool, 9> fits{};
            for (int n = 0; n < 9; ++n) {
                const Cell cell = boxCell(box, n);
                fits[n] =
                    candidateCount[cell.row][cell.col] < 8 && RulesOutAll(board, cell, digits.rest);
            }
            for (const CellTriple& cells : cellTriples) {
                if (!fits[cells.items[0]] || !fits[cells.items[1]] || !fits[cells.items[2]]) {
                    continue;
                }
                for (const int e : digits.items) {
                    for (const int n : cells.rest) {
                        ruleOut(board, e + 1, boxCell(box, n));
                    }
                }
            }
        }
    }
}

// The same search box by box. A box's tests read and its eliminations write
// only its own cells, so the boxes can be taken one after the other, each
// with the digit triples in order. Works on the candidate sets of the box's
// cells, and skips a box in which no cell triple can rule anything out.
class BoxTripleSearch {
  public:
    BoxTripleSearch(Board& board, Box box, const bits::CellSets& start) : board_(board), box_(box) {
        for (int n = 0; n < 9; ++n) {
            const Cell cell = boxCell(box, n);
            candidates_[n] = start[cell.row][cell.col];
            // At least two candidates when the search began.
            eligible_ |= bits::SizeOf(candidates_[n]) >= 2 ? bits::Bit(n) : 0;
        }
    }

    // Some cell triple matches a digit triple with a digit that is still a
    // candidate of the box's six other cells: the only way the box's tests
    // can rule anything out. Until they do, they see the box as it was at the
    // start, so if there is none there, the box changes nothing. usable holds
    // the box's UsableCells.
    bool CanRuleOut(const CellTripleList& list, bits::Bits9 usable) const {
        using namespace bits;
        bool found = false;
        // Only cells with at least two candidates at the start and at most
        // three digits between them can match.
        ForEachSubsetWithin<3>(usable, candidates_, 3, [&](Bits9 cells, Bits9 inTriple) {
            if (!list.holds[cells]) {
                return false;
            }
            Bits9 elsewhere = 0;
            for (int n = 0; n < 9; ++n) {
                elsewhere |= (cells & Bit(n)) == 0 ? candidates_[n] : 0;
            }
            // The digit triples that match are those that hold inTriple; with
            // fewer than three digits there, every digit is in one of them.
            const Bits9 ruledOut = SizeOf(inTriple) == 3 ? inTriple : allNine;
            found = (elsewhere & ruledOut) != 0;
            return found;
        });
        return found;
    }

    void Run(const CellTripleList& list) {
        using namespace bits;
        for (const auto& digits : tripleList) {
            Bits9 triple = 0;
            for (const int e : digits.items) {
                triple |= Bit(e);
            }
            // The cells that fit the digit triple; the eliminations below take
            // only its own digits, so they stay the same for every cell triple.
            Bits9 fits = 0;
            for (int n = 0; n < 9; ++n) {
                fits |= (candidates_[n] & ~triple) == 0 ? Bit(n) : 0;
            }
            fits &= eligible_;
            if (SizeOf(fits) < 3) {
                continue;
            }
            for (const CellTriple& cells : list.triples) {
                if ((PositionBits(cells) & ~fits) != 0) {
                    continue;
                }
                for (const int e : digits.items) {
                    for (const int n : cells.rest) {
                        ruleOut(board_, e + 1, boxCell(box_, n));
                        candidates_[n] &= static_cast<Bits9>(~Bit(e));
                    }
                }
            }
        }
    }

  private:
    static bits::Bits9 PositionBits(const CellTriple& cells) {
        return static_cast<bits::Bits9>(bits::Bit(cells.items[0]) | bits::Bit(cells.items[1]) |
                                        bits::Bit(cells.items[2]));
    }

    Board& board_;
    Box box_;
    std::array<bits::Bits9, 9> candidates_{};
    bits::Bits9 eligible_ = 0;
};

// For each candidate set, what a cell holding it can be: bit 0 when it has a
// candidate, bit 1 when it has two or three.
constexpr auto cellKinds = [] {
    std::array<std::uint8_t, 512> kinds{};
    for (unsigned set = 0; set < 512; ++set) {
        const int size = std::popcount(set);
        kinds[set] =
            static_cast<std::uint8_t>((size >= 1 ? 1 : 0) | (size == 2 || size == 3 ? 2 : 0));
    }
    return kinds;
}();

// The cells of the box that a cell triple of the list can take into a match:
// those of its positions with two or three candidates at the start (at least
// two when the search began, and at most three digits between three cells).
// None when the box has three cells with candidates or fewer, as a match then
// takes them all and rules out only where nothing is left, and none when the
// list's triples share a first position that is not usable.
bits::Bits9 UsableCells(const bits::CellSets& start, Box box, const CellTripleList& list) {
    using namespace bits;
    Bits9 usable = 0;
    Bits9 withCandidates = 0;
    for (int i = 0; i < 3; ++i) {
        const auto& row = start[box.R0 + i];
        for (int j = 0; j < 3; ++j) {
            const unsigned kind = cellKinds[row[box.C0 + j]];
            withCandidates |= static_cast<Bits9>((kind & 1) << (3 * i + j));
            usable |= static_cast<Bits9>((kind >> 1) << (3 * i + j));
        }
    }
    usable &= list.positions;
    if (SizeOf(withCandidates) <= 3 || (usable & list.sharedFirst) != list.sharedFirst) {
        return 0;
    }
    return usable;
}

void FindBoxTriplesBoxByBox(Board& board, const CellTripleList& list) {
    const bits::CellSets start = bits::TakeCellSets(board);
    for (const Box box : boxesInReadingOrder) {
        const bits::Bits9 usable = UsableCells(start, box, list);
        // Fewer than three usable cells make no cell triple.
        if (bits::SizeOf(usable) < 3) {
            continue;
        }
        BoxTripleSearch search(board, box, start);
        if (search.CanRuleOut(list, usable)) {
            search.Run(list);
        }
    }
}

}  // namespace

namespace plain {

void FindBoxTriplesTopLeft(Board& board) {
    FindBoxTriples(board, topLeftTriples);
}
void FindBoxTriplesTopMiddle(Board& board) {
    FindBoxTriples(board, topMiddleTriples);
}
void FindBoxTriplesTopRight(Board& board) {
    FindBoxTriples(board, topRightTriples);
}
void FindBoxTriplesLowerRows(Board& board) {
    FindBoxTriples(board, lowerRowTriples);
}

}  // namespace plain

void FindBoxTriplesTopLeft(Board& board) {
    FindBoxTriplesBoxByBox(board, topLeftList);
}
void FindBoxTriplesTopMiddle(Board& board) {
    FindBoxTriplesBoxByBox(board, topMiddleList);
}
void FindBoxTriplesTopRight(Board& board) {
    FindBoxTriplesBoxByBox(board, topRightList);
}
void FindBoxTriplesLowerRows(Board& board) {
    FindBoxTriplesBoxByBox(board, lowerRowList);
}

}  // namespace marvik
