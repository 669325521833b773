// The table of strategies, the search for the simplest step, applying a
// step to a board, and the texts: ids, names and scores, the order of the
// search and its options, the filling of the text patterns.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "strategies/StepBuilding.h"
#include "strategies/Strategy.h"
#include "strategies/StrategyTexts.h"
#include "tests/strategies/StrategyFixtures.h"
#include "tests/support/BoardFixture.h"

namespace marvik {
namespace {

using strategies::Strategies;

TEST(StrategyTable, IdsNamesAndScores) {
    std::set<std::string> ids;
    int lastScore = 0;
    for (const auto& strategy : Strategies()) {
        const std::string id(strategy.id);
        EXPECT_TRUE(ids.insert(id).second) << id;
        for (const char ch : id) {
            EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-') << id;
        }
        EXPECT_FALSE(strategy.name.empty()) << id;
        EXPECT_GE(strategy.score, lastScore) << id;
        lastScore = strategy.score;
        EXPECT_EQ(strategies::StrategyById(id), &strategy);
    }
    EXPECT_EQ(strategies::StrategyById("no-such-strategy"), nullptr);
    // Every family asked for is in the table.
    for (const char* id : {"hidden-single",
                           "naked-single",
                           "pointing",
                           "claiming",
                           "naked-pair",
                           "hidden-pair",
                           "naked-triple",
                           "hidden-triple",
                           "naked-quad",
                           "hidden-quad",
                           "x-wing",
                           "swordfish",
                           "jellyfish",
                           "finned-x-wing",
                           "sashimi-x-wing",
                           "finned-swordfish",
                           "sashimi-swordfish",
                           "finned-jellyfish",
                           "sashimi-jellyfish",
                           "skyscraper",
                           "two-string-kite",
                           "empty-rectangle",
                           "turbot-fish",
                           "colour-trap",
                           "colour-wrap",
                           "multi-colouring",
                           "xy-wing",
                           "xyz-wing",
                           "w-wing",
                           "wxyz-wing",
                           "unique-rectangle-1",
                           "unique-rectangle-2",
                           "unique-rectangle-3",
                           "unique-rectangle-4",
                           "hidden-unique-rectangle",
                           "bug-plus-one",
                           "x-chain",
                           "xy-chain",
                           "aic",
                           "als-xz",
                           "als-xy-wing",
                           "contradiction-net",
                           "cell-forcing",
                           "unit-forcing",
                           "digit-forcing",
                           "nested-contradiction-net"}) {
        EXPECT_NE(strategies::StrategyById(id), nullptr) << id;
    }
    // Only the uniqueness strategies rest on one solution.
    for (const auto& strategy : Strategies()) {
        const std::string id(strategy.id);
        const bool uniqueness =
            id.find("unique-rectangle") != std::string::npos || id == "bug-plus-one";
        EXPECT_EQ(strategy.NeedsUniqueSolution(), uniqueness) << id;
    }
}

TEST(StrategyTable, SimplestStepWithItsRow) {
    // Only the naked pair (30) applies here. (That the step found is always
    // the lowest score that fires is checked on every state of the
    // differential test.)
    const auto grid =
        strategies::GridFromBoard(testing::FixtureBoard("r2c3=49 r2c7=49 r2c124689-49 r2c5-9"));
    strategies::StrategyOptions options;
    options.maxScore = 60;
    const auto step = strategies::FindSimplestStep(grid, options);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->id, "naked-pair");
    EXPECT_EQ(step->name, "裸のペア");
    EXPECT_EQ(step->score, 30);
    options.maxScore = 29;
    EXPECT_FALSE(strategies::FindSimplestStep(grid, options).has_value());
}

TEST(StrategyTable, UniquenessOnlyWhenShown) {
    // 2 and 7 only in the rectangle's cells of row 1, column 1 and box 1, so
    // that no pair or wing applies; a unique rectangle of type 1 does.
    const auto grid = strategies::GridFromBoard(
        testing::FixtureBoard("r3456789c1-27 b1-27 r1-27 r12c14=27 r2c4=278"));
    strategies::StrategyOptions options;
    options.maxScore = 60;
    EXPECT_FALSE(strategies::FindSimplestStep(grid, options).has_value());
    options.uniqueSolutionShown = true;
    const auto step = strategies::FindSimplestStep(grid, options);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->id, "unique-rectangle-1");
    EXPECT_EQ(testing::ConclusionLine(*step), "r2c4-2 r2c4-7");
}

