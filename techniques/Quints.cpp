#include "techniques/Quints.h"

#include "techniques/NakedSets.h"

namespace marvik {

void FindRowQuints(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Row, quintList);
}
void FindColumnQuints(Board& board) {
    naked_sets::FindNakedLineSets(board, LineKind::Column, quintList);
}

}  // namespace marvik
