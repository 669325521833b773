/*
 * Checks the board model. A placed digit is ruled out of its row, column and box in the cube
 * excluded[digit−1][row][column]. Per-cell masks, with bit d−1 set when digit d is ruled out and
 * 511 for all nine, are rebuilt only at a refresh, while CountExclusions reads the cube itself.
 * The file also checks what the two clears drop and keep, and the fixed tables of buttons, sprites
 * and cell origins.
 */
#include "board/Board.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "board/Candidates.h"
#include "board/PressReport.h"
#include "hints/BoardPicture.h"
#include "tests/support/BoardFixture.h"

namespace marvik {
namespace {

using testing::BoardFromDigits;
using testing::Candidates;
using testing::SetCandidates;

// Sets only the digit and its filled flag; the cube and masks stay empty until RefreshCandidates
// or PropagatePlacements runs.
Board WithDigit(int r, int c, int d) {
    Board board;
    board.cellDigit[r][c] = static_cast<std::uint8_t>(d);
    board.cellFilled[r][c] = 1;
    return board;
}

TEST(Board, StartsAllZero) {
    const Board board;
    EXPECT_EQ(board.inputMode, 0);
    EXPECT_EQ(board.selectedDigit, 0);
    EXPECT_EQ(board.snapshotInputMode, 0);
    EXPECT_EQ(board.CountExclusions(), 0);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(board.cellDigit[r][c] + board.cellFilled[r][c] + board.cellGiven[r][c] +
                          board.excludedMask[r][c] + board.snapshotDigit[r][c],
                      0);
        }
    }
}

// The widths of the model's tables.
static_assert(sizeof(Board::excludedMask[0][0]) == 2);
static_assert(sizeof(Board::excluded[0][0][0]) == 1);
// The two-byte result has room for all 9 × 81 = 729 entries of the cube.
static_assert(sizeof(std::declval<Board>().CountExclusions()) == 2);
static_assert(sizeof(Board::currentRow) == 4);
static_assert(sizeof(Board::inputMode) == 1);

TEST(RefreshCandidates, EmptyBoardRulesNothingOut) {
    Board board;
    board.RefreshCandidates();
    EXPECT_EQ(board.CountExclusions(), 0);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(board.excludedMask[r][c], 0);
        }
    }
}

// Mask 16 is bit 4, digit 5. The count 29 is the nine digits of the filled cell plus 20 peers:
// eight more in the row, eight in the column and four box cells that share neither.
TEST(RefreshCandidates, CentreFiveRulesItselfOutOfItsTwentyPeers) {
    Board board = WithDigit(4, 4, 5);
    board.RefreshCandidates();
    EXPECT_EQ(board.CountExclusions(), 29);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const bool peer = r == 4 || c == 4 || (r / 3 == 1 && c / 3 == 1);
            const int expected = (r == 4 && c == 4) ? 511 : peer ? 16 : 0;
            EXPECT_EQ(board.excludedMask[r][c], expected) << r << "," << c;
        }
    }
    // The box's corners are peers through the box alone.
    for (const auto& [r, c] : {std::pair{3, 3}, {3, 5}, {5, 3}, {5, 5}}) {
        EXPECT_EQ(board.excludedMask[r][c], 16);
    }
}

// isCandidate takes digit, row, column. The cells (1,1) to (2,2) are reached only through the box,
// and (0,8) and (8,0) only at the far ends of the row and column. (3,3) shares no unit with (0,0),
// and digit 6 stays open in the box.
TEST(RefreshCandidates, CornerDigitReachesTheDiagonalBoxCells) {
    Board board = WithDigit(0, 0, 7);
    board.PropagatePlacements();
    for (const auto& [r, c] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {0, 8}, {8, 0}}) {
        EXPECT_FALSE(isCandidate(board, 7, r, c)) << r << "," << c;
    }
    EXPECT_TRUE(isCandidate(board, 7, 3, 3));
    EXPECT_TRUE(isCandidate(board, 6, 1, 1));
}

