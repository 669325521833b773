#include "techniques/Quints.h"

#include "techniques/NakedSets.h"

namespace marvik {

using naked_sets::Line;

void FindRowQuints(Board& board) {
    naked_sets::FindNakedLineSets(board, Line::Row, quintList);
}
void FindColumnQuints(Board& board) {
    naked_sets::FindNakedLineSets(board, Line::Column, quintList);
}

}  // namespace marvik
