/*
 * Tests FindHint, which reads a Board and returns a Hint with a kind, an optional button, a
 * Japanese text, the effect the button would have, and the cells behind a problem. Table cases are
 * built from candidate or digit notation and run through ExpectHints, which also checks that
 * finding a hint leaves the board as it was. Other tests cover duplicates and contradictions with
 * their marked cells, a full board, and a filter that leaves a button out. A replay on real
 * puzzles compares each predicted effect with what PressButton then really does.
 */
#include "hints/Hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/PressReport.h"
#include "tests/hints/HintsFixtures.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

using namespace marvik::testing;

// One expected outcome of FindHint; the button is nullopt for hints that name no button.
struct HintCase {
    std::string name;
    Board board;
    HintKind kind;
    std::optional<Button> button;
    std::string text;
    std::string effect;  // filled, as "r0c5=3", or ruled out, as "-" entries; "" for none
};

// A press either fills cells or rules candidates out, so filled entries are shown when any cell
// was filled, and ruled-out entries otherwise.
std::string EffectEntries(const PressEffect& effect) {
    return effect.FilledCount() > 0 ? FilledEntries(effect) : RuledOutEntries(effect);
}

template <std::size_t N>
void ExpectHints(const HintCase (&cases)[N]) {
    for (const HintCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Board before = test.board;
        const Hint hint = FindHint(test.board);
        // Comparing with the copy taken before proves that FindHint did not alter the board.
        EXPECT_EQ(test.board, before);
        EXPECT_EQ(hint.kind, test.kind);
        EXPECT_EQ(hint.button, test.button);
        EXPECT_EQ(hint.text, test.text);
        // Technique effects are written compactly in the cases, as in "r0c123567-37", while
        // EffectEntries gives one entry per cell, so PerCell expands them first; fill effects are
        // already one entry per cell.
        EXPECT_EQ(EffectEntries(hint.effect),
                  test.kind == HintKind::Technique ? PerCell(test.effect) : test.effect);
    }
}

// The first button of the order that would change something, on states
// where one or two buttons apply.
TEST(FindHint, NamesTheFirstButtonThatWouldChangeSomething) {
    const HintCase cases[] = {
        {"naked single", BoardFromCandidates("r0c5=3"), HintKind::Fill, Button::FillSingles,
         "*: 1 つのマスを埋められます。", "r0c5=3"},
        {"box hidden single only", BoardFromCandidates("r012c012-7 r1c1+7"), HintKind::Fill,
         Button::FillBoxHiddenSingles, "口: 1 つのマスを埋められます。", "r1c1=7"},
        // "口" would fill (1,1), "*" fills (0,5) and comes first.
        {"both fills apply", BoardFromCandidates("r0c5=3 r012c012-7 r1c1+7"), HintKind::Fill,
         Button::FillSingles, "*: 1 つのマスを埋められます。", "r0c5=3"},
        {"a fill before a technique", BoardFromCandidates("r0c5=3 r0c0=48 r0c8=48"), HintKind::Fill,
         Button::FillSingles, "*: 1 つのマスを埋められます。", "r0c5=3"},
        {"box hidden pair", BoardFromCandidates("r012c012=3456789 r0c0=125 r1c1=1279"),
         HintKind::Technique, Button::BoxHiddenPairs, "口21: 3 つの候補を消せます。",
         "r0c0-5 r1c1-79"},
        // Also a row naked pair, but "口22" comes before "横21".
        {"box naked pair in a row", BoardFromCandidates("r0c0=37 r0c1=37"), HintKind::Technique,
         Button::BoxNakedPairs, "口22: 14 個の候補を消せます。", "r0c2-37 r12c012-37"},
        {"row naked pair", BoardFromCandidates("r0c0=37 r0c4=37 r0c8-3"), HintKind::Technique,
         Button::RowNakedPairs, "横21: 13 個の候補を消せます。", "r0c123567-37 r0c8-7"},
        {"cross-band X-wing", BoardFromCandidates("c1-5 c4-5 r26c14+5"), HintKind::Technique,
         Button::CrossBandXWings, "＃4: 6 つの候補を消せます。", "r26c678-5"},
        {"empty board", Board{}, HintKind::Nothing, std::nullopt, "使える手はありません。", ""},
    };
    ExpectHints(cases);
}

