// Naked quads in rows ("横4") and columns ("縦4"): four cells of a line, each
// with at least two candidates when the search began, whose candidates lie
// within four digits rule those digits out of the line's other five cells.
#pragma once

#include "board/Board.h"

namespace marvik {

void FindRowQuads(Board& board);
void FindColumnQuads(Board& board);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindRowQuads(Board& board);
void FindColumnQuads(Board& board);
}  // namespace plain

}  // namespace marvik
