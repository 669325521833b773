#include "solving/PressEffect.h"

#include <bit>

#include "singles/Singles.h"
#include "techniques/TechniqueFrame.h"

namespace marvik {

int DigitCount(std::uint16_t set) {
    return std::popcount(set);
}

ExclusionCube RefreshedCube(const Board& board) {
    Board copy = board;
    copy.RefreshCandidates();
    return copy.excluded;
}

DigitSets RemainingCandidates(const Board& board) {
    const ExclusionCube cube = RefreshedCube(board);
    DigitSets sets{};
    for (int d = 1; d <= 9; ++d) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (cube[d - 1][r][c] == 0) {
                    sets[r][c] = static_cast<std::uint16_t>(sets[r][c] | digitBit[d - 1]);
                }
            }
        }
    }
    return sets;
}

int PressEffect::RuledOutCount() const {
    int count = 0;
    for (const auto& row : ruledOut) {
        for (const std::uint16_t set : row) {
            count += DigitCount(set);
        }
    }
    return count;
}

int PressEffect::FilledCount() const {
    int count = 0;
    for (const auto& row : filled) {
        for (const std::uint8_t digit : row) {
            count += digit != 0 ? 1 : 0;
        }
    }
    return count;
}

DigitSets RuledOutBetween(const ExclusionCube& start, const ExclusionCube& after) {
    DigitSets ruledOut{};
    for (int d = 1; d <= 9; ++d) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (start[d - 1][r][c] == 0 && after[d - 1][r][c] != 0) {
                    ruledOut[r][c] = static_cast<std::uint16_t>(ruledOut[r][c] | digitBit[d - 1]);
                }
            }
        }
    }
    return ruledOut;
}

ByteGrid FilledBetween(const ByteGrid& before, const ByteGrid& after) {
    ByteGrid filled{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (before[r][c] == 0) {
                filled[r][c] = after[r][c];
            }
        }
    }
    return filled;
}

PressEffect PressButton(Board& board, Button button, PressReport& report) {
    PressEffect effect;
    effect.button = button;
    using MarkOrFill = void (*)(Board&, PressReport&);
    // From MarkBoxHiddenSingles to FillSingles, in number order.
    constexpr std::array<MarkOrFill, 6> singles{
        PressMarkBoxHiddenSingles,    PressMarkNakedSingles,     PressMarkRowHiddenSingles,
        PressMarkColumnHiddenSingles, PressFillBoxHiddenSingles, PressFillSingles};
    if (IsMarkButton(button) || IsFillButton(button)) {
        const ByteGrid before = board.cellDigit;
        singles[NumberOf(button) - NumberOf(Button::MarkBoxHiddenSingles)](board, report);
        // A fill only ever writes cells that were empty at its refresh.
        effect.filled = FilledBetween(before, board.cellDigit);
    } else if (const TechniqueButton* technique = FindTechniqueButton(button)) {
        // The press opens with RefreshCandidates, whose cube depends only on
        // the digits and the cube it starts from; the same refresh on a copy
        // therefore gives the cube the searches start from, and the board is
        // refreshed once, by the press itself, as without this wrapper.
        const ExclusionCube start = RefreshedCube(board);
        PressTechniqueButton(board, report, *technique);
        effect.ruledOut = RuledOutBetween(start, board.excluded);
    }
    return effect;
}

}  // namespace marvik
