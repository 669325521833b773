// The questions the searches ask about the Board. Two views exist during a
// technique press: the live cube, which sees every exclusion made so far in
// the press, and the masks, which show the cube as of the last refresh.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "board/Board.h"
#include "board/Geometry.h"
#include "board/UnitCells.h"

namespace marvik {

// ---- Live cube ----

// Digit d is still possible in cell (r, c) according to the cube.
inline bool isCandidate(const Board& board, int d, int r, int c) {
    return board.excluded[d - 1][r][c] == 0;
}
inline bool isCandidate(const Board& board, int d, Cell cell) {
    return isCandidate(board, d, cell.row, cell.col);
}

// Rules digit d out of cell (r, c) in the cube.
inline void ruleOut(Board& board, int d, int r, int c) {
    board.excluded[d - 1][r][c] = 1;
}
inline void ruleOut(Board& board, int d, Cell cell) {
    ruleOut(board, d, cell.row, cell.col);
}

// Ruled-out counts of digit d in one unit: 7 means d has exactly two candidate
// cells there, 6 three, 8 one, 9 none.
inline int rowRuledOutCount(const Board& board, int d, int r) {
    return ruledOutCount(board, d, lineCells(LineKind::Row, r));
}
inline int columnRuledOutCount(const Board& board, int d, int c) {
    return ruledOutCount(board, d, lineCells(LineKind::Column, c));
}
inline int boxRuledOutCount(const Board& board, int d, Box box) {
    return ruledOutCount(board, d, boxCells(box));
}

// The digits placed in the row, column or box of cell (r, c), the cell
// itself included, as digit bits (digitBit[d - 1]): what a refresh rules out
// of the cell on account of the placed digits alone.
inline std::uint16_t PlacedPeerDigits(const Board& board, int r, int c) {
    unsigned digits = 0;
    const Box box = boxOf(r, c);
    for (int k = 0; k < 9; ++k) {
        const Cell inBox = boxCell(box, k);
        for (const int d : {board.cellDigit[r][k], board.cellDigit[k][c],
                            board.cellDigit[inBox.row][inBox.col]}) {
            digits |= d >= 1 && d <= 9 ? 1u << (d - 1) : 0u;
        }
    }
    return static_cast<std::uint16_t>(digits);
}

// How many digits are ruled out of each cell, taken once when a search starts
// and not updated while it runs. A filled cell has 9.
using CandidateCount = ByteGrid;
inline CandidateCount TakeCandidateCount(const Board& board) {
    CandidateCount count{};
    for (int e = 0; e < 9; ++e) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                count[r][c] = static_cast<std::uint8_t>(count[r][c] + board.excluded[e][r][c]);
            }
        }
    }
    return count;
}

// ---- Masks of the last refresh ----

// The excludedMask of a cell whose candidates are exactly the given digits.
constexpr std::int16_t candidateSetMask(std::initializer_list<int> digits) {
    int mask = allRuledOut;
    for (const int d : digits) {
        mask -= digitBit[d - 1];
    }
    return static_cast<std::int16_t>(mask);
}

// The mask of a cell whose only candidates are p and q.
constexpr std::int16_t pairMask(int p, int q) {
    return candidateSetMask({p, q});
}

// Whole-mask equality: a cell with any other candidate, fewer candidates, no
// candidate, or a filled cell never holds exactly the set.
constexpr bool holdsExactly(std::int16_t cellMask, std::int16_t setMask) {
    return cellMask == setMask;
}

// Bit of digit d set in a mask: d was ruled out at the last refresh.
constexpr bool maskRulesOut(std::int16_t cellMask, int d) {
    return (cellMask & digitBit[d - 1]) != 0;
}

}  // namespace marvik
