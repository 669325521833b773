// Line claims: a line whose candidates of a digit all lie in one box rules
// the digit out of the rest of that box, with a guard on the two other lines.
#pragma once

#include "board/Board.h"

namespace marvik {

// For each stack, row and digit: when d is ruled out of the row outside the
// stack, d leaves the two other rows of the band inside the stack, but only
// when each of those rows still has d in each of the two other stacks.
void FindRowClaims(Board& board);
// The same with columns and bands.
void FindColumnClaims(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindRowClaims(Board& board);
void FindColumnClaims(Board& board);
}  // namespace plain

}  // namespace marvik
