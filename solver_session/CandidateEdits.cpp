/*
 * Applies the person's candidate changes to the Board. Each change first lets PropagatePlacements
 * rule placed digits out, then rules digits out with ruleOut or clears cube entries, notes the
 * person's bits in excludedByPerson, and ends with RebuildMasks so the masks match the cube.
 */
#include "solver_session/CandidateEdits.h"

#include "board/Candidates.h"

namespace marvik {

CandidateEdit ToggleCandidate(Board& board, int row, int col, int d) {
    // Refusals come first, in the order mode, filled cell, peer digit, so a refused toggle returns
    // before the board is refreshed or changed.
    if (board.inputMode != problemEntry && board.inputMode != answerEntry) {
        return CandidateEdit::NoEntry;
    }
    if (board.cellDigit[row][col] != 0 || board.cellFilled[row][col] != 0) {
        return CandidateEdit::CellFilled;
    }
    const std::uint16_t bit = static_cast<std::uint16_t>(digitBit[d - 1]);
    if ((PlacedPeerDigits(board, row, col) & bit) != 0) {
        return CandidateEdit::HeldByPeer;
    }
    // Refreshed before isCandidate is read, so the toggle decides on the cube as it stands after
    // the placements.
    board.PropagatePlacements();
    auto& byPerson = board.excludedByPerson[row][col];
    CandidateEdit edit;
    if (isCandidate(board, d, row, col)) {
        ruleOut(board, d, row, col);
        byPerson = static_cast<std::int16_t>(byPerson | bit);
        edit = CandidateEdit::RuledOut;
    } else {
        // Ruling back in clears the cube entry directly, whoever ruled it out, and drops the
        // person's bit.
        board.excluded[d - 1][row][col] = 0;
        byPerson = static_cast<std::int16_t>(byPerson & ~bit);
        edit = CandidateEdit::RuledBackIn;
    }
    board.RebuildMasks();
    return edit;
}

std::string CandidateEditText(CandidateEdit edit, int row, int col, int d) {
    const std::string cell = std::to_string(row + 1) + " 行 " + std::to_string(col + 1) + " 列";
    const std::string digit = std::to_string(d);
    switch (edit) {
        case CandidateEdit::RuledOut:
            return cell + "の候補から " + digit + " を外しました。";
        case CandidateEdit::RuledBackIn:
            return cell + "の候補に " + digit + " を戻しました。";
        case CandidateEdit::NoEntry:
            return "候補は「問題入力」か「答え入力」の間に変えられます。";
        case CandidateEdit::CellFilled:
            return cell + "には数字が入っているので、候補は変えられません。";
        case CandidateEdit::HeldByPeer:
            return "同じ行・列・ブロックに " + digit + " があるので、" + cell + "の候補に " +
                   digit + " は戻せません。";
    }
    // Reached only for a value outside the enum's named values.
    return {};
}

void PutCandidates(Board& board, const puzzle_files::CandidateGrid& candidates) {
    board.PropagatePlacements();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (board.cellDigit[r][c] != 0) {
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                // Only digits missing from the set and still candidates are ruled out and noted,
                // so exclusions a placed digit already made are not noted as the person's.
                if ((candidates[r][c] & digitBit[d - 1]) == 0 && isCandidate(board, d, r, c)) {
                    ruleOut(board, d, r, c);
                    board.excludedByPerson[r][c] =
                        static_cast<std::int16_t>(board.excludedByPerson[r][c] | digitBit[d - 1]);
                }
            }
        }
    }
    board.RebuildMasks();
}

void PutExcludedByPerson(Board& board, const MaskGrid& excluded) {
    board.PropagatePlacements();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            for (int d = 1; d <= 9; ++d) {
                // Every marked digit is ruled out, filled cells included; excludedByPerson is then
                // replaced as a whole, not merged.
                if ((excluded[r][c] & digitBit[d - 1]) != 0) {
                    ruleOut(board, d, r, c);
                }
            }
        }
    }
    board.excludedByPerson = excluded;
    board.RebuildMasks();
}

void PutBackExcludedByPerson(Board& board, MaskGrid excluded) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (board.cellDigit[r][c] != 0 || board.cellFilled[r][c] != 0) {
                excluded[r][c] = 0;
            }
        }
    }
    // The copy is cleaned for filled cells; an all-clear grid skips PutExcludedByPerson, so no
    // refresh runs.
    if (excluded != MaskGrid{}) {
        PutExcludedByPerson(board, excluded);
    }
}

}  // namespace marvik
