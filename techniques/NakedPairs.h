// Naked pairs: two cells of one unit whose candidates, on the masks of the
// last refresh, are exactly the same two digits; those digits are ruled out of
// the unit's seven other cells.
#pragma once

#include "board/Board.h"

namespace marvik {

void FindRowPairs(Board& board);
void FindColumnPairs(Board& board);
void FindBoxPairs(Board& board);

}  // namespace marvik
