// Pieces shared by the naked-set searches of this folder: the live test that a cell's candidates
// lie within a digit set, and the naked quad and quint search over the lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/Board.h"
#include "board/Candidates.h"
#include "board/Combinations.h"
#include "board/Geometry.h"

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

}  // namespace marvik::naked_sets
