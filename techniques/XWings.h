// Two-line rectangles whose base lines lie in different bands or stacks.
#pragma once

#include "board/Board.h"

namespace marvik {

// A digit that is a candidate in exactly the same two cells of two base
// columns (in different stacks) is ruled out of those two rows inside the
// third stack; then the same with base rows (in different bands), ruling out
// inside the third band. Reads and writes the live cube only.
void FindCrossBandXWings(Board& board);

// The written loop nest: the definition of the search above, which gives the
// same cube on every board, faster.
namespace plain {
void FindCrossBandXWings(Board& board);
}  // namespace plain

}  // namespace marvik
