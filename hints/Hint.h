// A hint for the next step: which fill or technique button would change
// something now, and what it would rule out or fill. Every press is tried on
// a copy of the board; the board passed in is never changed.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "board/Board.h"
#include "hints/PressEffect.h"

namespace marvik {

// The order in which a hint tries the buttons: the two fills, then the
// technique buttons in the order a person learns them. "*" (Command10) comes
// before "口" (Command9): it fills from one refresh, so every cell it names is
// a single in the candidates as they stand, while "口" goes on through chains
// of box fills, each resting on the one before.
inline constexpr std::array<int, 20> hintOrder{10, 9,  11, 12, 13, 16, 14, 15, 17, 18,
                                               19, 20, 21, 22, 23, 24, 25, 26, 28, 29};

enum class HintKind {
    Fill,           // a fill button would fill cells
    Technique,      // a technique button would rule candidates out
    Nothing,        // no fill and no technique changes anything
    Duplicate,      // a digit stands twice in a row, column or box
    Contradiction,  // an empty cell without candidates, or a digit without a place in a unit
};

struct Hint {
    HintKind kind = HintKind::Nothing;
    int command = 0;      // the button the hint names; 0 when it names none
    std::string caption;  // its caption
    // What the hint says in plain Japanese, e.g. "口21: 3 つの候補を消せます。".
    std::string text;
    // What the press would rule out or fill.
    PressEffect effect;
    // For a duplicate or a contradiction: the cells concerned (1), else none.
    ByteGrid problemCells{};
};

// Which buttons a hint may name; by default every one.
using ButtonFilter = std::function<bool(int command)>;

// The first of hintOrder that `usable` allows and that would change something
// when pressed now; a board with a duplicate or a contradiction gets that
// instead of a hint, and a board where nothing applies says so.
Hint FindHint(const Board& board, const ButtonFilter& usable = {});

// Only the check for duplicates and contradictions: kind Nothing with an
// empty text when the board has none.
Hint FindBoardProblem(const Board& board);

}  // namespace marvik
