// Placing and erasing digits with the mouse on the real window.
#include <QApplication>

#include "WindowFixture.h"
#include "board/Geometry.h"
#include "hints/BoardPicture.h"
#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

// Each row of nine digits is followed by a space, so the character for row r, column c sits at
// index r * 10 + c; for example, (3, 3) is at 33.
constexpr const char* solved =
    "534678912 672195348 198342567 859761423 426853791 713924856 961537284 287419635 345286179";

using CellEntry = WindowTest;

// Problem entry marks a placement as given and draws it red. Answer entry leaves the given flag at
// 0 and draws the digit black.
TEST_F(CellEntry, PlacementsShowRedGivensAndBlackAnswers) {
    Press(Button::ProblemEntry);
    Place(3, 1, 4);
    EXPECT_EQ(board().cellDigit[1][4], 3);
    EXPECT_EQ(board().cellFilled[1][4], 1);
    EXPECT_EQ(board().cellGiven[1][4], 1);
    EXPECT_EQ(CellPixels(1, 4), Sprite(redDigitSprite(3)));

    Press(Button::AnswerEntry);
    Place(7, 6, 6);
    EXPECT_EQ(board().cellDigit[6][6], 7);
    EXPECT_EQ(board().cellFilled[6][6], 1);
    EXPECT_EQ(board().cellGiven[6][6], 0);
    EXPECT_EQ(CellPixels(6, 6), Sprite(blackDigitSprite(7)));

    // Each count shows nine minus the placements of that digit: one 3 gives "8", and the untouched
    // 1 stays at "9".
    EXPECT_EQ(CountText(3), "8");  // digit 3
    EXPECT_EQ(CountText(7), "8");  // digit 7
    EXPECT_EQ(CountText(1), "9");  // digit 1
    EXPECT_EQ(SolvedText(), "");
}

// With a 5 at (4, 4), the cases hit the same row at (4, 0), the same column at (8, 4) and the same
// box at (3, 5), which lies in rows 3-5 and columns 3-5.
TEST_F(CellEntry, DuplicateInRowColumnOrBoxIsTakenBackSilently) {
    Press(Button::ProblemEntry);
    Place(5, 4, 4);
    const struct {
        const char* where;
        int row, col;
    } cases[] = {{"row", 4, 0}, {"column", 8, 4}, {"box", 3, 5}};
    for (const auto& duplicate : cases) {
        SCOPED_TRACE(duplicate.where);
        // The picture is captured per case so that a rejected placement must leave it pixel for
        // pixel unchanged.
        const QImage before = form.board().image();
        // Input modes 1 and 2 are written straight onto the board, without the mode buttons, so
        // the rejection is checked in both.
        for (const int mode : {1, 2}) {
            board().inputMode = mode;
            Place(5, duplicate.row, duplicate.col);
            EXPECT_EQ(board().cellDigit[duplicate.row][duplicate.col], 0);
            EXPECT_EQ(board().cellFilled[duplicate.row][duplicate.col], 0);
            EXPECT_EQ(board().cellGiven[duplicate.row][duplicate.col], 0);
            EXPECT_EQ(board().conflictFlag, 0);
            EXPECT_EQ(form.board().image(), before);
        }
    }
    // The rejection raises no dialog, and the 5 count still reflects only the first placement.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(CountText(5), "8");
}

// Rounded positions on a scaled screen can reach one pixel past the board.
TEST_F(CellEntry, PressOnTheEdgeAddressesTheEdgeCell) {
    Press(Button::ProblemEntry);
    ChooseDigit(6);
    // Expected to address row 4, column 8: x 269 must fall in the last column rather than outside
    // the board.
    QTest::mouseClick(&form.board(), Qt::LeftButton, {}, {269, 135});
    // Expected to address row 8, column 3, with y at the same edge value.
    QTest::mouseClick(&form.board(), Qt::LeftButton, {}, {100, 269});
    EXPECT_EQ(board().cellDigit[4][8], 6);
    EXPECT_EQ(board().cellDigit[8][3], 6);
}

