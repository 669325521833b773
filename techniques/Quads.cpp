#include "techniques/Quads.h"

#include "techniques/NakedSets.h"

namespace marvik {

void FindRowQuads(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Row, quadList);
}
void FindColumnQuads(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Column, quadList);
}

}  // namespace marvik
