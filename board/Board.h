// The whole puzzle state of the solving program: digits, given flags, the
// ruled-out candidate cube with its packed masks and the part of it the
// person ruled out by hand, the input mode, the palette choice, the cell last
// clicked and one snapshot.
#pragma once

#include <array>
#include <cstdint>

namespace marvik {

using ByteGrid = std::array<std::array<std::uint8_t, 9>, 9>;
using MaskGrid = std::array<std::array<std::int16_t, 9>, 9>;
// Indexed (digit - 1, row, col).
using ExclusionCube = std::array<ByteGrid, 9>;
// One digit set per cell, indexed (row, col): bit d - 1 (digitBit[d - 1]) set
// means digit d.
using DigitSets = std::array<std::array<std::uint16_t, 9>, 9>;

// digitBit[d - 1] is the mask bit of digit d.
inline constexpr std::array<std::int16_t, 9> digitBit{1, 2, 4, 8, 16, 32, 64, 128, 256};
// A mask with every digit ruled out: a filled cell, or a cell with nothing left.
inline constexpr std::int16_t allRuledOut = 511;

// Input modes.
inline constexpr std::uint8_t noMode = 0;
inline constexpr std::uint8_t problemEntry = 1;
inline constexpr std::uint8_t answerEntry = 2;

struct Board {
    std::int32_t currentCol = 0;
    std::int32_t currentRow = 0;
    std::uint8_t inputMode = noMode;
    std::uint8_t conflictFlag = 0;
    std::uint8_t snapshotInputMode = noMode;
    ByteGrid cellDigit{};
    std::uint8_t selectedDigit = 0;
    ByteGrid cellFilled{};
    ByteGrid cellGiven{};
    MaskGrid excludedMask{};
    ExclusionCube excluded{};
    ByteGrid snapshotDigit{};
    ByteGrid snapshotFilled{};
    ByteGrid snapshotGiven{};
    std::uint8_t fillMade = 0;
    // The entries of the cube that the person ruled out by hand, as digit
    // bits per cell (digitBit[d - 1]); each is also set in the cube. The
    // buttons never read it: it only tells the drawing and what is kept
    // which exclusions are the person's.
    MaskGrid excludedByPerson{};
    // The person's exclusions when the snapshot was taken; the snapshot's
    // restore puts them back beside those made since.
    MaskGrid snapshotExcludedByPerson{};

    // Empties digits, flags, cube and masks; mode, palette, current cell and
    // snapshot stay.
    void ClearBoard();
    // Drops every exclusion (cube, masks and the person's); the digits stay.
    void ClearCandidates();

    // PropagatePlacements, then RebuildMasks.
    void RefreshCandidates();
    // Rules every placed digit out of its own cell and its 20 peers. Only sets
    // entries; exclusions made by techniques stay.
    void PropagatePlacements();
    // PropagatePlacements for a cube that already holds every exclusion of
    // the digits in before: only the cells whose digit differs are visited.
    // The result is the same, as propagating only ever sets entries.
    void PropagatePlacementsSince(const ByteGrid& before);
    // Packs the cube into excludedMask.
    void RebuildMasks();
    // Number of (digit, cell) entries ruled out in the cube, 0 to 729.
    std::int16_t CountExclusions() const;

    // Every table and field alike.
    friend bool operator==(const Board&, const Board&) = default;
};

// The written loops that define the three operations of the Board above; the
// members give the same result faster (for a cube of 0/1 entries).
namespace plain {
void PropagatePlacements(Board& board);
void RebuildMasks(Board& board);
std::int16_t CountExclusions(const Board& board);
}  // namespace plain

}  // namespace marvik
