// What marvik keeps in its recovery file: the puzzle on the board and the
// snapshot, as the text of two puzzle files one after the other, and the
// candidates the person ruled out on the board and in the snapshot, when
// there are any, after them. No Qt.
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
    // The board's excludedByPerson and snapshotExcludedByPerson.
    MaskGrid excludedByPerson{};
    MaskGrid snapshotExcludedByPerson{};
    friend bool operator==(const KeptPuzzle&, const KeptPuzzle&) = default;
};

// The board's puzzle, its snapshot and the person's exclusions.
KeptPuzzle KeptPuzzleOf(const Board& board);

// The puzzle's file text followed by the snapshot's; then, only when the
// person ruled something out, the line "excluded by person" and nine lines of
// nine cells separated by commas, each the digits ruled out in increasing
// order or 0 for none; then, only when the snapshot holds some, the line
// "snapshot excluded by person" and nine such lines. A file without them is
// what earlier versions wrote.
std::string WriteRecoveryFile(const KeptPuzzle& kept);

// Reads back exactly what WriteRecoveryFile writes, with or without either
// part of the person's exclusions; anything else (a file cut short, changed or with more
// after it) is damaged and reads as nothing.
std::optional<KeptPuzzle> ReadRecoveryFile(std::string_view text);

}  // namespace marvik
