#include "board/Board.h"

#include <cstring>

#include "board/CubeBytes.h"
#include "board/Geometry.h"

namespace marvik {

void Board::ClearBoard() {
    cellDigit = {};
    cellFilled = {};
    cellGiven = {};
    ClearCandidates();
}

void Board::ClearCandidates() {
    excluded = {};
    excludedMask = {};
    excludedByPerson = {};
}

void Board::RefreshCandidates() {
    PropagatePlacements();
    RebuildMasks();
}

void Board::PropagatePlacements() {
    using cube_bytes::LoadEight;
    using cube_bytes::spreadBits;
    using cube_bytes::StoreEight;
    // For each digit, the rows, columns and boxes (reading order) that hold
    // it, and for each row the columns of its placed digits. Index 0 collects
    // the empty cells (and digits above 9) and is not used.
    std::array<std::uint16_t, 10> rowsWith{}, columnsWith{}, boxesWith{};
    std::array<std::uint16_t, 9> placedColumns{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int d = cellDigit[r][c] <= 9 ? cellDigit[r][c] : 0;
            placedColumns[r] = static_cast<std::uint16_t>(placedColumns[r] |
                                                          (cellDigit[r][c] != 0 ? 1u << c : 0u));
            rowsWith[d] = static_cast<std::uint16_t>(rowsWith[d] | (1u << r));
            columnsWith[d] = static_cast<std::uint16_t>(columnsWith[d] | (1u << c));
            boxesWith[d] = static_cast<std::uint16_t>(boxesWith[d] | (1u << (r / 3 * 3 + c / 3)));
        }
    }
    // The columns of the three stacks whose bits are set in a three-bit set.
    constexpr std::array<unsigned, 8> stackColumns{0, 7, 070, 077, 0700, 0707, 0770, 0777};
    for (int d = 1; d <= 9; ++d) {
        for (int r = 0; r < 9; ++r) {
            // The columns of row r where d is ruled out: the cell is filled,
            // or its column, box or row holds d.
            unsigned columns =
                placedColumns[r] | columnsWith[d] | stackColumns[(boxesWith[d] >> (r / 3 * 3)) & 7];
            if ((rowsWith[d] >> r & 1) != 0) {
                columns = allRuledOut;
            }
            // Entries of those columns become 1; the others stay.
            auto& row = excluded[d - 1][r];
            const std::uint64_t set = spreadBits[columns & 0xFF];
            StoreEight(row, (LoadEight(row) & ~(set * 0xFF)) | set);
            if ((columns >> 8) != 0) {
                row[8] = 1;
            }
        }
    }
}

void Board::PropagatePlacementsSince(const ByteGrid& before) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int d = cellDigit[r][c];
            if (d == before[r][c] || d == 0) {
                continue;
            }
            for (auto& plane : excluded) {
                plane[r][c] = 1;
            }
            // A value above 9 fills its cell but names no digit to rule out.
            if (d > 9) {
                continue;
            }
            auto& layer = excluded[d - 1];
            const int r0 = r / 3 * 3;
            const int c0 = c / 3 * 3;
            for (int k = 0; k < 9; ++k) {
                layer[r][k] = 1;
                layer[k][c] = 1;
                layer[r0 + k / 3][c0 + k % 3] = 1;
            }
        }
    }
}

void Board::RebuildMasks() {
    static_assert(sizeof(MaskGrid) == sizeof(DigitSets));
    const DigitSets digits = cube_bytes::PackDigits(excluded);
    std::memcpy(&excludedMask, &digits, sizeof excludedMask);
}

std::int16_t Board::CountExclusions() const {
    // The cube's 729 bytes eight at a time, the words added bytewise: with
    // entries of 0 or 1, no byte of the sum of 91 words passes 91, so none
    // carries into the next. The eight byte sums are then added in four
    // 16-bit lanes, and the lanes at the top of the product.
    static_assert(sizeof(ExclusionCube) == 729);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&excluded);
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FF;
    std::uint64_t sums = 0;
    for (int i = 0; i < 91; ++i) {
        std::uint64_t word;
        std::memcpy(&word, bytes + 8 * i, sizeof word);
        sums += word;
    }
    const std::uint64_t lanes = (sums & evenBytes) + ((sums >> 8) & evenBytes);
    const unsigned count = bytes[728] + static_cast<unsigned>((lanes * 0x0001000100010001) >> 48);
    return static_cast<std::int16_t>(count);
}

namespace plain {

void PropagatePlacements(Board& board) {
    auto& cellDigit = board.cellDigit;
    auto& excluded = board.excluded;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int d = cellDigit[r][c];
            if (d == 0) {
                continue;
            }
            for (int e = 0; e < 9; ++e) {
                excluded[e][r][c] = 1;
            }
            for (int i = 0; i < 9; ++i) {
                excluded[d - 1][i][c] = 1;
                excluded[d - 1][r][i] = 1;
            }
            // The four box cells that share neither the row nor the column.
            for (const int rr : otherTwoInBlock[r]) {
                for (const int cc : otherTwoInBlock[c]) {
                    excluded[d - 1][rr][cc] = 1;
                }
            }
        }
    }
}

void RebuildMasks(Board& board) {
    auto& excluded = board.excluded;
    auto& excludedMask = board.excludedMask;
    excludedMask = {};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            std::int16_t mask = 0;
            for (int e = 0; e < 9; ++e) {
                mask = static_cast<std::int16_t>(mask + excluded[e][r][c] * digitBit[e]);
            }
            excludedMask[r][c] = mask;
        }
    }
}

std::int16_t CountExclusions(const Board& board) {
    const auto& excluded = board.excluded;
    std::int16_t count = 0;
    for (const auto& plane : excluded) {
        for (const auto& row : plane) {
            for (const std::uint8_t entry : row) {
                count = static_cast<std::int16_t>(count + entry);
            }
        }
    }
    return count;
}

}  // namespace plain

}  // namespace marvik
