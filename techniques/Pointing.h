// Pointing: a digit whose candidates in a box all lie in one row (column)
// segment leaves the rest of that row (column).
#pragma once

#include "board/Board.h"

namespace marvik {

// Boxes with exactly two candidate cells of the digit, both in one segment.
void FindRowPointingPairs(Board& board);
void FindColumnPointingPairs(Board& board);
// Boxes with exactly three candidate cells of the digit, filling one segment.
void FindRowPointingTriples(Board& board);
void FindColumnPointingTriples(Board& board);

// The written loop nests: the definitions of the searches above, which run
// them only when a test on candidate sets finds something they would rule
// out, and give the same cube on every board.
namespace plain {
void FindRowPointingPairs(Board& board);
void FindColumnPointingPairs(Board& board);
void FindRowPointingTriples(Board& board);
void FindColumnPointingTriples(Board& board);
}  // namespace plain

}  // namespace marvik
