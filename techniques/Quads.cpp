/*
 * Runs the naked-set searches of NakedSets.h with the quad list over rows and columns, once as the
 * written loop nest and once as the cell-side walk.
 */
#include "techniques/Quads.h"

#include "techniques/NakedSets.h"

namespace marvik {
namespace plain {

void FindRowQuads(Board& board) {
    // quadList gives both the four cell positions and the four digits of each test.
    naked_sets::FindNakedLineSets(board, LineKind::Row, quadList);
}
void FindColumnQuads(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Column, quadList);
}

}  // namespace plain

void FindRowQuads(Board& board) {
    naked_sets::FindNakedLineSetsByCells<quadList>(board, LineKind::Row);
}
void FindColumnQuads(Board& board) {
    naked_sets::FindNakedLineSetsByCells<quadList>(board, LineKind::Column);
}

}  // namespace marvik