// Index 2 is digit 3. Cell (8,8) is no peer of (4,4), so this exclusion adds one to the 29, and a
// second refresh changes no entry.
TEST(RefreshCandidates, OnlyAddsExclusionsAndIsIdempotent) {
    Board board = WithDigit(4, 4, 5);
    board.excluded[2][8][8] = 1;  // a technique's exclusion elsewhere
    board.RefreshCandidates();
    const auto once = board.excluded;
    board.RefreshCandidates();
    EXPECT_EQ(board.excluded, once);
    EXPECT_EQ(board.excluded[2][8][8], 1);
    EXPECT_EQ(board.CountExclusions(), 30);
}

// A set digit rules out its whole cell and its peers even without the flag: mask 4 is bit 2, digit
// 3, in row 0. A flag alone over digit 0 rules out nothing.
TEST(RefreshCandidates, KeysOnTheDigitNotOnTheFilledFlag) {
    Board board;
    board.cellDigit[0][0] = 3;   // digit without the filled flag, as a file may hold
    board.cellFilled[8][8] = 1;  // flag without a digit
    board.RefreshCandidates();
    EXPECT_EQ(board.excludedMask[0][0], 511);
    EXPECT_EQ(board.excludedMask[0][5], 4);
    EXPECT_EQ(board.excludedMask[8][8], 0);
}

// Two 4s in one row raise no error. Each of the two cells gets 511, column 0 gets 8 (digit 4) down
// to row 5, and (1,5), outside both cells' units, stays 0.
TEST(RefreshCandidates, DuplicateDigitsOnlyAddExclusions) {
    Board board = BoardFromDigits(
        "44......."
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        ".........");
    board.RefreshCandidates();
    EXPECT_EQ(board.excludedMask[0][0], 511);
    EXPECT_EQ(board.excludedMask[0][1], 511);
    EXPECT_EQ(board.excludedMask[5][0], 8);
    EXPECT_EQ(board.excludedMask[1][5], 0);
}

// Writing into the cube leaves the mask alone until the next refresh, but the count sees the entry
// at once. Index 8 is digit 9, so the mask becomes bit 8, 256.
TEST(RebuildMasks, MaskOfTheLastRefreshLagsTheCube) {
    Board board;
    board.RefreshCandidates();
    board.excluded[8][0][0] = 1;
    EXPECT_EQ(board.excludedMask[0][0], 0);
    EXPECT_EQ(board.CountExclusions(), 1);
    board.RefreshCandidates();
    EXPECT_EQ(board.excludedMask[0][0], 256);
}

// Tokens are space-separated cells in reading order. A cell holding only 9 has digits 1 to 8 ruled
// out, 511 − 256 = 255, and a dot cell leaves mask 0 here.
TEST(RebuildMasks, SingleNineHasMaskTwoFiftyFive) {
    Board board;
    std::string cells = "9";
    for (int i = 1; i < 81; ++i) {
        cells += " .";
    }
    SetCandidates(board, cells);
    EXPECT_EQ(board.excludedMask[0][0], 255);
    EXPECT_EQ(board.excludedMask[0][1], 0);
}

// Clearing drops the refresh's entries and the technique's entry alike. The digit stays, so one
// refresh brings back exactly 29, and (0,0), no peer of (4,4), keeps all nine.
TEST(ClearCandidates, DropsTechniqueExclusionsAndKeepsDigits) {
    Board board = WithDigit(4, 4, 5);
    board.RefreshCandidates();
    board.excluded[0][0][0] = 1;  // ruled out by a technique
    board.ClearCandidates();
    EXPECT_EQ(board.CountExclusions(), 0);
    EXPECT_EQ(board.excludedMask[4][4], 0);
    EXPECT_EQ(board.cellDigit[4][4], 5);
    board.RefreshCandidates();
    EXPECT_EQ(board.CountExclusions(), 29);
    EXPECT_EQ(Candidates(board, 0, 0), "123456789");
}

