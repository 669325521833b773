#include "solver_session/RecoveryFile.h"

#include "solver_session/BoardPuzzle.h"

namespace marvik {

using puzzle_files::ReadPuzzleFile;
using puzzle_files::WritePuzzleFile;

namespace {

// One puzzle file as WritePuzzleFile writes it, and nothing else.
std::optional<PuzzleData> ReadExactPuzzleFile(std::string_view text) {
    std::optional<PuzzleData> puzzle = ReadPuzzleFile(text);
    if (!puzzle || WritePuzzleFile(*puzzle) != text) {
        return std::nullopt;
    }
    return puzzle;
}

}  // namespace

KeptPuzzle KeptPuzzleOf(const Board& board) {
    return {TakePuzzle(board), SnapshotOf(board)};
}

std::string WriteRecoveryFile(const KeptPuzzle& kept) {
    return WritePuzzleFile(kept.puzzle) + WritePuzzleFile(kept.snapshot);
}

std::optional<KeptPuzzle> ReadRecoveryFile(std::string_view text) {
    // The puzzle's part ends with its 82nd line.
    std::size_t end = 0;
    for (int line = 0; line < 82; ++line) {
        end = text.find("\r\n", end);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        end += 2;
    }
    const auto puzzle = ReadExactPuzzleFile(text.substr(0, end));
    const auto snapshot = ReadExactPuzzleFile(text.substr(end));
    if (!puzzle || !snapshot) {
        return std::nullopt;
    }
    return KeptPuzzle{*puzzle, *snapshot};
}

}  // namespace marvik
