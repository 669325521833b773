// Triples in lines ("横3", "縦3") and in box segments.
//
// The line searches find naked triples: three cells of a row (column) whose
// candidates, by the masks of the last refresh, are exactly a digit triple or
// exactly two of its digits; the triple's digits leave the line's other six
// cells. The segment searches find three digits that, inside one box, can only
// go into one row (column) segment; every other digit then leaves that segment.
#pragma once

#include "board/Board.h"

namespace marvik {

void FindRowTriples(Board& board);
void FindColumnTriples(Board& board);
void FindBoxRowSegmentTriples(Board& board);
void FindBoxColumnSegmentTriples(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindRowTriples(Board& board);
void FindColumnTriples(Board& board);
void FindBoxRowSegmentTriples(Board& board);
void FindBoxColumnSegmentTriples(Board& board);
}  // namespace plain

}  // namespace marvik
