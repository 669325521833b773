// The placement check and the solved test of cell entry. No Qt.
#pragma once

#include "board/Board.h"

namespace marvik {

// Checks the current cell (currentRow, currentCol) after a digit was written
// into it. Sets conflictFlag to 1 when a filled cell of the current column has
// a duplicate in its row, a filled cell of the current row has a duplicate in
// its column, or any box holds the current cell's digit twice; otherwise
// leaves it. Digits are compared as they are, so empty cells equal each other.
void CheckPlacement(Board& board);

// Refreshes the candidates; true when every mask is 511 and every cell filled.
bool IsSolved(Board& board);

}  // namespace marvik
