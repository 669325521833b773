// The cube and the byte tables eight entries at a time: eight entries of a
// row as one 64-bit word, one byte each. Entries are 0 or 1, as everything
// that writes the cube leaves them.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "board/Board.h"

namespace marvik::cube_bytes {

// A 1 in every byte.
inline constexpr std::uint64_t ones = 0x0101010101010101;

// Entries 0 to 7 of a row of nine.
inline std::uint64_t LoadEight(const std::array<std::uint8_t, 9>& row) {
    std::uint64_t word;
    std::memcpy(&word, row.data(), sizeof word);
    return word;
}

inline void StoreEight(std::array<std::uint8_t, 9>& row, std::uint64_t word) {
    std::memcpy(row.data(), &word, sizeof word);
}

// Byte i of a word of 0/1 bytes becomes bit i.
constexpr std::uint16_t GatherBytes(std::uint64_t bytes) {
    return static_cast<std::uint16_t>((bytes * 0x0102040810204080) >> 56);
}

// Bit i of an eight-bit set becomes byte i, as 0 or 1.
inline constexpr auto spreadBits = [] {
    std::array<std::uint64_t, 256> words{};
    for (unsigned set = 0; set < 256; ++set) {
        for (int i = 0; i < 8; ++i) {
            words[set] |= static_cast<std::uint64_t>((set >> i) & 1) << (8 * i);
        }
    }
    return words;
}();

// Bits 8b to 8b + 7 of a word.
constexpr std::uint16_t ByteOf(std::uint64_t word, int b) {
    return static_cast<std::uint16_t>((word >> (8 * b)) & 0xFF);
}

// For each cell of row r, the digits ruled out of it: bit e when entry
// (e, r, c) is 1. This is the cell's mask as a refresh packs it.
inline std::array<std::uint16_t, 9> RuledOutDigitsOfRow(const ExclusionCube& cube, int r) {
    // Byte c of digits0to7 collects bit e for the digit indices 0 to 7 of (r, c).
    std::uint64_t digits0to7 = 0;
    for (int e = 0; e < 8; ++e) {
        digits0to7 |= LoadEight(cube[e][r]) << e;
    }
    const std::uint64_t digit8 = LoadEight(cube[8][r]);
    std::array<std::uint16_t, 9> digits{};
    for (int c = 0; c < 8; ++c) {
        digits[c] =
            static_cast<std::uint16_t>(ByteOf(digits0to7, c) | ((ByteOf(digit8, c) & 1) << 8));
    }
    for (int e = 0; e < 9; ++e) {
        digits[8] = static_cast<std::uint16_t>(digits[8] | (cube[e][r][8] << e));
    }
    return digits;
}

}  // namespace marvik::cube_bytes
