// Digit sets and press effects written as entries, to compare with the
// entries of BoardFixture.h.
#pragma once

#include <string>

#include "solving/PressEffect.h"
#include "tests/support/BoardFixture.h"

namespace marvik::testing {

// The digits of a set, ascending ("" for none).
inline std::string Digits(std::uint16_t set) {
    std::string digits;
    for (int d = 1; d <= 9; ++d) {
        if ((set & digitBit[d - 1]) != 0) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

// One entry per cell whose value in grid is not 0, row-major: the cell's
// place followed by entry(value).
template <typename Grid, typename Entry>
std::string CellEntries(const Grid& grid, Entry entry) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (grid[r][c] != 0) {
                out += (out.empty() ? "" : " ") + CellPlace(r, c) + entry(grid[r][c]);
            }
        }
    }
    return out;
}

// What a press ruled out, as "-" entries ("r0c0-8 r0c1-48"), the form
// CandidateChanges gives.
inline std::string RuledOutEntries(const PressEffect& effect) {
    return CellEntries(effect.ruledOut, [](std::uint16_t set) { return "-" + Digits(set); });
}

// What a fill placed ("r0c5=3 r4c6=7").
inline std::string FilledEntries(const PressEffect& effect) {
    return CellEntries(effect.filled, [](std::uint8_t d) { return "=" + std::to_string(d); });
}

// Entries that rule digits out, one per cell as CandidateChanges writes
// them: "r0c26-48" becomes "r0c2-48 r0c6-48".
inline std::string PerCell(const std::string& ruledOut) {
    const Board all;
    Board after;
    ApplyCandidates(after, ruledOut);
    return CandidateChanges(all, after);
}

// Places digit d in cell (r, c) as an answer, without refreshing.
inline void Place(Board& board, int d, int r, int c) {
    board.cellDigit[r][c] = static_cast<std::uint8_t>(d);
    board.cellFilled[r][c] = 1;
}

// A 5 placed at (4,4) that no refresh has seen yet, on top of exclusions that
// only a technique can have made: (0,0) lost 1 and 2, (8,8) holds 3 and 6.
inline Board UnrefreshedBoard() {
    Board board = BoardFromCandidates("r0c0-12 r8c8=36");
    Place(board, 5, 4, 4);
    return board;
}

}  // namespace marvik::testing
