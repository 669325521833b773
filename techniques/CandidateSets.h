// Bit-parallel views of the live cube for the fast searches: nine-bit sets of
// candidate columns, rows, box positions or digits, taken from the cube when a
// search starts. Cube entries are 0 or 1, as everything that writes the cube
// leaves them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/Board.h"
#include "board/CubeBytes.h"
#include "board/Geometry.h"

namespace marvik::bits {

// A set of indices 0..8 (columns, rows, box positions or digit indices): bit i
// for index i.
using Bits9 = std::uint16_t;

inline constexpr Bits9 allNine = 0x1FF;

// Sizes of all nine-bit sets: a table, since the baseline instruction set has
// no population count and the library call costs more than the tests it
// serves.
inline constexpr auto sizeOfSet = [] {
    std::array<std::uint8_t, 512> sizes{};
    for (unsigned set = 0; set < 512; ++set) {
        sizes[set] = static_cast<std::uint8_t>(std::popcount(set));
    }
    return sizes;
}();

constexpr int SizeOf(Bits9 set) {
    return sizeOfSet[set & allNine];
}

constexpr Bits9 Bit(int i) {
    return static_cast<Bits9>(1u << i);
}

// The three indices of block (band or stack) b = 0, 1, 2.
constexpr Bits9 BlockBits(int b) {
    return static_cast<Bits9>(7u << (3 * b));
}

// For each set of positions along a line, the blocks (bit b for block b)
// that hold at least one of them.
inline constexpr auto blocksHit = [] {
    std::array<std::uint8_t, 512> blocks{};
    for (unsigned set = 0; set < 512; ++set) {
        for (int b = 0; b < 3; ++b) {
            blocks[set] |= (set & BlockBits(b)) != 0 ? 1u << b : 0u;
        }
    }
    return blocks;
}();

// For each set of positions along a line, the blocks that hold exactly n of
// them, n = 0..3.
inline constexpr auto blocksHolding = [] {
    std::array<std::array<std::uint8_t, 512>, 4> blocks{};
    for (unsigned set = 0; set < 512; ++set) {
        for (int b = 0; b < 3; ++b) {
            blocks[std::popcount(set & BlockBits(b))][set] |= 1u << b;
        }
    }
    return blocks;
}();

// Indices of a set, ascending, passed to f one by one.
template <typename F>
void ForEachIndex(Bits9 set, F f) {
    for (unsigned rest = set; rest != 0; rest &= rest - 1) {
        f(std::countr_zero(rest));
    }
}

// The K-subsets of set whose members' candidates (candidates[i] for member
// i) hold at most `most` digits between them, in the order of the combination
// lists (ascending members, lexicographic), passed with those digits to
// f(subset, digits) until it returns true. Subsets are built member by member,
// and a start that already holds more digits is dropped with every subset
// that extends it.
template <int K, typename F>
void ForEachSubsetWithin(Bits9 set, const std::array<Bits9, 9>& candidates, int most, F f) {
    std::array<int, 9> members{};
    int n = 0;
    ForEachIndex(set, [&](int i) { members[n++] = i; });
    // pick[depth] indexes members; the first depth picks are taken, with
    // their positions and digits in taken[depth] and digits[depth].
    std::array<int, K> pick{};
    std::array<Bits9, K + 1> taken{};
    std::array<Bits9, K + 1> digits{};
    int depth = 0;
    while (depth >= 0) {
        if (pick[depth] > n - K + depth) {
            if (--depth >= 0) {
                ++pick[depth];
            }
            continue;
        }
        const int member = members[pick[depth]];
        const Bits9 within = static_cast<Bits9>(digits[depth] | candidates[member]);
        if (SizeOf(within) > most) {
            ++pick[depth];
            continue;
        }
        const Bits9 positions = static_cast<Bits9>(taken[depth] | Bit(member));
        if (depth == K - 1) {
            if (f(positions, within)) {
                return;
            }
            ++pick[depth];
            continue;
        }
        taken[depth + 1] = positions;
        digits[depth + 1] = within;
        pick[depth + 1] = pick[depth] + 1;
        ++depth;
    }
}

// Columns of row r where digit index e is a candidate.
inline Bits9 CandidateColumns(const Board& board, int e, int r) {
    const auto& row = board.excluded[e][r];
    return static_cast<Bits9>(
        cube_bytes::GatherBytes(cube_bytes::LoadEight(row) ^ cube_bytes::ones) |
        (row[8] == 0 ? Bit(8) : 0));
}

// For each digit index e and line i, the candidate positions along the line:
// by rows, at[e][r] holds the columns; by columns, at[e][c] holds the rows.
struct LineSets {
    std::array<std::array<Bits9, 9>, 9> at;

