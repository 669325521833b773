/*
 * Turns the board and a view request into a drawing plan for each cell, and merges and tests the
 * answer-check marks. PlanBoardView passes over the 81 cells once. It first sets the flags that
 * apply with or without candidates (tint, hint cell, problem, answer marks). Only when candidates
 * are requested does it add the fill outline and, on empty cells, the small-digit sets, each
 * masked against the remaining candidates. Plain tells the window when nothing needs painting over
 * the sprites, and CellInterior gives the pixels between grid lines.
 */
#include "hints/CandidateView.h"

#include <algorithm>

#include "board/Candidates.h"

namespace marvik {

bool AnswerMarks::Any() const {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (wrongAnswer[r][c] != 0 || solutionRuledOut[r][c] != 0) {
                return true;
            }
        }
    }
    return false;
}

// A cell-by-cell OR of both mark grids. Each result is stored as 0 or 1, whatever nonzero values
// the inputs hold.
AnswerMarks AnswerMarks::With(const AnswerMarks& other) const {
    AnswerMarks both = *this;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            both.wrongAnswer[r][c] = wrongAnswer[r][c] != 0 || other.wrongAnswer[r][c] != 0;
            both.solutionRuledOut[r][c] =
                solutionRuledOut[r][c] != 0 || other.solutionRuledOut[r][c] != 0;
        }
    }
    return both;
}

bool CellView::Plain() const {
    return candidates == 0 && struck == 0 && byPerson == 0 && emphasised == 0 && hinted == 0 &&
           !tinted && !filledByPress && !hintCell && !problem && !wrongAnswer && !solutionRuledOut;
}

bool Plain(const CellViews& views) {
    return std::all_of(views.begin(), views.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](const CellView& v) { return v.Plain(); });
    });
}

CellViews PlanBoardView(const Board& board, const ViewRequest& request) {
    CellViews views{};
    const Hint* hint = request.hint;
    const PressEffect* press = request.lastPress;
    // chosen stays 0 for a highlightDigit outside 1 to 9, and that turns both tinting and emphasis
    // off.
    const std::uint16_t chosen = request.highlightDigit >= 1 && request.highlightDigit <= 9
                                     ? digitBit[request.highlightDigit - 1]
                                     : 0;
    DigitSets remaining{};
    // Computed only when candidates are shown. Otherwise remaining stays all zero and is never
    // read.
    if (request.candidates) {
        remaining = RemainingCandidates(board);
    }
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            CellView& view = views[r][c];
            const int digit = board.cellDigit[r][c];
            view.tinted = chosen != 0 && digit == request.highlightDigit;
            if (hint != nullptr) {
                const PressEffect& effect = hint->effect;
                view.hintCell = effect.ruledOut[r][c] != 0 || effect.filled[r][c] != 0;
                view.problem = hint->problemCells[r][c] != 0;
            }
            if (request.answerMarks != nullptr) {
                // Each mark is gated on the cell's current state, so a wrong-answer mark on a cell
                // since emptied, or a ruled-out mark on a cell since filled, is not drawn.
                view.wrongAnswer = digit != 0 && request.answerMarks->wrongAnswer[r][c] != 0;
                view.solutionRuledOut =
                    digit == 0 && request.answerMarks->solutionRuledOut[r][c] != 0;
            }
            if (!request.candidates) {
                continue;
            }
            // Set before the digit test, because the cells a fill outlines are filled ones.
            if (press != nullptr) {
                view.filledByPress = press->filled[r][c] != 0;
            }
            if (digit != 0) {
                continue;
            }
            view.candidates = remaining[r][c];
            // Digits the person excluded, less those a placed peer digit excludes anyway and those
            // still remaining, kept within allRuledOut.
            view.byPerson = static_cast<std::uint16_t>(board.excludedByPerson[r][c] &
                                                       ~PlacedPeerDigits(board, r, c) &
                                                       ~view.candidates & allRuledOut);
            view.emphasised = view.candidates & chosen;
            if (press != nullptr) {
                // Only digits that are no longer candidates are struck, so a small digit is never
                // drawn both plain and struck.
                view.struck = press->ruledOut[r][c] & ~view.candidates;
            }
            if (hint != nullptr) {
                const int fill = hint->effect.filled[r][c];
                // Combines the hint's rule-outs with the bit of its fill digit. Masking with
                // candidates drops whatever is already gone: a hint filling 4 where 4 remains
                // gives just 4's bit.
                view.hinted = hint->effect.ruledOut[r][c] | (fill != 0 ? digitBit[fill - 1] : 0);
                view.hinted &= view.candidates;
            }
        }
    }
    return views;
}

// Ink as '#'. Rounded 1, 2, 3 and 7; the others in seven-segment form, so
// that 2, 5 and 8 are solid along the rows where a bar mark meets them.
const std::array<SmallGlyph, 9> smallDigitGlyphs{{
    {".#.", "##.", ".#.", ".#.", "###"},
    {"##.", "..#", ".#.", "#..", "###"},
    {"##.", "..#", ".#.", "..#", "##."},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {".##", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "##."},
}};

// Steps inward from the cell's edges past line pixels. For example, i = 0 gives 2 to 29, i = 2
// gives 61 to 88, and i = 8 gives 241 to 267.
PixelSpan CellInterior(int i) {
    // The grid's lines: two pixels wide around the boxes, one between cells.
    constexpr auto isLine = [](int p) {
        return p == 0 || p == 1 || p == 89 || p == 90 || p == 179 || p == 180 || p == 268 ||
               p == 269 || p % 30 == 0;
    };
    int first = 30 * i;
    while (isLine(first)) {
        ++first;
    }
    int last = 30 * (i + 1);
    while (isLine(last)) {
        --last;
    }
    return {first, last};
}

}  // namespace marvik
