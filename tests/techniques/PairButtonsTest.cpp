// The pair and Tarsel buttons through the technique frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "techniques/TechniqueCommand.h"
#include "tests/support/RecordingView.h"
#include "tests/techniques/UnitFixture.h"

namespace marvik {
namespace {

using testing::BoardWithCells;
using testing::CellTokens;
using testing::Eliminations;
using testing::everyLine;
using testing::RecordingView;
using testing::Transposed;

struct ButtonCase {
    int command;
    std::vector<CellTokens> changing;
    std::vector<std::string> eliminations;
    // The button's pattern is there, but nothing is left to rule out.
    std::vector<CellTokens> unchanging;
};

const std::vector<CellTokens> rowNakedPair = {{0, 2, "48"}, {0, 6, "48"}};
const std::vector<CellTokens> rowNakedPairDone = {
    {0, everyLine, "123569"}, {0, 0, "-"}, {0, 2, "48"}, {0, 6, "48"}};
const std::vector<CellTokens> rowHiddenPair = {
    {4, everyLine, "1345789"}, {4, 1, "2369"}, {4, 7, "2369"}};
const std::vector<CellTokens> rowHiddenPairDone = {
    {4, everyLine, "1345789"}, {4, 1, "26"}, {4, 7, "26"}};

std::vector<std::string> PressedAndChanged(int command) {
    std::vector<std::string> calls = {"wait on", "wait off", "message 変化あり / 複合技"};
    for (const int button : fillAndTechniqueButtons) {
        calls.push_back("enable " + std::to_string(button));
    }
    calls.push_back("disable " + std::to_string(command));
    return calls;
}

TEST(PairButtons, PressWithAndWithoutChange) {
    const std::vector<ButtonCase> cases = {
        {13,
         {{0, everyLine, "3456789"},
          {1, everyLine, "3456789"},
          {2, everyLine, "3456789"},
          {0, 0, "125"},
          {1, 1, "1279"}},
         {"0,0 -5", "1,1 -79"},
         {{0, everyLine, "3456789"},
          {1, everyLine, "3456789"},
          {2, everyLine, "3456789"},
          {0, 0, "12"},
          {1, 1, "12"}}},
        {14,
         rowNakedPair,
         {"0,0 -48", "0,1 -48", "0,3 -48", "0,4 -48", "0,5 -48", "0,7 -48", "0,8 -48"},
         rowNakedPairDone},
        {15,
         Transposed(rowNakedPair),
         {"0,0 -48", "1,0 -48", "3,0 -48", "4,0 -48", "5,0 -48", "7,0 -48", "8,0 -48"},
         Transposed(rowNakedPairDone)},
        {16,
         {{0, 0, "37"}, {2, 1, "37"}},
         {"0,1 -37", "0,2 -37", "1,0 -37", "1,1 -37", "1,2 -37", "2,0 -37", "2,2 -37"},
         {{0, everyLine, "1245689"},
          {1, everyLine, "1245689"},
          {2, everyLine, "1245689"},
          {0, 0, "37"},
          {2, 1, "37"}}},
        {17, rowHiddenPair, {"4,1 -39", "4,7 -39"}, rowHiddenPairDone},
        {18, Transposed(rowHiddenPair), {"1,4 -39", "7,4 -39"}, Transposed(rowHiddenPairDone)},
        {29,
         {{6, everyLine, "12456789"},
          {6, 1, "."},
          {6, 5, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {0, 5, "38"}},
         {"0,5 -3", "1,1 -3"},
         // The conjugate row lies inside the box's band.
         {{2, everyLine, "12456789"},
          {2, 1, "."},
          {2, 5, "."},
          {0, 0, "38"},
          {1, 1, "38"},
          {0, 5, "38"}}},
    };
    for (const ButtonCase& test : cases) {
        const std::string command = std::to_string(test.command);
        {
            const Board before = BoardWithCells(test.changing);
            Board board = before;
            RecordingView view;
            TechniqueCommand(board, view, test.command);
            EXPECT_EQ(Eliminations(before, board), test.eliminations) << command;
            EXPECT_EQ(view.calls, PressedAndChanged(test.command)) << command;
        }
        {
            const Board before = BoardWithCells(test.unchanging);
            Board board = before;
            RecordingView view;
            TechniqueCommand(board, view, test.command);
            EXPECT_EQ(Eliminations(before, board), std::vector<std::string>{}) << command;
            EXPECT_EQ(view.calls,
                      (std::vector<std::string>{"wait on", "wait off", "disable " + command}))
                << command;
        }
    }
}

// A naked pair that the first press makes in the cube is seen only by the
// next press, after the frame has rebuilt the masks.
TEST(PairButtons, NakedPairMadeDuringAPressIsFoundByTheNext) {
    struct TwoPresses {
        int command;
        std::vector<CellTokens> cells;
        std::vector<std::string> firstPress;
        std::vector<std::string> secondPress;
    };
    const std::vector<TwoPresses> cases = {
        {14,
         {{0, 0, "19"}, {0, 1, "19"}, {0, 2, "489"}, {0, 3, "489"}, {0, 4, "45"}},
         {"0,2 -9", "0,3 -9", "0,5 -19", "0,6 -19", "0,7 -19", "0,8 -19"},
         {"0,4 -4", "0,5 -48", "0,6 -48", "0,7 -48", "0,8 -48"}},
        {16,
         {{0, 0, "19"}, {0, 1, "19"}, {1, 0, "489"}, {1, 1, "489"}, {2, 0, "45"}},
         {"0,2 -19", "1,0 -9", "1,1 -9", "1,2 -19", "2,1 -19", "2,2 -19"},
         {"0,2 -48", "1,2 -48", "2,0 -4", "2,1 -48", "2,2 -48"}},
    };
    for (const TwoPresses& test : cases) {
        Board board = BoardWithCells(test.cells);
        RecordingView view;
        const Board start = board;
        TechniqueCommand(board, view, test.command);
        EXPECT_EQ(Eliminations(start, board), test.firstPress) << test.command;
        const Board afterFirst = board;
        TechniqueCommand(board, view, test.command);
        EXPECT_EQ(Eliminations(afterFirst, board), test.secondPress) << test.command;
        EXPECT_EQ(view.Calls("message").size(), 2u) << test.command;
    }
}

}  // namespace
}  // namespace marvik
