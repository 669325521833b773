// What the board shows over its sprites for the 表示 menu: the remaining
// candidates as small digits, what the last press ruled out or filled, the
// chosen digit, and where a hint points. A plan per cell, and where its small
// digits go; the window paints it. Nothing here changes the board.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "hints/BoardPicture.h"
#include "hints/Hint.h"
#include "solving/PressEffect.h"

namespace marvik {

// ---- What each cell shows

// Cells that a check of the board against the one solution of its givens
// marks: 1 where the mark goes, 0 elsewhere.
struct AnswerMarks {
    // Answers that differ from the solution.
    ByteGrid wrongAnswer{};
    // Empty cells whose solution digit is no longer a candidate.
    ByteGrid solutionRuledOut{};

    bool Any() const;
    // The cells marked in either this or other.
    AnswerMarks With(const AnswerMarks& other) const;
    friend bool operator==(const AnswerMarks&, const AnswerMarks&) = default;
};

struct CellView {
    // Small digits: the remaining candidates, drawn plainly.
    std::uint16_t candidates = 0;
    // Small digits that the last press ruled out: drawn struck through in
    // their places.
    std::uint16_t struck = 0;
    // Small digits that the person ruled out by hand (and that no placed
    // digit rules out): drawn with a rising line in their places.
    std::uint16_t byPerson = 0;
    // The chosen digit where it is still a candidate: drawn emphasised.
    std::uint16_t emphasised = 0;
    // Candidates the hint would rule out, or the digit it would fill in.
    std::uint16_t hinted = 0;
    // The cell holds the chosen digit: tinted.
    bool tinted = false;
    // The last fill filled the cell: outlined.
    bool filledByPress = false;
    // The hint would fill the cell or rule something out of it: tinted.
    bool hintCell = false;
    // The cell takes part in a duplicate or a contradiction: tinted.
    bool problem = false;
    // A filled cell whose answer differs from the solution: crossed.
    bool wrongAnswer = false;
    // An empty cell whose solution digit is ruled out: its corners bracketed.
    bool solutionRuledOut = false;

    bool Plain() const;
};

using CellViews = std::array<std::array<CellView, 9>, 9>;

struct ViewRequest {
    // 候補を表示: the small digits, the struck ones, the person's and the
    // fill outline.
    bool candidates = false;
    // 数字を強調: the digit whose cells are tinted and whose small digit is
    // emphasised; 0 for none.
    int highlightDigit = 0;
    // The press whose effect is still on show, or null.
    const PressEffect* lastPress = nullptr;
    // The hint on show, or null. Its cells are tinted whether or not the
    // candidates are shown.
    const Hint* hint = nullptr;
    // The cells a check of the answers marks, or null. A wrong answer is
    // drawn only on a filled cell, a ruled-out solution only on an empty one.
    const AnswerMarks* answerMarks = nullptr;
};

// The plan for the board as it stands. Works on a copy.
CellViews PlanBoardView(const Board& board, const ViewRequest& request);

// True when no cell shows anything: the board is its sprites alone.
bool Plain(const CellViews& views);

// ---- Where things go in a cell

// The small digits are 3 x 5 pixel glyphs.
inline constexpr int smallDigitWidth = 3;
inline constexpr int smallDigitHeight = 5;

// Digits 1 to 9, rows top to bottom, '#' for ink.
using SmallGlyph = std::array<const char*, smallDigitHeight>;
extern const std::array<SmallGlyph, 9> smallDigitGlyphs;

// The top-left pixel of digit d's small glyph, relative to the cell's sprite
// origin (cellOrigin): 1 top left, 9 bottom right. The middle digit sits
// inside the circle, square and tall bar marks; the outer eight stay clear of
// every mark, except that the top and bottom ones meet the tall bar's ends
// and the middle one the wide bar's sides along rows where their glyphs are
// solid.
constexpr PixelPoint SmallDigitOffset(int d) {
    constexpr int columns[3] = {2, 10, 19};
    constexpr int rows[3] = {1, 9, 18};
    return {columns[(d - 1) % 3], rows[(d - 1) / 3]};
}

// The top-left pixel of digit d's small glyph in cell (row, col) of the board.
constexpr PixelPoint SmallDigitAt(int row, int col, int d) {
    const PixelPoint origin = cellOrigin(row, col);
    const PixelPoint offset = SmallDigitOffset(d);
    return {origin.x + offset.x, origin.y + offset.y};
}

// A candidate's place on the board: the cell, and the digit whose small
// glyph lies in the same third of the cell across and down.
struct CandidatePlace {
    int row;
    int col;
    int digit;
    friend constexpr bool operator==(CandidatePlace, CandidatePlace) = default;
};

// The place under board pixel (x, y), 0 to 269 each: the 30-pixel cell, and
// in it thirds of 10 pixels, 1 top left to 9 bottom right.
constexpr CandidatePlace CandidateAtPixel(int x, int y) {
    const auto within = [](int v, int most) { return v < 0 ? 0 : v > most ? most : v; };
    const int row = within(y / 30, 8);
    const int col = within(x / 30, 8);
    const int across = within((x - 30 * col) / 10, 2);
    const int down = within((y - 30 * row) / 10, 2);
    return {row, col, 3 * down + across + 1};
}

// A pixel span: first, last (inclusive).
struct PixelSpan {
    int first;
    int last;
};

// The pixels of column or row i (0 to 8) of the board between its grid lines.
PixelSpan CellInterior(int i);

}  // namespace marvik
