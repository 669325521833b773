#include "solver_session/RecoveryFile.h"

#include "solver_session/BoardPuzzle.h"

namespace marvik {

using puzzle_files::ReadPuzzleFile;
using puzzle_files::WritePuzzleFile;

namespace {

constexpr std::string_view byPersonHeading = "excluded by person\r\n";
constexpr std::string_view snapshotByPersonHeading = "snapshot excluded by person\r\n";
// The heading's line and nine lines of cells.
constexpr int byPersonLines = 10;

// One puzzle file as WritePuzzleFile writes it, and nothing else.
std::optional<PuzzleData> ReadExactPuzzleFile(std::string_view text) {
    std::optional<PuzzleData> puzzle = ReadPuzzleFile(text);
    if (!puzzle || WritePuzzleFile(*puzzle) != text) {
        return std::nullopt;
    }
    return puzzle;
}

// Where the line of text that ends after `lines` more lines from `from`
// ends; npos when the text holds fewer.
std::size_t AfterLines(std::string_view text, std::size_t from, int lines) {
    for (int line = 0; line < lines && from != std::string_view::npos; ++line) {
        from = text.find("\r\n", from);
        from = from == std::string_view::npos ? from : from + 2;
    }
    return from;
}

std::string WriteExcludedByPerson(std::string_view heading, const MaskGrid& excluded) {
    std::string text(heading);
    for (const auto& row : excluded) {
        for (int c = 0; c < 9; ++c) {
            std::string digits;
            for (int d = 1; d <= 9; ++d) {
                if ((row[c] & digitBit[d - 1]) != 0) {
                    digits += static_cast<char>('0' + d);
                }
            }
            text += (digits.empty() ? "0" : digits) + (c < 8 ? "," : "\r\n");
        }
    }
    return text;
}

// The exclusions as WriteExcludedByPerson writes them under heading, and
// nothing else; none (no error) when the text holds something else.
std::optional<MaskGrid> ReadExcludedByPerson(std::string_view heading, std::string_view text) {
    if (!text.starts_with(heading)) {
        return std::nullopt;
    }
    MaskGrid excluded{};
    int cell = 0;
    for (const char ch : text.substr(heading.size())) {
        if (ch >= '1' && ch <= '9' && cell < 81) {
            auto& mask = excluded[cell / 9][cell % 9];
            mask = static_cast<std::int16_t>(mask | digitBit[ch - '1']);
        } else if (ch == ',' || ch == '\n') {
            ++cell;
        }
    }
    if (excluded == MaskGrid{} || WriteExcludedByPerson(heading, excluded) != text) {
        return std::nullopt;
    }
    return excluded;
}

}  // namespace

KeptPuzzle KeptPuzzleOf(const Board& board) {
    return {TakePuzzle(board), SnapshotOf(board), board.excludedByPerson,
            board.snapshotExcludedByPerson};
}

std::string WriteRecoveryFile(const KeptPuzzle& kept) {
    std::string text = WritePuzzleFile(kept.puzzle) + WritePuzzleFile(kept.snapshot);
    if (kept.excludedByPerson != MaskGrid{}) {
        text += WriteExcludedByPerson(byPersonHeading, kept.excludedByPerson);
    }
    if (kept.snapshotExcludedByPerson != MaskGrid{}) {
        text += WriteExcludedByPerson(snapshotByPersonHeading, kept.snapshotExcludedByPerson);
    }
    return text;
}

std::optional<KeptPuzzle> ReadRecoveryFile(std::string_view text) {
    // Each puzzle's part ends with its 82nd line.
    const std::size_t puzzleEnd = AfterLines(text, 0, 82);
    const std::size_t snapshotEnd = AfterLines(text, puzzleEnd, 82);
    if (snapshotEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const auto puzzle = ReadExactPuzzleFile(text.substr(0, puzzleEnd));
    const auto snapshot = ReadExactPuzzleFile(text.substr(puzzleEnd, snapshotEnd - puzzleEnd));
    if (!puzzle || !snapshot) {
        return std::nullopt;
    }
    KeptPuzzle kept{*puzzle, *snapshot};
    // The two parts of the person's exclusions follow in order, each only
    // when it holds some.
    std::size_t from = snapshotEnd;
    for (const auto& [heading, excluded] :
         {std::pair{byPersonHeading, &kept.excludedByPerson},
          std::pair{snapshotByPersonHeading, &kept.snapshotExcludedByPerson}}) {
        if (from == text.size() || !text.substr(from).starts_with(heading)) {
            continue;
        }
        const std::size_t end = AfterLines(text, from, byPersonLines);
        const auto read = ReadExcludedByPerson(
            heading, text.substr(from, end == std::string_view::npos ? end : end - from));
        if (!read) {
            return std::nullopt;
        }
        *excluded = *read;
        from = end;
    }
    if (from != text.size()) {
        return std::nullopt;
    }
    return kept;
}

}  // namespace marvik
