#include "techniques/BoxTriples.h"

#include <array>
#include <cstddef>
#include <span>

#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"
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

}  // namespace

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

}  // namespace marvik
