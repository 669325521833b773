#include "hints/PressEffect.h"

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

PressEffect PressButton(Board& board, BoardView& view, Button button) {
    PressEffect effect;
    effect.button = button;
    using MarkOrFill = void (*)(Board&, BoardView&);
    // From MarkBoxHiddenSingles to FillSingles, in number order.
    constexpr std::array<MarkOrFill, 6> singles{
        PressMarkBoxHiddenSingles,    PressMarkNakedSingles,     PressMarkRowHiddenSingles,
        PressMarkColumnHiddenSingles, PressFillBoxHiddenSingles, PressFillSingles};
    if (IsMarkButton(button) || IsFillButton(button)) {
        const ByteGrid before = board.cellDigit;
        singles[NumberOf(button) - NumberOf(Button::MarkBoxHiddenSingles)](board, view);
        // A fill only ever writes cells that were empty at its refresh.
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (before[r][c] == 0) {
                    effect.filled[r][c] = board.cellDigit[r][c];
                }
            }
        }
    } else if (const TechniqueButton* technique = FindTechniqueButton(button)) {
        // The press opens with RefreshCandidates, whose cube depends only on
        // the digits and the cube it starts from; the same refresh on a copy
        // therefore gives the cube the searches start from, and the board is
        // refreshed once, by the press itself, as without this wrapper.
        const ExclusionCube start = RefreshedCube(board);
        PressTechniqueButton(board, view, *technique);
        for (int d = 1; d <= 9; ++d) {
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    if (start[d - 1][r][c] == 0 && board.excluded[d - 1][r][c] != 0) {
                        effect.ruledOut[r][c] =
                            static_cast<std::uint16_t>(effect.ruledOut[r][c] | digitBit[d - 1]);
                    }
                }
            }
        }
    }
    return effect;
}

}  // namespace marvik
