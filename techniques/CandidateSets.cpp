#include "techniques/CandidateSets.h"

#include <cstring>

namespace marvik::bits {
namespace {

// The sets taken from one cube, each once it is asked for.
struct TakenSets {
    ExclusionCube cube{};
    bool rowsTaken = false;
    bool columnsTaken = false;
    bool cellsTaken = false;
    LineSets rows{};
    LineSets columns{};
    CellSets cells{};
};

thread_local TakenSets taken;

// The kept sets, emptied first when the board's cube is not the one they
// came from.
TakenSets& TakenFrom(const Board& board) {
    if (std::memcmp(&taken.cube, &board.excluded, sizeof(ExclusionCube)) != 0) {
        taken.cube = board.excluded;
        taken.rowsTaken = false;
        taken.columnsTaken = false;
        taken.cellsTaken = false;
    }
    return taken;
}

LineSets MakeRowSets(const Board& board) {
    LineSets sets;
    for (int e = 0; e < 9; ++e) {
        sets.at[e] = RowSetsOfDigit(board, e);
    }
    return sets;
}

LineSets MakeColumnSets(const Board& board) {
    LineSets sets;
    for (int e = 0; e < 9; ++e) {
        sets.at[e] = ColumnSetsOfDigit(board, e);
    }
    return sets;
}

CellSets MakeCellSets(const Board& board) {
    return cube_bytes::PackDigits<true>(board.excluded);
}

// The kept sets of one kind, made first if they are not yet taken.
template <typename Sets>
Sets Kept(const Board& board, bool& setsTaken, Sets& sets, Sets (*make)(const Board&)) {
    if (!setsTaken) {
        sets = make(board);
        setsTaken = true;
    }
    return sets;
}

}  // namespace

LineSets TakeRowSets(const Board& board) {
    TakenSets& kept = TakenFrom(board);
    return Kept(board, kept.rowsTaken, kept.rows, MakeRowSets);
}

LineSets TakeColumnSets(const Board& board) {
    TakenSets& kept = TakenFrom(board);
    return Kept(board, kept.columnsTaken, kept.columns, MakeColumnSets);
}

CellSets TakeCellSets(const Board& board) {
    TakenSets& kept = TakenFrom(board);
    return Kept(board, kept.cellsTaken, kept.cells, MakeCellSets);
}

}  // namespace marvik::bits
