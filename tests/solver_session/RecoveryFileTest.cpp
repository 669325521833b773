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
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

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

// The person's exclusions follow the two puzzles, only when there are any:
// a file of earlier versions reads as before, and anything but the exact
// text of the exclusions is damaged.
TEST(RecoveryFile, ThePersonsExclusionsFollowWhenThereAreAny) {
    KeptPuzzle kept = SampleKept();
    const std::string withoutThem = WriteRecoveryFile(kept);
    kept.excludedByPerson[0][1] = static_cast<std::int16_t>(digitBit[1] | digitBit[8]);
    kept.excludedByPerson[8][8] = digitBit[0];
    const std::string text = WriteRecoveryFile(kept);
    const std::string zeros = "0,0,0,0,0,0,0,0,0\r\n";
    std::string block = "excluded by person\r\n0,29,0,0,0,0,0,0,0\r\n";
    for (int row = 1; row < 8; ++row) {
        block += zeros;
    }
    block += "0,0,0,0,0,0,0,0,1\r\n";
    EXPECT_EQ(text, withoutThem + block);
    EXPECT_EQ(ReadRecoveryFile(text), kept);
    kept.excludedByPerson = {};
    EXPECT_EQ(ReadRecoveryFile(withoutThem), kept);

    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"the heading alone", withoutThem + "excluded by person\r\n"},
        {"a row short", text.substr(0, text.size() - zeros.size())},
        {"digits out of order", withoutThem + Replace(block, "0,29,", "0,92,")},
        {"a digit twice", withoutThem + Replace(block, "0,29,", "0,229,")},
        {"nothing excluded",
         withoutThem + Replace(Replace(block, "0,29,", "0,0,"), "0,0,1\r\n", "0,0,0\r\n")},
        {"more after them", text + "0\r\n"},
        {"another heading", withoutThem + Replace(block, "excluded", "excludes")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRecoveryFile(c.text), std::nullopt);
    }
}

}  // namespace
}  // namespace marvik::testing
