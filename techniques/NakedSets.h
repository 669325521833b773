// Pieces shared by the naked-set searches of this folder: the live test that a cell's candidates
// lie within a digit set, and the naked quad and quint search over the lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>

#include "board/Board.h"
#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"
#include "techniques/CandidateSets.h"

namespace marvik::naked_sets {

// Every digit of `others` (digit indices) is ruled out of the cell, read from
// the live cube.
inline bool RulesOutAll(const Board& board, Cell cell, std::span<const std::uint8_t> others) {
    for (const int e : others) {
        if (isCandidate(board, e + 1, cell)) {
            return false;
        }
    }
    return true;
}

// Naked sets of K cells in the rows or the columns: K cells of a line, each with
// at least two candidates when the search began, whose present candidates lie
// within K digits rule those digits out of the line's other cells. `list` (the
// quad or quint list) serves both as the cell positions and as the digits.
template <int K, std::size_t N>
void FindNakedLineSets(Board& board, LineKind line, const std::array<Combination<K>, N>& list) {
    const CandidateCount candidateCount = TakeCandidateCount(board);
    for (int index = 0; index < 9; ++index) {
        for (const auto& positions : list) {
            // The counts stay as taken at the start, so a position set with a
            // cell that then had fewer than two candidates never matches.
            bool twoCandidates = true;
            for (const int p : positions.items) {
                const Cell cell = lineCell(line, index, p);
                twoCandidates = twoCandidates && candidateCount[cell.row][cell.col] < 8;
            }
            if (!twoCandidates) {
                continue;
            }
            for (const auto& digits : list) {
                bool match = true;
                for (const int p : positions.items) {
                    if (!RulesOutAll(board, lineCell(line, index, p), digits.rest)) {
                        match = false;
                        break;
                    }
                }
                if (!match) {
                    continue;
                }
                for (const int p : positions.rest) {
                    for (const int e : digits.items) {
                        ruleOut(board, e + 1, lineCell(line, index, p));
                    }
                }
            }
        }
    }
}

// The list index of each K-subset of 0..8 given as a set, 255 for a set of
// another size.
template <int K, std::size_t N>
constexpr std::array<std::uint8_t, 512> SubsetIndex(const std::array<Combination<K>, N>& list) {
    std::array<std::uint8_t, 512> index{};
    index.fill(255);
    for (std::size_t i = 0; i < N; ++i) {
        unsigned set = 0;
        for (const int p : list[i].items) {
            set |= 1u << p;
        }
        index[set] = static_cast<std::uint8_t>(i);
    }
    return index;
}

// FindNakedLineSets from the cells' side, with the same result. Lines are
// independent (a line's tests read and its eliminations write only its
// cells). Within a line, for one position set J the eliminations touch only
// the cells outside J, so J's cells keep the candidates they had when J came
// up, and J matches exactly the digit sets that hold all of those candidates
// (with at most K of them). Their eliminations together are those K digits
// when there are K, and every digit when there are fewer. A cell that had one
// candidate or none at the start is in no match, so only the position sets of
// the other cells with at most K digits between them are visited, in list
// order; after an elimination the visit goes on from the next set with the
// cells' new candidates.
template <const auto& list>
void FindNakedLineSetsByCells(Board& board, LineKind line) {
    using namespace bits;
    using Entry = typename std::remove_cvref_t<decltype(list)>::value_type;
    constexpr int K = static_cast<int>(std::tuple_size_v<decltype(Entry::items)>);
    static constexpr auto listIndex = SubsetIndex(list);
    const CellSets start = TakeCellSets(board);
    for (int index = 0; index < 9; ++index) {
        std::array<Bits9, 9> candidates{};
        Bits9 eligible = 0;
        for (int p = 0; p < 9; ++p) {
            const Cell cell = lineCell(line, index, p);
            candidates[p] = start[cell.row][cell.col];
            eligible |= SizeOf(candidates[p]) >= 2 ? Bit(p) : 0;
        }
        // Cells with a candidate: with K of them or fewer, the only match is
        // all of them, and its eliminations fall on cells without candidates.
        Bits9 withCandidates = 0;
        for (int p = 0; p < 9; ++p) {
            withCandidates |= candidates[p] != 0 ? Bit(p) : 0;
        }
        if (SizeOf(withCandidates) <= K) {
            continue;
        }
        int done = -1;  // list index of the last position set visited
        for (bool changed = true; changed;) {
            changed = false;
            ForEachSubsetWithin<K>(eligible, candidates, K, [&](Bits9 positions, Bits9 within) {
                if (listIndex[positions] <= done) {
                    return false;
                }
                done = listIndex[positions];
                const Bits9 ruledOut = SizeOf(within) == K ? within : allNine;
                ForEachIndex(static_cast<Bits9>(~positions & allNine), [&](int p) {
                    ForEachIndex(ruledOut,
                                 [&](int e) { ruleOut(board, e + 1, lineCell(line, index, p)); });
                    changed = changed || (candidates[p] & ruledOut) != 0;
                    candidates[p] &= static_cast<Bits9>(~ruledOut);
                });
                // New candidates can bring new cells in: start the walk again.
                return changed;
            });
        }
    }
}

}  // namespace marvik::naked_sets
