// Naked pairs: two cells of one unit whose candidates, on the masks of the
// last refresh, are exactly the same two digits; those digits are ruled out of
// the unit's seven other cells.
#pragma once

#include "board/Board.h"

namespace marvik {

void FindRowPairs(Board& board);
void FindColumnPairs(Board& board);
void FindBoxPairs(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindRowPairs(Board& board);
void FindColumnPairs(Board& board);
void FindBoxPairs(Board& board);
}  // namespace plain

}  // namespace marvik
