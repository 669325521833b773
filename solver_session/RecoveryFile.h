// What marvik keeps in its recovery file: the puzzle on the board and the
// snapshot, as the text of two puzzle files one after the other. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "puzzle_files/PuzzleFile.h"

namespace marvik {

using puzzle_files::PuzzleData;

struct KeptPuzzle {
    PuzzleData puzzle;
    PuzzleData snapshot;
    friend bool operator==(const KeptPuzzle&, const KeptPuzzle&) = default;
};

// The board's puzzle and its snapshot.
KeptPuzzle KeptPuzzleOf(const Board& board);

// The puzzle's file text followed by the snapshot's.
std::string WriteRecoveryFile(const KeptPuzzle& kept);

// Reads back exactly what WriteRecoveryFile writes; anything else (a file
// cut short, changed or with more after it) is damaged and reads as nothing.
std::optional<KeptPuzzle> ReadRecoveryFile(std::string_view text);

}  // namespace marvik
