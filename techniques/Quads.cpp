#include "techniques/Quads.h"

#include "techniques/NakedSets.h"

namespace marvik {

using naked_sets::Line;

void FindRowQuads(Board& board) {
    naked_sets::FindNakedLineSets(board, Line::Row, quadList);
}
void FindColumnQuads(Board& board) {
    naked_sets::FindNakedLineSets(board, Line::Column, quadList);
}

}  // namespace marvik
