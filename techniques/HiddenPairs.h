// Hidden pairs: two digits that, on the live cube, are candidates in exactly
// the same two cells of one unit; every other digit is ruled out of those two
// cells.
#pragma once

#include "board/Board.h"

namespace marvik {

void FindBoxHiddenPairs(Board& board);
void FindRowHiddenPairs(Board& board);
void FindColumnHiddenPairs(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindBoxHiddenPairs(Board& board);
void FindRowHiddenPairs(Board& board);
void FindColumnHiddenPairs(Board& board);
}  // namespace plain

}  // namespace marvik