TEST_F(CellEntry, FilledCellIsNeverOverwritten) {
    Press(Button::ProblemEntry);
    Place(2, 0, 0);
    // The second digit on an already filled cell is dropped; the first digit and its red sprite
    // stay.
    Place(8, 0, 0);
    EXPECT_EQ(board().cellDigit[0][0], 2);
    EXPECT_EQ(CellPixels(0, 0), Sprite(redDigitSprite(2)));
}

// Two equal digits in row 0 (as a file may bring them) make every placement in
// their two columns fail, in any row, because each filled cell of the current
// column is checked against its own row.
TEST_F(CellEntry, DuplicateInRowZeroBlocksColumnsOneAndTwo) {
    // Row 0 holds a 5 in both columns 1 and 2, while every other cell is empty.
    board() = BoardFromDigits(
        ".55...... ......... ......... ......... ......... ......... "
        "......... ......... .........");
    board().inputMode = answerEntry;
    for (int row = 1; row < 9; ++row) {
        for (const int col : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "cell " << row << "," << col);
            Place(3, row, col);
            EXPECT_EQ(board().cellDigit[row][col], 0);
            EXPECT_EQ(board().cellFilled[row][col], 0);
        }
    }
    // Column 3 has no duplicate, so the same 3 is accepted there.
    Place(3, 5, 3);
    EXPECT_EQ(board().cellDigit[5][3], 3);
}

// Two equal digits in one column block every placement in the rows of those
// cells; a box holding the new digit twice blocks it anywhere.
TEST_F(CellEntry, DuplicatesBeyondTheNewCellBlockPlacements) {
    // The two 4s share column 0, in rows 0 and 3. Placements in those rows fail, while row 1
    // accepts.
    board() = BoardFromDigits(
        "4........ ......... ......... 4........ ......... ......... "
        "......... ......... .........");
    board().inputMode = answerEntry;
    Place(6, 0, 7);
    EXPECT_EQ(board().cellFilled[0][7], 0);
    Place(6, 3, 8);
    EXPECT_EQ(board().cellFilled[3][8], 0);
    Place(6, 1, 7);
    EXPECT_EQ(board().cellDigit[1][7], 6);

    // The 7s at (0, 0) and (1, 1) share only the top-left box. A 7 at (8, 8) is still refused, but
    // a 1 there is accepted.
    board() = BoardFromDigits(
        "7........ .7....... ......... ......... ......... ......... "
        "......... ......... .........");
    board().inputMode = answerEntry;
    Place(7, 8, 8);
    EXPECT_EQ(board().cellFilled[8][8], 0);
    Place(1, 8, 8);
    EXPECT_EQ(board().cellDigit[8][8], 1);
}

// Every box is checked, not only the new cell's: a 7 twice in any box blocks
// a 7 in a cell of another band and stack, and only a 7.
TEST_F(CellEntry, ADigitTwiceInAnyBoxBlocksItElsewhere) {
    for (const Box box : boxesInReadingOrder) {
        SCOPED_TRACE(::testing::Message() << "box at " << int(box.R0) << "," << int(box.C0));
        board() = Board{};
        for (const int k : {0, 1}) {
            // The two 7s lie on a diagonal, in different rows and columns, so only the box check
            // can see them.
            board().cellDigit[box.R0 + k][box.C0 + k] = 7;
            board().cellFilled[box.R0 + k][box.C0 + k] = 1;
        }
        board().inputMode = answerEntry;
        // Adding 3 moves to the next band, wrapping from 6 back to 0, and adding 2 keeps clear of
        // the two 7s' rows. For R0 = 0, 3 and 6 this gives rows 5, 8 and 2; columns work the same
        // way, so the target shares no row, column or box with the 7s.
        const int row = (box.R0 + 3) % 9 + 2;
        const int col = (box.C0 + 3) % 9 + 2;
        Place(7, row, col);
        EXPECT_EQ(board().cellFilled[row][col], 0);
        Place(1, row, col);
        EXPECT_EQ(board().cellDigit[row][col], 1);
    }
}