// The digits, flags, cube and masks are emptied, while the mode, selected digit, current row and
// snapshot survive.
TEST(ClearBoard, EmptiesTablesAndKeepsModePaletteAndSnapshot) {
    Board board = WithDigit(4, 4, 5);
    board.cellGiven[4][4] = 1;
    board.inputMode = answerEntry;
    board.selectedDigit = 3;
    board.currentRow = 4;
    board.snapshotDigit[1][1] = 9;
    board.snapshotInputMode = 2;
    board.RefreshCandidates();
    board.ClearBoard();
    EXPECT_EQ(board.cellDigit[4][4], 0);
    EXPECT_EQ(board.cellFilled[4][4], 0);
    EXPECT_EQ(board.cellGiven[4][4], 0);
    EXPECT_EQ(board.CountExclusions(), 0);
    EXPECT_EQ(board.excludedMask[4][4], 0);
    EXPECT_EQ(board.inputMode, answerEntry);
    EXPECT_EQ(board.selectedDigit, 3);
    EXPECT_EQ(board.currentRow, 4);
    EXPECT_EQ(board.snapshotDigit[1][1], 9);
    EXPECT_EQ(board.snapshotInputMode, 2);
}

// The tool buttons are the buttons 5 to 29 without the quit button 27,
// ascending; the fill and technique buttons are the same without the four
// mark buttons 5 to 8. Every button is in allButtons once, by its number.
TEST(ButtonGroups, ToolButtonsAndFillAndTechniqueButtons) {
    // Gives 24 numbers: the 25 from 5 to 29, less 27.
    std::vector<int> tools;
    for (int n = 5; n <= 29; ++n) {
        if (n != 27) {
            tools.push_back(n);
        }
    }
    const auto numbers = [](const auto& buttons) {
        std::vector<int> numbers;
        for (const Button button : buttons) {
            numbers.push_back(NumberOf(button));
        }
        return numbers;
    };
    EXPECT_EQ(numbers(toolButtons), tools);
    // Dropping the first four leaves 9 to 29 without 27.
    EXPECT_EQ(numbers(fillAndTechniqueButtons), std::vector<int>(tools.begin() + 4, tools.end()));
    for (int n = 1; n <= 29; ++n) {
        EXPECT_EQ(NumberOf(allButtons[n - 1]), n);
    }
}

// Every sprite is a 24x24 block of the 90x300 sprite sheet that overlaps no
// other. The digits run down their column from the top, one 30-pixel cell
// each, black and red side by side; the marks share a third column.
TEST(Sprites, EverySpriteHasItsOwnBlockAndTheDigitsRunDownInOrder) {
    std::vector<PixelPoint> sprites = {blankSprite, circleMark, horizontalBarMark, verticalBarMark,
                                       squareMark};
    for (int d = 1; d <= 9; ++d) {
        sprites.push_back(blackDigitSprite(d));
        sprites.push_back(redDigitSprite(d));
        // Rows are 30 apart from y = 2, so digit 9 starts at 2 + 8 × 30 = 242 and ends at 266,
        // inside the 300-pixel sheet.
        EXPECT_EQ(blackDigitSprite(d).y, d == 1 ? 2 : blackDigitSprite(d - 1).y + 30) << d;
        EXPECT_EQ(blackDigitSprite(d).x, blackDigitSprite(1).x) << d;
        EXPECT_EQ(redDigitSprite(d).y, blackDigitSprite(d).y) << d;
        EXPECT_EQ(redDigitSprite(d).x, redDigitSprite(1).x) << d;
    }
    for (const PixelPoint mark : {horizontalBarMark, verticalBarMark, squareMark}) {
        EXPECT_EQ(mark.x, circleMark.x);
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const PixelPoint at = sprites[i];
        EXPECT_TRUE(at.x >= 0 && at.x + 24 <= 90 && at.y >= 0 && at.y + 24 <= 300) << i;
        for (std::size_t j = 0; j < i; ++j) {
            // Two 24-pixel squares are disjoint when their origins lie at least 24 apart on either
            // axis.
            const bool apart =
                std::abs(sprites[j].x - at.x) >= 24 || std::abs(sprites[j].y - at.y) >= 24;
            EXPECT_TRUE(apart) << j << " and " << i;
        }
    }
}

TEST(CellOrigin, IsTwoPixelsInsideTheCell) {
    // Each cell is 30 pixels: (3,7) gives 7 × 30 + 2 = 212 from the column and 3 × 30 + 2 = 92
    // from the row.
    EXPECT_EQ(cellOrigin(0, 0), (PixelPoint{2, 2}));
    EXPECT_EQ(cellOrigin(3, 7), (PixelPoint{212, 92}));
    EXPECT_EQ(cellOrigin(8, 8), (PixelPoint{242, 242}));
}

}  // namespace
}  // namespace marvik
