#include "solving/ButtonRounds.h"

#include "singles/Singles.h"
#include "techniques/TechniqueFrame.h"

namespace marvik {
namespace {

int FilledCells(const Board& board) {
    int count = 0;
    for (const auto& row : board.cellDigit) {
        for (const std::uint8_t digit : row) {
            count += digit != 0 ? 1 : 0;
        }
    }
    return count;
}

// The round-to-round state: what a round must change to count as a change.
struct Progress {
    ExclusionCube excluded;
    ByteGrid cellDigit;
    friend bool operator==(const Progress&, const Progress&) = default;
};

Progress ProgressOf(const Board& board) {
    return {board.excluded, board.cellDigit};
}

}  // namespace

const std::array<Button, 20> roundButtons = [] {
    std::array<Button, 20> buttons{};
    for (std::size_t i = 0; i < techniqueButtons.size(); ++i) {
        buttons[i] = techniqueButtons[i].button;
    }
    buttons[18] = Button::FillSingles;
    buttons[19] = Button::FillBoxHiddenSingles;
    return buttons;
}();

const ButtonSet allRoundButtons = [] {
    ButtonSet set;
    for (const Button button : roundButtons) {
        set = set | ButtonSet{button};
    }
    return set;
}();

bool IsSolved(const Board& board) {
    for (int u = 0; u < 9; ++u) {
        unsigned row = 0, column = 0, box = 0;
        for (int k = 0; k < 9; ++k) {
            row |= 1u << board.cellDigit[u][k];
            column |= 1u << board.cellDigit[k][u];
            box |= 1u << board.cellDigit[u / 3 * 3 + k / 3][u % 3 * 3 + k % 3];
        }
        // Bits 1 to 9: each digit once, and no empty cell (bit 0).
        if (row != 0x3FE || column != 0x3FE || box != 0x3FE) {
            return false;
        }
    }
    return true;
}

bool HasEmptyCellWithoutCandidate(const Board& board) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            bool anyCandidate = false;
            for (int e = 0; e < 9; ++e) {
                anyCandidate = anyCandidate || board.excluded[e][r][c] == 0;
            }
            if (board.cellDigit[r][c] == 0 && !anyCandidate) {
                return true;
            }
        }
    }
    return false;
}

SolveReport PressButtonsToTheEnd(Board& board, const PressObserver& onPress, Searches searches,
                                 ButtonSet pressed) {
    SolveReport report;
    PressReport press;
    KnownRefresh known;
    // Right after the singles fill: the digits of its refresh, every
    // exclusion of which the cube holds, with the masks matching the cube.
    bool afterSinglesFill = false;
    ByteGrid singlesFillDigits{};
    for (bool changed = true; changed && !report.stopped;) {
        ++report.rounds;
        const Progress start = ProgressOf(board);
        for (std::size_t i = 0; i < roundButtons.size(); ++i) {
            const Button button = roundButtons[i];
            // A button left out changes nothing, so what the loop knows of
            // the board holds on to the next press.
            if (!pressed.Contains(button)) {
                continue;
            }
            PressRecord record{report.rounds, button, 0, 0, &press};
            press.Clear();
            if (IsFillButton(button)) {
                const int filledBefore = FilledCells(board);
                const ByteGrid digitsBefore = board.cellDigit;
                RefreshStart fillStart;
                if (known.placementsRuledOut) {
                    fillStart = {&digitsBefore, known.masksMatchCube};
                } else if (afterSinglesFill) {
                    fillStart = {&singlesFillDigits, true};
                }
                if (button == Button::FillBoxHiddenSingles) {
                    PressFillBoxHiddenSingles(board, press, fillStart);
                    // Its last pass filled nothing after its refresh: the
                    // placed digits are ruled out and the masks match the cube.
                    known = {true, true, -1};
                    afterSinglesFill = false;
                } else {
                    PressFillSingles(board, press, fillStart);
                    // Its fills placed digits after its refresh.
                    known = {};
                    afterSinglesFill = true;
                    singlesFillDigits = digitsBefore;
                }
                record.placed = FilledCells(board) - filledBefore;
                report.placed[NumberOf(button)] += record.placed;
            } else {
                record.ruledOut =
                    PressTechniqueButton(board, press, techniqueButtons[i], known, searches);
                afterSinglesFill = false;
                report.ruledOut[NumberOf(button)] += record.ruledOut;
            }
            report.duplicateShown =
                report.duplicateShown || press.Said(PressMessage::Duplicate) > 0;
            if (onPress && !onPress(record, board)) {
                report.stopped = true;
                break;
            }
        }
        changed = !(ProgressOf(board) == start);
    }
    report.solved = IsSolved(board);
    report.emptyCellWithoutCandidate = HasEmptyCellWithoutCandidate(board);
    return report;
}

}  // namespace marvik
