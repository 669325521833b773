/*
 * Runs the naked-set searches of NakedSets.h with the quint list over rows and columns, once as
 * the written loop nest and once as the cell-side walk.
 */
#include "techniques/Quints.h"

#include "techniques/NakedSets.h"

namespace marvik {
namespace plain {

void FindRowQuints(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Row, quintList);
}
void FindColumnQuints(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Column, quintList);
}

}  // namespace plain

void FindRowQuints(Board& board) {
    // A line with five or fewer cells holding candidates is skipped, since its only match clears
    // nothing.
    naked_sets::FindNakedLineSetsByCells<quintList>(board, LineKind::Row);
}
void FindColumnQuints(Board& board) {
    naked_sets::FindNakedLineSetsByCells<quintList>(board, LineKind::Column);
}

}  // namespace marvik
