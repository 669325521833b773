// The mark, fill and technique buttons pressed in the real window: what they
// draw on the board, the messages they show and the enabling they leave.
#include "WindowFixture.h"
#include "hints/BoardPicture.h"
#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

using SolvingButtons = WindowTest;

constexpr const char* solution =
    "534678912 672195348 198342567 859761423 426853791 713924856 961537284 287419635 345286179";

// The solution with (4,4) and (8,8) left empty, as givens in answer entry.
void LoadNearlySolved(Board& board) {
    std::string givens = solution;
    givens[4 * 10 + 4] = '.';
    givens[8 * 10 + 8] = '.';
    board = BoardFromDigits(givens, /*given=*/true);
    board.inputMode = answerEntry;
}

TEST_F(SolvingButtons, MarkButtonsDrawTheirMarksOnTheSingles) {
    const std::pair<Button, PixelPoint> marks[] = {
        {Button::MarkNakedSingles, circleMark},
        {Button::MarkBoxHiddenSingles, squareMark},
        {Button::MarkRowHiddenSingles, horizontalBarMark},
        {Button::MarkColumnHiddenSingles, verticalBarMark}};
    for (const auto& [button, mark] : marks) {
        SCOPED_TRACE(button);
        LoadNearlySolved(board());
        form.board().clear();
        Press(button);
        EXPECT_EQ(CellPixels(4, 4), Sprite(mark));
        EXPECT_EQ(CellPixels(8, 8), Sprite(mark));
        EXPECT_NE(CellPixels(0, 0), Sprite(mark));
        EXPECT_EQ(board().cellDigit[4][4], 0);  // marks place nothing
        EXPECT_TRUE(Enabled(button));
    }
}

TEST_F(SolvingButtons, SingleFillPlacesBlackDigitsThenDisablesItselfWhenDone) {
    LoadNearlySolved(board());
    SetEnabled(Button::FillBoxHiddenSingles, false);
    Press(Button::FillSingles);
    EXPECT_EQ(board().cellDigit[4][4], 5);
    EXPECT_EQ(board().cellDigit[8][8], 9);
    EXPECT_EQ(CellPixels(4, 4), Sprite(blackDigitSprite(5)));
    EXPECT_EQ(CellPixels(8, 8), Sprite(blackDigitSprite(9)));
    EXPECT_TRUE(Enabled(Button::FillBoxHiddenSingles));
    EXPECT_TRUE(Enabled(Button::FillSingles));
    EXPECT_EQ(form.remainingCount(5).text(), "0");  // no 5 left to place

    Press(Button::FillSingles);
    EXPECT_FALSE(Enabled(Button::FillSingles));
    EXPECT_TRUE(dialogs.shown.empty());
    // A fill that completes the board is not checked as an answer.
    EXPECT_EQ(form.solvedLabel().text(), "");
}

TEST_F(SolvingButtons, BoxFillFillsAndLeavesOnlyItselfDisabled) {
    LoadNearlySolved(board());
    for (const Button button : toolButtons) {
        SetEnabled(button, button == Button::FillBoxHiddenSingles);
    }
    Press(Button::FillBoxHiddenSingles);
    EXPECT_EQ(CellPixels(4, 4), Sprite(blackDigitSprite(5)));
    EXPECT_EQ(board().cellDigit[8][8], 9);
    for (const Button button : fillAndTechniqueButtons) {
        EXPECT_EQ(Enabled(button), button != Button::FillBoxHiddenSingles) << button;
    }
    EXPECT_FALSE(Enabled(Button::MarkBoxHiddenSingles));  // the mark buttons are not touched
}

TEST_F(SolvingButtons, FillOnAContradictoryBoardShowsTheDuplicateMessageOnce) {
    // Two 1s in the top-left box.
    board() = BoardFromDigits(
        "1........ .1....... ......... ......... ......... ......... ......... ......... "
        ".........");
    board().inputMode = answerEntry;
    Press(Button::FillSingles);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_EQ(dialogs.shown[0].text, "間違っています。");
    EXPECT_EQ(dialogs.shown[0].title, "重複");
}

TEST_F(SolvingButtons, TechniqueThatRulesSomethingOutSaysSoAndReenablesTheOthers) {
    // Row 0: (0,2) and (0,6) hold exactly {4, 8}; 4 and 8 leave the rest of
    // the row.
    std::string cells = ". . 48 . . . 48 . .";
    for (int i = 9; i < 81; ++i) {
        cells += " .";
    }
    SetCandidates(board(), cells);
    board().inputMode = answerEntry;
    for (const Button button : toolButtons) {
        SetEnabled(button, false);
    }
    SetEnabled(Button::RowNakedPairs, true);
    const QImage before = form.board().image();
    Press(Button::RowNakedPairs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "変化あり");
    EXPECT_EQ(dialogs.shown[0].title, "複合技");
    EXPECT_EQ(Candidates(board(), 0, 0), "1235679");
    for (const Button button : fillAndTechniqueButtons) {
        EXPECT_EQ(Enabled(button), button != Button::RowNakedPairs) << button;
    }
    EXPECT_FALSE(Enabled(Button::MarkBoxHiddenSingles));
    // Techniques draw nothing.
    EXPECT_EQ(form.board().image(), before);
}

}  // namespace
}  // namespace marvik::testing
