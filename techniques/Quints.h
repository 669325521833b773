// Naked quints in rows ("横5") and columns ("縦5"): five cells of a line, each
// with at least two candidates when the search began, whose candidates lie
// within five digits rule those digits out of the line's other four cells.
#pragma once

#include "board/Board.h"

namespace marvik {

void FindRowQuints(Board& board);
void FindColumnQuints(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindRowQuints(Board& board);
void FindColumnQuints(Board& board);
}  // namespace plain

}  // namespace marvik