TEST(FindHint, ReportsADuplicateOrAContradictionInsteadOfHinting) {
    // Ruling 8 out of every cell of column index 3 leaves "4 列目" with no place for 8.
    Board unitWithoutEight = BoardFromCandidates("c3-8");
    Board doubleInRow = BoardFromDigits("5...5....  " + std::string(72, '.'));
    // The 5s at (0,0) and (1,1) share neither a row nor a column, so only the box holds the
    // duplicate.
    Board doubleInBox = BoardFromDigits("5........ .5....... " + std::string(63, '.'));
    // Row 0 holds 1 to 8, and column 8 a 9 further down: (0,8) has nothing left.
    Board noDigitLeft =
        BoardFromDigits("12345678. " + std::string(45, '.') + "........9" + std::string(18, '.'));
    const HintCase cases[] = {
        {"two 5s in a row", doubleInRow, HintKind::Duplicate, std::nullopt,
         "重複があります: 1 行目に 5 が 2 つあります。", ""},
        {"two 5s in a box", doubleInBox, HintKind::Duplicate, std::nullopt,
         "重複があります: 左上のボックスに 5 が 2 つあります。", ""},
        {"cell without candidates", BoardFromCandidates("r4c6=-"), HintKind::Contradiction,
         std::nullopt, "矛盾があります: 5 行 7 列のマスに入る数字がありません。", ""},
        {"cell emptied by the placed digits", noDigitLeft, HintKind::Contradiction, std::nullopt,
         "矛盾があります: 1 行 9 列のマスに入る数字がありません。", ""},
        {"digit without a place in a column", unitWithoutEight, HintKind::Contradiction,
         std::nullopt, "矛盾があります: 4 列目に 8 を置ける場所がありません。", ""},
    };
    ExpectHints(cases);

    // The cells concerned.
    const Hint duplicate = FindHint(doubleInRow);
    // Both 5s of row 0, at columns 0 and 4, are marked.
    EXPECT_EQ(duplicate.problemCells[0][0], 1);
    EXPECT_EQ(duplicate.problemCells[0][4], 1);
    int marked = 0;
    for (const auto& row : FindHint(unitWithoutEight).problemCells) {
        for (const std::uint8_t cell : row) {
            marked += cell;
        }
    }
    // The marks must add up to 9, one for each cell of the column with no place for 8.
    EXPECT_EQ(marked, 9);
    EXPECT_EQ(FindHint(noDigitLeft).problemCells[0][8], 1);
}

TEST(FindHint, FullBoardAndButtonsLeftOut) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    ASSERT_FALSE(puzzles.empty());
    // A solution grid has no empty cell, so the text reports a full board rather than no usable
    // move.
    const Hint full = FindHint(BoardFromDigits(puzzles[0].solution));
    EXPECT_EQ(full.kind, HintKind::Nothing);
    EXPECT_EQ(full.text, "すべてのマスが埋まっています。");

    // With "口21" left out (disabled), the box hidden pair gives no hint.
    const Board pair = BoardFromCandidates("r012c012=3456789 r0c0=125 r1c1=1279");
    // The predicate is asked about each button; returning false for BoxHiddenPairs leaves that
    // button out, and no other button applies to this board.
    const Hint without =
        FindHint(pair, [](Button button) { return button != Button::BoxHiddenPairs; });
    EXPECT_EQ(without.kind, HintKind::Nothing);
    EXPECT_EQ(without.text, "使える手はありません。");
}

// Following the hints through real puzzles: each hint's effect is exactly
// what pressing its button then does, no sound puzzle ever shows a duplicate
// or a contradiction, and when the hints run out, no fill or technique button
// changes anything.
TEST(FindHint, PredictsThePressOnRealPuzzlesUntilNothingApplies) {
    int solved = 0;
    for (const Puzzle& puzzle : ReadPuzzles()) {
        SCOPED_TRACE(puzzle.givens);
        Board board = PartlySolved(puzzle, 0);
        board.inputMode = answerEntry;
        Hint hint = FindHint(board);
        // The cap of 500 steps bounds the loop if hints never run out; the loop stops as soon as a
        // hint names no button.
        for (int step = 0; step < 500 && hint.button; ++step) {
            ASSERT_TRUE(hint.kind == HintKind::Fill || hint.kind == HintKind::Technique)
                << hint.text;
            PressReport view;
            const PressEffect effect = PressButton(board, *hint.button, view);
            // The hint must predict the press exactly, cell for cell.
            ASSERT_EQ(EffectEntries(effect), EffectEntries(hint.effect)) << hint.text;
            ASSERT_TRUE(effect.Changed()) << hint.text;
            hint = FindHint(board);
        }
        ASSERT_EQ(hint.kind, HintKind::Nothing) << hint.text;
        // Each button is pressed on a fresh copy, so that one press cannot change what the next
        // one sees.
        for (const Button button : fillAndTechniqueButtons) {
            Board copy = board;
            PressReport view;
            EXPECT_FALSE(PressButton(copy, button, view).Changed()) << button;
        }
        // Only puzzles that the hints carried all the way to a full board count; at least one
        // must.
        solved += hint.text == "すべてのマスが埋まっています。" ? 1 : 0;
    }
    EXPECT_GT(solved, 0);
}

}  // namespace
}  // namespace marvik
