// The recovery file's text: the board's puzzle file, then its snapshot's.
#include "solver_session/RecoveryFile.h"

#include <gtest/gtest.h>

#include "solver_session/BoardPuzzle.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

using puzzle_files::WritePuzzleFile;

// Givens and answers of a real puzzle, and a snapshot of the same puzzle
// with fewer answers in problem entry.
KeptPuzzle SampleKept() {
    const Puzzle puzzle = ReadPuzzles().at(0);
    Board board = PartlySolved(puzzle, 3);
    Board earlier = PartlySolved(puzzle, 7);
    earlier.inputMode = problemEntry;
    KeepSnapshot(board, TakePuzzle(earlier));
    return KeptPuzzleOf(board);
}

TEST(RecoveryFile, IsThePuzzleFileThenTheSnapshotsAndReadsBack) {
    const KeptPuzzle kept = SampleKept();
    ASSERT_NE(kept.puzzle, kept.snapshot);
    const std::string text = WriteRecoveryFile(kept);
    EXPECT_EQ(text, WritePuzzleFile(kept.puzzle) + WritePuzzleFile(kept.snapshot));
    EXPECT_EQ(ReadRecoveryFile(text), kept);
    EXPECT_EQ(ReadRecoveryFile(WriteRecoveryFile(KeptPuzzle{})), KeptPuzzle{});
}

// Anything but the exact text is damaged: a write cut short, a changed byte,
// text after the end, other line ends.
TEST(RecoveryFile, DamagedTextReadsAsNothing) {
    const std::string text = WriteRecoveryFile(SampleKept());
    const std::string puzzlePart = WritePuzzleFile(SampleKept().puzzle);
    std::string lineFeeds;
    for (const char c : text) {
        if (c != '\r') {
            lineFeeds += c;
        }
    }
    std::string badDigit = text;
    badDigit[puzzlePart.size() + 3] = 'x';
    std::string blank = text;
    blank.insert(5, " ");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"the puzzle alone", puzzlePart},
        {"cut in the snapshot", text.substr(0, text.size() - 10)},
        {"cut in the last line end", text.substr(0, text.size() - 1)},
        {"more after the end", text + "0\r\n"},
        {"line feeds alone", lineFeeds},
        {"a letter for a digit", badDigit},
        {"a blank in an item", blank},
        {"twice the puzzle and a snapshot", puzzlePart + text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRecoveryFile(c.text), std::nullopt);
    }
}

}  // namespace
}  // namespace marvik::testing
