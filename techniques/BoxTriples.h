// Naked triples inside 3x3 boxes ("口3"): three cells of one box, each with at
// least two candidates, whose candidates lie within three digits rule those
// digits out of the box's six other cells. The four searches are one algorithm
// over four disjoint lists of cell triples; a box's rows and columns are never
// examined.
#pragma once

#include "board/Board.h"

namespace marvik {

// The 26 triples whose first cell is the box's top-left cell.
void FindBoxTriplesTopLeft(Board& board);
// The 20 triples whose first cell is the top-middle cell.
void FindBoxTriplesTopMiddle(Board& board);
// The 14 triples whose first cell is the top-right cell.
void FindBoxTriplesTopRight(Board& board);
// The 18 triples that lie wholly in the middle and bottom rows of the box.
void FindBoxTriplesLowerRows(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindBoxTriplesTopLeft(Board& board);
void FindBoxTriplesTopMiddle(Board& board);
void FindBoxTriplesTopRight(Board& board);
void FindBoxTriplesLowerRows(Board& board);
}  // namespace plain

}  // namespace marvik
