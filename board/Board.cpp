#include "board/Board.h"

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
}

void Board::RefreshCandidates() {
    PropagatePlacements();
    RebuildMasks();
}

void Board::PropagatePlacements() {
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

void Board::RebuildMasks() {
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

std::int16_t Board::CountExclusions() const {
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

}  // namespace marvik
