#include "solving/PressEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "singles/Singles.h"
#include "techniques/TechniqueFrame.h"
#include "tests/hints/HintsFixtures.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/Puzzles.h"
#include "tests/support/ReportedCalls.h"

namespace marvik {
namespace {

using namespace marvik::testing;

TEST(RemainingCandidates, RefreshedDigitsWithEveryTechniqueExclusionAndNoneInFilledCells) {
    const Board board = UnrefreshedBoard();
    const Board before = board;
    const DigitSets sets = RemainingCandidates(board);
    EXPECT_EQ(board, before);

    const struct {
        int r, c;
        std::string digits;
    } cells[] = {
        {0, 0, "3456789"},    // the technique exclusions stay
        {8, 8, "36"},         //
        {4, 4, ""},           // the filled cell
        {4, 0, "12346789"},   // row peer of the 5
        {0, 4, "12346789"},   // column peer
        {3, 5, "12346789"},   // box peer
        {3, 0, "123456789"},  // no peer
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(Digits(sets[cell.r][cell.c]), cell.digits) << CellPlace(cell.r, cell.c);
    }
}

// The candidate view reads a copy: whether it was asked for or not, the next
// press starts from the same board and does the same.
TEST(RemainingCandidates, LeavesTheNextPressAsItWouldBeWithoutIt) {
    for (const Button button :
         {Button::MarkNakedSingles, Button::FillSingles, Button::Pointing, Button::BoxHiddenPairs,
          Button::RowNakedPairs, Button::TarselWings}) {
        SCOPED_TRACE(button);
        Board plain = UnrefreshedBoard();
        Board viewed = UnrefreshedBoard();
        RemainingCandidates(viewed);
        PressReport plainView;
        PressReport viewedView;
        const PressEffect plainEffect = PressButton(plain, button, plainView);
        const PressEffect viewedEffect = PressButton(viewed, button, viewedView);
        EXPECT_EQ(viewed, plain);
        EXPECT_EQ(Calls(viewedView), Calls(plainView));
        EXPECT_EQ(RuledOutEntries(viewedEffect), RuledOutEntries(plainEffect));
    }
}

struct EffectCase {
    std::string name;
    Button button;
    std::string state;   // candidates as entries
    std::string placed;  // digits placed on top, row-major, not yet refreshed
    std::string ruledOut;
    std::string filled;
};

// What the press ruled out excludes what its opening refresh ruled out: the
// placed digits take some of the pattern's eliminations first.
TEST(PressButton, ReportsWhatTheSearchesRuledOutAndWhatTheFillsFilled) {
    const std::string nothing(81, '.');
    auto digitAt = [&](int d, int r, int c) {
        std::string digits = nothing;
        digits[9 * r + c] = static_cast<char>('0' + d);
        return digits;
    };
    const EffectCase cases[] = {
        {"row naked pair, 4 placed in column 0", Button::RowNakedPairs, "r0c26=48",
         digitAt(4, 5, 0), "r0c0-8 r0c134578-48", ""},
        {"box hidden pair, 9 placed in row 1", Button::BoxHiddenPairs,
         "r012c012=3456789 r0c0=125 r1c1=1279", digitAt(9, 1, 5), "r0c0-5 r1c1-7", ""},
        {"cross-band X-wing", Button::CrossBandXWings, "c1-5 c4-5 r26c14+5", nothing, "r26c678-5",
         ""},
        {"technique that finds nothing", Button::TarselWings, "r0c26=48", nothing, "", ""},
        {"naked and row hidden single", Button::FillSingles, "r0c5=3 r4-7 r4c6+7", nothing, "",
         "r0c5=3 r4c6=7"},
        // The fill at (1,1) leaves 7 only at (0,4) in the top-middle box,
        // which the next pass fills.
        {"chain of box hidden singles", Button::FillBoxHiddenSingles,
         "r012c012-7 r1c1+7 r012c345-7 r01c4+7", nothing, "", "r0c4=7 r1c1=7"},
        {"mark", Button::MarkNakedSingles, "r0c5=3", nothing, "", ""},
    };
    for (const EffectCase& test : cases) {
        SCOPED_TRACE(test.name);
        Board board = BoardFromCandidates(test.state);
        const Board digits = BoardFromDigits(test.placed);
        board.cellDigit = digits.cellDigit;
        board.cellFilled = digits.cellFilled;
        PressReport view;
        const PressEffect effect = PressButton(board, test.button, view);
        EXPECT_EQ(effect.button, test.button);
        EXPECT_EQ(RuledOutEntries(effect), PerCell(test.ruledOut));
        EXPECT_EQ(FilledEntries(effect), test.filled);
        EXPECT_EQ(effect.Changed(), !test.ruledOut.empty() || !test.filled.empty());
    }
}

// What each tool button runs, called directly.
void PressDirectly(Board& board, PressReport& view, Button button) {
    switch (button) {
        case Button::MarkBoxHiddenSingles:
            return PressMarkBoxHiddenSingles(board, view);
        case Button::MarkNakedSingles:
            return PressMarkNakedSingles(board, view);
        case Button::MarkRowHiddenSingles:
            return PressMarkRowHiddenSingles(board, view);
        case Button::MarkColumnHiddenSingles:
            return PressMarkColumnHiddenSingles(board, view);
        case Button::FillBoxHiddenSingles:
            return PressFillBoxHiddenSingles(board, view);
        case Button::FillSingles:
            return PressFillSingles(board, view);
        default:
            PressTechniqueButton(board, view, button);
    }
}

// On real puzzles, part-way through: every tool button pressed through
// PressButton does to the board and the view exactly what its handler does,
// and reports exactly the cube change beyond a refresh, or the cells filled.
TEST(PressButton, DoesWhatTheHandlerDoesAndReportsExactlyItsChange) {
    int fills = 0;
    int eliminations = 0;
    for (const Puzzle& puzzle : ReadPuzzles()) {
        SCOPED_TRACE(puzzle.givens);
        Board board = PartlySolved(puzzle, 0);
        // The marks, the techniques, then the fills, twice over.
        std::vector<Button> order;
        for (int pass = 0; pass < 2; ++pass) {
            order.insert(order.end(),
                         {Button::MarkBoxHiddenSingles, Button::MarkNakedSingles,
                          Button::MarkRowHiddenSingles, Button::MarkColumnHiddenSingles});
            for (const TechniqueButton& entry : techniqueButtons) {
                order.push_back(entry.button);
            }
            order.insert(order.end(), {Button::FillBoxHiddenSingles, Button::FillSingles});
        }
        for (const Button button : order) {
            SCOPED_TRACE(button);
            Board direct = board;
            PressReport directView;
            PressDirectly(direct, directView, button);
            Board refreshed = board;
            refreshed.RefreshCandidates();

            PressReport view;
            const PressEffect effect = PressButton(board, button, view);
            ASSERT_EQ(board, direct);
            EXPECT_EQ(Calls(view), Calls(directView));

            EXPECT_EQ(RuledOutEntries(effect), IsMarkButton(button) || IsFillButton(button)
                                                   ? ""
                                                   : CandidateChanges(refreshed, board));
            ByteGrid filled{};
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    if (refreshed.cellDigit[r][c] != board.cellDigit[r][c]) {
                        filled[r][c] = board.cellDigit[r][c];
                    }
                }
            }
            EXPECT_EQ(effect.filled, filled);
            fills += effect.FilledCount() > 0 ? 1 : 0;
            eliminations += effect.RuledOutCount() > 0 ? 1 : 0;
        }
    }
    // The puzzles give both kinds of press something to do.
    EXPECT_GT(fills, 0);
    EXPECT_GT(eliminations, 0);
}

}  // namespace
}  // namespace marvik