// With the rest of its row and column filled, digit 0 would pass the
// placement check and stand as a filled cell.
TEST_F(CellEntry, LeftClickBeforeAnyPaletteChoiceIsIgnored) {
    std::string digits = solved;
    // Index 33 is row 3, column 3. It is the only blank, so its row and column are otherwise full.
    digits[3 * 10 + 3] = '.';  // (3, 3)
    board() = BoardFromDigits(digits);
    Press(Button::AnswerEntry);
    const QImage before = form.board().image();
    // No palette digit has been chosen, so selectedDigit stays 0, and nothing is placed or
    // redrawn.
    ClickCell(Qt::LeftButton, 3, 3);
    EXPECT_EQ(board().selectedDigit, 0);
    EXPECT_EQ(board().cellFilled[3][3], 0);
    EXPECT_EQ(board().cellDigit[3][3], 0);
    EXPECT_EQ(form.board().image(), before);
    EXPECT_EQ(SolvedText(), "");
}

TEST_F(CellEntry, SolvedOnlyOnTheLastPlacementInAnswerEntry) {
    const struct {
        std::uint8_t mode;
        const char* label;
    } cases[] = {{problemEntry, ""}, {answerEntry, "正解"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.mode});
        std::string digits = solved;
        // Index 0 is (0, 0). The last index, 88, is (8, 8), because the string has eight separator
        // spaces.
        digits[0] = '.';      // (0, 0) holds 5
        digits.back() = '.';  // (8, 8) holds 9
        board() = BoardFromDigits(digits);
        board().inputMode = c.mode;
        ShowSolved(false);
        Place(5, 0, 0);
        // One blank is still left, so no label may appear yet.
        EXPECT_EQ(SolvedText(), "");
        Place(9, 8, 8);
        EXPECT_EQ(board().cellDigit[8][8], 9);
        EXPECT_EQ(SolvedText(), c.label);
    }
    // Erasing an answer takes the message away again.
    board().inputMode = answerEntry;
    // The last case left an answer at (8, 8). Right-clicking erases it, so the board is no longer
    // full.
    ClickCell(Qt::RightButton, 8, 8);
    EXPECT_EQ(SolvedText(), "");
}

TEST_F(CellEntry, EraseDropsEveryExclusionAndDrawsTheBlankSprite) {
    Press(Button::ProblemEntry);
    Place(5, 0, 0);
    Place(6, 2, 7);
    board().RefreshCandidates();
    // This adds an exclusion that RefreshCandidates did not produce, so the erase must drop
    // technique exclusions as well.
    board().excluded[2][8][8] = 1;  // as a technique would
    ASSERT_GT(board().CountExclusions(), 0);

    // Also on an empty cell.
    ClickCell(Qt::RightButton, 4, 4);
    EXPECT_EQ(board().CountExclusions(), 0);
    EXPECT_EQ(board().excludedMask[1][1], 0);
    EXPECT_EQ(board().cellDigit[0][0], 5);

    // In problem entry a given can be erased; its 5 count returns to "9".
    ClickCell(Qt::RightButton, 0, 0);
    EXPECT_EQ(board().cellDigit[0][0], 0);
    EXPECT_EQ(board().cellFilled[0][0], 0);
    EXPECT_EQ(board().cellGiven[0][0], 0);
    EXPECT_EQ(CellPixels(0, 0), Sprite(blankSprite));
    EXPECT_EQ(CountText(5), "9");
}

TEST_F(CellEntry, AnswerEntryProtectsGivens) {
    Press(Button::ProblemEntry);
    Place(5, 0, 0);
    Press(Button::AnswerEntry);
    Place(6, 0, 1);
    board().RefreshCandidates();
    // The count is captured so that the refused erase can be shown to keep every exclusion.
    const auto exclusions = board().CountExclusions();

    ClickCell(Qt::RightButton, 0, 0);
    EXPECT_EQ(board().cellDigit[0][0], 5);
    EXPECT_EQ(board().cellGiven[0][0], 1);
    EXPECT_EQ(CellPixels(0, 0), Sprite(redDigitSprite(5)));
    EXPECT_EQ(board().CountExclusions(), exclusions);

    // Erasing an answer clears all exclusions, including those that come from the remaining given.
    ClickCell(Qt::RightButton, 0, 1);
    EXPECT_EQ(board().cellDigit[0][1], 0);
    EXPECT_EQ(board().cellFilled[0][1], 0);
    EXPECT_EQ(CellPixels(0, 1), Sprite(blankSprite));
    EXPECT_EQ(board().CountExclusions(), 0);
}

