// A hint for the next step: which fill or technique button would change
// something now, and what it would rule out or fill. Every press is tried on
// a copy of the board; the board passed in is never changed.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "board/Board.h"
#include "solving/PressEffect.h"

namespace marvik {

// The order in which a hint tries the buttons: the two fills, then the
// technique buttons in the order a person learns them. The second-row "*"
// comes before "口": it fills from one refresh, so every cell it names is a
// single in the candidates as they stand, while "口" goes on through chains
// of box fills, each resting on the one before.
inline constexpr std::array<Button, 20> hintOrder{
    Button::FillSingles,       Button::FillBoxHiddenSingles, Button::Pointing,
    Button::Claiming,          Button::BoxHiddenPairs,       Button::BoxNakedPairs,
    Button::RowNakedPairs,     Button::ColumnNakedPairs,     Button::RowHiddenPairs,
    Button::ColumnHiddenPairs, Button::BoxNakedTriples,      Button::RowTriples,
    Button::ColumnTriples,     Button::RowNakedQuads,        Button::ColumnNakedQuads,
    Button::RowNakedQuints,    Button::ColumnNakedQuints,    Button::CrossBandXWings,
    Button::PairChains,        Button::TarselWings};

enum class HintKind {
    Fill,           // a fill button would fill cells
    Technique,      // a technique button would rule candidates out
    Nothing,        // no fill and no technique changes anything
    Duplicate,      // a digit stands twice in a row, column or box
    Contradiction,  // an empty cell without candidates, or a digit without a place in a unit
    // Found against the exact solver's solution of the givens:
    NoSingleSolution,  // the givens have no solution, or more than one
    WrongAnswer,       // an answer differs from the one solution
    SolutionRuledOut,  // an empty cell's solution digit is no longer a candidate
};

struct Hint {
    HintKind kind = HintKind::Nothing;
    // The button the hint names, if it names one.
    std::optional<Button> button;
    std::string caption;  // its caption
    // What the hint says in plain Japanese, e.g. "口21: 3 つの候補を消せます。".
    std::string text;
    // What the press would rule out or fill.
    PressEffect effect;
    // For a duplicate, a contradiction, a wrong answer or a ruled-out
    // solution: the cells concerned (1), else none.
    ByteGrid problemCells{};
};

// Which buttons a hint may name; by default every one.
using ButtonFilter = std::function<bool(Button button)>;

// The first of hintOrder that `usable` allows and that would change something
// when pressed now; a board with a duplicate or a contradiction gets that
// instead of a hint, and a board where nothing applies says so.
Hint FindHint(const Board& board, const ButtonFilter& usable = {});

// Only the check for duplicates and contradictions: kind Nothing with an
// empty text when the board has none.
Hint FindBoardProblem(const Board& board);

}  // namespace marvik
