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

// A grid of nine-bit digit sets, one 16-bit entry per cell, indexed (row, col).

// Bytes 0 to 3 of a word become its four 16-bit lanes.
constexpr std::uint64_t WidenFourBytes(std::uint64_t word) {
    word &= 0xFFFFFFFF;
    word = (word | (word << 16)) & 0x0000FFFF0000FFFF;
    return (word | (word << 8)) & 0x00FF00FF00FF00FF;
}

// For each cell, the digits ruled out of it (bit e when entry (e, r, c) is
// 1): the cell's mask as a refresh packs it. With Left, the digits left
// instead (the other bits of 0..8). The 81 cells are taken as one run, eight
// at a time: a plane of the cube and the grid both lie row after row without
// gaps, so cell 9r + c sits at that offset in each.
template <bool Left = false>
DigitSets PackDigits(const ExclusionCube& cube) {
    static_assert(sizeof(ByteGrid) == 81 && sizeof(DigitSets) == 162);
    const auto* planes = reinterpret_cast<const unsigned char*>(&cube);
    // Flipping every byte of a 0/1 word turns "ruled out" into "left".
    constexpr std::uint64_t flipLow = Left ? ~std::uint64_t{0} : 0;
    constexpr std::uint64_t flipHigh = Left ? ones : 0;
    DigitSets grid;
    auto* cells = reinterpret_cast<unsigned char*>(&grid);
    for (int first = 0; first < 80; first += 8) {
        // Byte i of low holds the digit indices 0 to 7 of cell first + i,
        // byte i of high digit index 8.
        std::uint64_t low = 0;
        for (int e = 0; e < 8; ++e) {
            std::uint64_t word;
            std::memcpy(&word, planes + 81 * e + first, sizeof word);
            low |= word << e;
        }
        std::uint64_t high;
        std::memcpy(&high, planes + 81 * 8 + first, sizeof high);
        low ^= flipLow;
        high ^= flipHigh;
        const std::uint64_t firstFour = WidenFourBytes(low) | (WidenFourBytes(high) << 8);
        const std::uint64_t lastFour =
            WidenFourBytes(low >> 32) | (WidenFourBytes(high >> 32) << 8);
        std::memcpy(cells + 2 * first, &firstFour, sizeof firstFour);
        std::memcpy(cells + 2 * first + 8, &lastFour, sizeof lastFour);
    }
    // Cell 80, the last one.
    unsigned last = 0;
    for (int e = 0; e < 9; ++e) {
        last |= unsigned{cube[e][8][8]} << e;
    }
    grid[8][8] = static_cast<std::uint16_t>(Left ? ~last & 0x1FF : last);
    return grid;
}

}  // namespace marvik::cube_bytes