TEST(StrategyTable, NothingOnAFullOrContradictoryGrid) {
    const std::string solution =
        "587691234129534678643872591874953162296148753315267849431725986768419325952386417";
    EXPECT_FALSE(
        strategies::FindNextStrategyStep(testing::BoardFromDigits(solution, true)).has_value());
    // An empty cell without a candidate.
    EXPECT_FALSE(strategies::FindNextStrategyStep(testing::FixtureBoard("r5c5=")).has_value());
    // Row 1 without a place for 9.
    EXPECT_FALSE(strategies::FindNextStrategyStep(testing::FixtureBoard("r1-9")).has_value());
    // 5 twice in row 1.
    EXPECT_FALSE(
        strategies::FindNextStrategyStep(testing::FixtureBoard("r1c1:5 r1c9:5")).has_value());
}

TEST(StrategyTable, ApplyStepAsAPerson) {
    Board board = testing::FixtureBoard("r1c1:5 r4c6=7");
    board.excluded[2][8][8] = 1;  // 3 out of r9c9, not by the person
    board.RebuildMasks();
    strategies::StrategyStep step;
    step.ruledOut = {{0, 1, 6}, {8, 8, 3}, {0, 2, 5}};  // 5 at r1c3 is gone already
    step.placed = {{3, 5, 7}};
    strategies::ApplyStep(board, step);
    EXPECT_EQ(testing::Candidates(board, 0, 1), "1234789");
    EXPECT_EQ(board.excludedByPerson[0][1], digitBit[5]);
    EXPECT_EQ(board.excludedByPerson[8][8], 0) << "ruled out before, not by the person";
    EXPECT_EQ(board.excludedByPerson[0][2], 0);
    EXPECT_EQ(board.cellDigit[3][5], 7);
    EXPECT_EQ(board.cellFilled[3][5], 1);
    EXPECT_EQ(board.cellGiven[3][5], 0);
    // The placed digit's peers lose it at the refresh.
    EXPECT_EQ(testing::Candidates(board, 3, 0).find('7'), std::string::npos);
    EXPECT_EQ(board.excludedMask[3][5], allRuledOut);
}

TEST(StrategyTexts, PatternsAreFilledByNumber) {
    using strategies::FormatText;
    EXPECT_EQ(FormatText("{2} と {1}", {"a", "b"}), "b と a");
    EXPECT_EQ(FormatText("{1}{1}", {"x"}), "xx");
    const std::vector<std::string> many{"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten", "11"};
    EXPECT_EQ(FormatText("{10}-{11}-{1}", std::span<const std::string>(many)), "ten-11-1");
    // A number without an argument is left empty; what is no placeholder stays.
    EXPECT_EQ(FormatText("[{3}]", {"a"}), "[]");
    EXPECT_EQ(FormatText("{0} {x} {", {"a"}), "{0} {x} {");
    EXPECT_EQ(strategies::CellName(0), "r1c1");
    EXPECT_EQ(strategies::CellName(80), "r9c9");
    EXPECT_EQ(strategies::UnitName(4), "5 行目");
    EXPECT_EQ(strategies::UnitName(9 + 2), "3 列目");
    EXPECT_EQ(strategies::UnitName(18 + 8), "ボックス 9");
    EXPECT_EQ(strategies::DigitsText(0b100001010), "2、4、9");
}

TEST(StrategyTexts, ConclusionsGroupCellsLosingTheSameDigits) {
    strategies::StrategyStep step;
    step.ruledOut = {{0, 0, 4}, {0, 0, 9}, {1, 4, 4}, {2, 2, 4}, {2, 2, 9}};
    step.placed = {{8, 8, 1}};
    EXPECT_EQ(strategies::ConclusionText(step),
              "r9c9 に 1 を入れる、r1c1、r3c3 から 4、9 を除外、r2c5 から 4 を除外");
}

TEST(StrategyTexts, ExampleSentence) {
    const auto step = strategies::FindStep(
        *strategies::StrategyById("naked-pair"),
        strategies::GridFromBoard(testing::FixtureBoard("r2c3=49 r2c7=49 r2c124689-49 r2c5-9")));
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->text, "r2c3 と r2c7 の 4 と 9 のペアで r2c5 から 4 を除外");
}

}  // namespace
}  // namespace marvik