    // Box positions (0..8, row by row) of the box where digit index e is a
    // candidate, from sets by rows.
    Bits9 BoxPositions(int e, Box box) const {
        const int shift = box.C0;
        return static_cast<Bits9>(((at[e][box.R0] >> shift) & 7) |
                                  (((at[e][box.R0 + 1] >> shift) & 7) << 3) |
                                  (((at[e][box.R0 + 2] >> shift) & 7) << 6));
    }
};

// One digit's candidate positions along the nine rows or the nine columns.
using DigitLines = std::array<Bits9, 9>;

inline DigitLines RowSetsOfDigit(const Board& board, int e) {
    DigitLines rows{};
    for (int r = 0; r < 9; ++r) {
        rows[r] = CandidateColumns(board, e, r);
    }
    return rows;
}

inline DigitLines ColumnSetsOfDigit(const Board& board, int e) {
    // Byte c of columns0to7 collects bit r for the rows 0 to 7 of column c.
    std::uint64_t columns0to7 = 0;
    Bits9 column8 = 0;
    for (int r = 0; r < 8; ++r) {
        columns0to7 |= (cube_bytes::LoadEight(board.excluded[e][r]) ^ cube_bytes::ones) << r;
        column8 |= board.excluded[e][r][8] == 0 ? Bit(r) : 0;
    }
    const std::uint64_t row8 = cube_bytes::LoadEight(board.excluded[e][8]) ^ cube_bytes::ones;
    DigitLines columns{};
    for (int c = 0; c < 8; ++c) {
        columns[c] = static_cast<Bits9>(cube_bytes::ByteOf(columns0to7, c) |
                                        ((cube_bytes::ByteOf(row8, c) & 1) << 8));
    }
    columns[8] = static_cast<Bits9>(column8 | (board.excluded[e][8][8] == 0 ? Bit(8) : 0));
    return columns;
}

// The candidate digits (bit e for digit e + 1) of every cell, indexed (row, col).
using CellSets = std::array<std::array<Bits9, 9>, 9>;

// The sets of the live cube along the rows, along the columns, and by cells.
// The sets last taken on a thread are kept with the cube they came from and
// handed out again while the cube is the same: a press that rules nothing out
// leaves the cube as it was, so the searches of the presses after it mostly
// start from a cube whose sets are known.
LineSets TakeRowSets(const Board& board);
LineSets TakeColumnSets(const Board& board);
CellSets TakeCellSets(const Board& board);

// Sets along the rows (kind Row) or along the columns.
inline LineSets TakeLineSets(const Board& board, LineKind kind) {
    return kind == LineKind::Row ? TakeRowSets(board) : TakeColumnSets(board);
}

// The digits a mask of the last refresh leaves, or none for a value no
// refresh makes (outside 0..511).
constexpr Bits9 MaskCandidates(std::int16_t mask) {
    return (mask & ~allRuledOut) != 0 ? 0 : static_cast<Bits9>(~mask & allNine);
}

// Two cells of the box whose masks of the last refresh leave the same two
// digits: what a pattern built on such a pair of cells of the box needs
// first.
inline bool HasTwinPairCells(const Board& board, Box box) {
    std::array<std::int16_t, 9> pairMasks{};
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const auto& row = board.excludedMask[box.R0 + i];
        for (int j = 0; j < 3; ++j) {
            const std::int16_t mask = row[box.C0 + j];
            if (SizeOf(MaskCandidates(mask)) != 2) {
                continue;
            }
            for (int k = 0; k < count; ++k) {
                if (pairMasks[k] == mask) {
                    return true;
                }
            }
            pairMasks[count++] = mask;
        }
    }
    return false;
}

}  // namespace marvik::bits
