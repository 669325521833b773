// Four cells holding the same two candidates that chain through one box.
#pragma once

#include "board/Board.h"
#include "board/Geometry.h"

namespace marvik {

// FindBoxPairChains for the nine boxes in reading order.
void FindPairChains(Board& board);

// X1 and X2 diagonal in the box, Y1 outside the box in a line of X1, Y2
// outside the box in the crossing line of X2, all four holding exactly {p, q}
// by the masks of the last refresh: p and q leave the cell Z where the lines
// of Y1 and Y2 cross. Reads the masks only, writes the cube.
void FindBoxPairChains(Board& board, Box box);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindPairChains(Board& board);
void FindBoxPairChains(Board& board, Box box);
}  // namespace plain

}  // namespace marvik