TEST_F(CellEntry, ProblemEntryClearsEverythingAndDisablesTheToolButtons) {
    Press(Button::AnswerEntry);
    Place(4, 2, 2);
    ShowSolved();
    // snapshotDigit is set directly to show that switching to problem entry leaves it untouched.
    board().snapshotDigit[0][0] = 7;
    Press(Button::ProblemEntry);
    EXPECT_EQ(board().inputMode, problemEntry);
    EXPECT_EQ(board().cellDigit[2][2], 0);
    EXPECT_EQ(board().cellFilled[2][2], 0);
    EXPECT_EQ(board().snapshotDigit[0][0], 7);
    EXPECT_EQ(board().selectedDigit, 4);
    // The grid resource is converted to RGB32 so that the comparison with the layer uses the same
    // pixel format.
    EXPECT_EQ(form.board().image(),
              QImage(":/marvik/board_grid.png").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(SolvedText(), "");
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(CountText(d), "9") << d;
    }
    for (const Button n : allButtons) {
        // Buttons numbered 4 or lower, and Quit, stay enabled; every other button must be
        // disabled.
        const bool alwaysOn = NumberOf(n) <= 4 || n == Button::Quit;
        EXPECT_EQ(Enabled(n), alwaysOn) << n;
    }
    // Board clicks in problem entry leave them disabled.
    Place(1, 0, 0);
    EXPECT_FALSE(Enabled(Button::MarkBoxHiddenSingles));
    EXPECT_FALSE(Enabled(Button::TarselWings));
}

TEST_F(CellEntry, AnswerEntryAndEveryBoardClickInItEnableTheToolButtons) {
    Press(Button::ProblemEntry);
    Press(Button::AnswerEntry);
    EXPECT_EQ(board().inputMode, answerEntry);
    for (const Button n : toolButtons) {
        EXPECT_TRUE(Enabled(n)) << n;
    }
    // Any button, even one that places nothing, re-enables them.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        for (const Button n : toolButtons) {
            // Every tool button is disabled first, so only the click itself can turn them back on.
            SetEnabled(n, false);
        }
        ClickCell(button, 4, 4);
        for (const Button n : toolButtons) {
            EXPECT_TRUE(Enabled(n)) << n;
        }
    }
}

TEST_F(CellEntry, WithoutAModeAClickOnlySetsTheCounts) {
    // Only cellDigit is written; cellFilled stays 0 and no input mode is set.
    for (int c = 0; c < 9; ++c) {
        board().cellDigit[0][c] = 1;
        board().cellDigit[1][c] = 2;
    }
    board().cellDigit[2][0] = 1;  // ten 1s
    // The button starts disabled to show that a click with no mode does not enable it.
    SetEnabled(Button::FillBoxHiddenSingles, false);
    ChooseDigit(3);
    const Board before = board();
    ClickCell(Qt::LeftButton, 5, 5);
    ClickCell(Qt::RightButton, 0, 0);
    EXPECT_EQ(board().cellDigit, before.cellDigit);
    EXPECT_EQ(board().cellFilled, before.cellFilled);
    EXPECT_FALSE(Enabled(Button::FillBoxHiddenSingles));
    // The counts are taken from cellDigit alone and can go below zero: ten 1s give 9 - 10 = -1,
    // nine 2s give 0, and no 9s leave "9".
    EXPECT_EQ(CountText(1), "-1");
    EXPECT_EQ(CountText(2), "0");
    EXPECT_EQ(CountText(9), "9");
}

}  // namespace
}  // namespace marvik::testing
