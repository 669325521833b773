// Tarsel wings: a pivot and a box wing holding exactly {p, q} diagonally in one
// box, a line wing holding {p, q} in the pivot's row or column outside the
// box, and a conjugate pair of d (p or q) in an outside line that sees both
// wings. The pivot must then hold d, so d is ruled out of both wings.
#pragma once

#include "board/Board.h"
#include "board/Geometry.h"

namespace marvik {

// The nine boxes in reading order.
void FindTarselWings(Board& board);
void FindBoxTarselWings(Board& board, Box box);

// The written loop nests: the definitions of the searches above, which give the
// same cube on every board, faster.
namespace plain {
void FindTarselWings(Board& board);
void FindBoxTarselWings(Board& board, Box box);
}  // namespace plain

}  // namespace marvik
