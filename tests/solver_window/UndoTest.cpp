// Undo and redo on the real window: every step brings back the whole state
// before it and after it; actions that change nothing make no step.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "WindowFixture.h"
#include "hints/BoardPicture.h"
#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

// Each row of nine digits is followed by one separator, so the row stride is 10 and cell (r, c) is
// at index r * 10 + c. The last cell, (8, 8), is at index 88, the last of the 89 characters.
constexpr const char* solved =
    "534678912 672195348 198342567 859761423 426853791 713924856 961537284 287419635 345286179";

// The solution with (4, 4) and (8, 8) empty, the rest given, in answer entry.
Board NearlySolved() {
    std::string digits = solved;
    digits[4 * 10 + 4] = '.';
    digits[8 * 10 + 8] = '.';
    // Every digit left in the string becomes a given. The two dots are the only empty cells.
    Board board = BoardFromDigits(digits, /*given=*/true);
    // In answer entry, the placements the cases make on this board are answers, not givens.
    board.inputMode = answerEntry;
    return board;
}

// The four helpers reach the menu actions by object name. Undo and redo go through the same
// actions the Edit menu shows.
class Undo : public WindowTest {
  protected:
    void UndoStep() { Trigger("undoAction"); }
    void RedoStep() { Trigger("redoAction"); }
    bool UndoEnabled() { return form.findChild<QAction*>("undoAction")->isEnabled(); }
    bool RedoEnabled() { return form.findChild<QAction*>("redoAction")->isEnabled(); }
    // The count of undo steps is read from the session's history, not from the menu.
    std::size_t Steps() { return form.session().history().UndoCount(); }
};

TEST_F(Undo, EditMenuStandsRightOfFileWithTheTwoItemsDisabled) {
    QStringList titles;
    for (QAction* menu : form.menuBar()->actions()) {
        titles << menu->text();
    }
    EXPECT_EQ(titles, QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "ツール(&T)"}));
    auto* edit = form.findChild<QMenu*>("editMenu");
    ASSERT_NE(edit, nullptr);
    QStringList items;
    for (QAction* action : edit->actions()) {
        // A separator is listed as "----". Every other item is listed as its object name, text and
        // portable-text shortcuts. An item with no shortcut ends in two spaces, as
        // copyCandidatesAction does.
        items << (action->isSeparator() ? "----"
                                        : action->objectName() + " " + action->text() + " " +
                                              QKeySequence::listToString(
                                                  action->shortcuts(), QKeySequence::PortableText));
    }
    EXPECT_EQ(
        items.join(" | ").toStdString(),
        "undoAction 元に戻す(&U) Ctrl+Z | redoAction やり直し(&R) Ctrl+Shift+Z; Ctrl+Y | ---- | "
        "copyProblemAction 問題をコピー(&C) Ctrl+C | copyBoardAction 盤面をコピー(&B) Ctrl+Shift+C "
        "| pasteAction 貼り付け(&V) Ctrl+V | copyCandidatesAction 候補付きでコピー(&W)  | ---- | "
        "toggleCandidateMenuAction 候補を外す・戻す(&T) ");
    // A freshly opened window has nothing to undo or redo.
    EXPECT_FALSE(UndoEnabled());
    EXPECT_FALSE(RedoEnabled());
}

// Each kind of step, done from a state that the earlier actions of its case
// built: undo gives back the whole state before it, redo the state after it,
// and neither touches the palette choice or the snapshot.
TEST_F(Undo, EveryKindOfStepIsUndoneAndRedoneWhole) {
    // The cases run in order on one window with no reset between them. Each setUp therefore starts
    // from the previous case's end state and builds what its own act needs.
    const struct {
        const char* step;
        std::function<void()> setUp;
        std::function<void()> act;
    } cases[] = {
        {"placement of a given",
         [&] {
             Press(Button::ProblemEntry);
             Place(5, 0, 0);
             ChooseDigit(6);
         },
         [&] { ClickCell(Qt::LeftButton, 4, 4); }},
        {"answer that solves the board",
         [&] {
             OpenBoard(NearlySolved());
             Place(5, 4, 4);
             // With (4, 4) holding 5, only (8, 8) is empty. Clicking it with 9 chosen completes
             // the solution.
             ChooseDigit(9);
         },
         [&] { ClickCell(Qt::LeftButton, 8, 8); }},
        {"erase of an answer, with 正解 and every exclusion dropped",
         [&] {
             OpenBoard(NearlySolved());
             Place(5, 4, 4);
             // Both empty cells are now answered, so the board is solved before the erase.
             Place(9, 8, 8);
         },
         [&] { ClickCell(Qt::RightButton, 4, 4); }},
        {"erase in problem entry",
         [&] {
             Press(Button::ProblemEntry);
             Place(3, 2, 2);
             Place(4, 2, 3);
         },
         [&] { ClickCell(Qt::RightButton, 2, 2); }},
        {"problem entry", [&] { OpenBoard(NearlySolved()); }, [&] { Press(Button::ProblemEntry); }},
        {"answer entry",
         [&] {
             Press(Button::ProblemEntry);
             Place(7, 6, 6);
         },
         [&] { Press(Button::AnswerEntry); }},
        {"single fill",
         [&] {
             OpenBoard(NearlySolved());
             SetEnabled(Button::FillBoxHiddenSingles, false);
         },
         [&] { Press(Button::FillSingles); }},
        {"box fill", [&] { OpenBoard(NearlySolved()); },
         [&] { Press(Button::FillBoxHiddenSingles); }},
        {"technique press that rules something out",
         [&] {
             Press(Button::ProblemEntry);
             // Row 0: (0,2) and (0,6) hold exactly {4, 8}, so 4 and 8 leave
             // the rest of the row; the masks stay as they were.
             std::string cells = ". . 48 . . . 48 . .";
             // The first string names 9 cells, and this loop appends 72 more empty ones, giving
             // all 81 cells.
             for (int i = 9; i < 81; ++i) {
                 cells += " .";
             }
             SetCandidates(board(), cells);
             board().inputMode = answerEntry;
             // Every tool button is enabled except Claiming.
             for (const Button n : toolButtons) {
                 SetEnabled(n, n != Button::Claiming);
             }
         },
         [&] { Press(Button::RowNakedPairs); }},
        {"restore",
         [&] {
             Press(Button::ProblemEntry);
             Place(5, 0, 0);
             Press(Button::AnswerEntry);
             Place(3, 1, 0);
             Press(Button::KeepSnapshot);
             // The answer 8 is placed after the snapshot, so restoring changes the board and makes
             // a step.
             Place(8, 2, 2);
         },
         [&] { Press(Button::RestoreSnapshot); }},
        {"open",
         [&] {
             Press(Button::ProblemEntry);
             // The board being replaced holds a given 2, so the open changes the state.
             Place(2, 5, 5);
         },
         [&] { OpenBoard(NearlySolved()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        c.setUp();
        const WindowState before = State();
        const std::size_t steps = Steps();
        c.act();
        const WindowState after = State();
        // This guards against a case whose act changes nothing, which would make the undo and redo
        // checks below pass without testing anything.
        ASSERT_FALSE(SameState(after, before));
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_TRUE(UndoEnabled());
        EXPECT_FALSE(RedoEnabled());

        // The palette image and a board copy are taken here. The checks after the round trips then
        // show that undo and redo leave the chosen digit and the snapshot fields as they were.
        const QImage palette = form.palette().image();
        const Board kept = board();
        UndoStep();
        EXPECT_TRUE(SameState(State(), before));
        EXPECT_TRUE(RedoEnabled());
        RedoStep();
        EXPECT_TRUE(SameState(State(), after));
        EXPECT_FALSE(RedoEnabled());
        // A second undo and redo checks that a step can be replayed more than once with the same
        // result.
        UndoStep();
        EXPECT_TRUE(SameState(State(), before));
        RedoStep();
        EXPECT_TRUE(SameState(State(), after));

        EXPECT_EQ(form.palette().image(), palette);
        EXPECT_EQ(board().selectedDigit, kept.selectedDigit);
        EXPECT_EQ(board().snapshotInputMode, kept.snapshotInputMode);
        EXPECT_EQ(board().snapshotDigit, kept.snapshotDigit);
        EXPECT_EQ(board().snapshotFilled, kept.snapshotFilled);
        EXPECT_EQ(board().snapshotGiven, kept.snapshotGiven);
    }
}

TEST_F(Undo, UndoingEverythingGivesTheStartAndGoesNoFurther) {
    const WindowState start = State();
    Press(Button::ProblemEntry);
    Place(1, 0, 0);
    Place(2, 0, 1);
    // Three steps: the ProblemEntry press and the two placements.
    EXPECT_EQ(Steps(), 3u);
    for (int n = 0; n < 3; ++n) {
        UndoStep();
    }
    EXPECT_TRUE(SameState(State(), start));
    EXPECT_FALSE(UndoEnabled());
    EXPECT_TRUE(RedoEnabled());
    // Past the start: nothing changes, by the menu or by the handler itself.
    UndoStep();
    form.undo();
    EXPECT_TRUE(SameState(State(), start));
    EXPECT_EQ(form.session().history().RedoCount(), 3u);
    for (int n = 0; n < 3; ++n) {
        RedoStep();
    }
    // After three redos, the last placement, a 2 at (0, 1), is back.
    EXPECT_EQ(board().cellDigit[0][1], 2);
    // A redo with nothing left to redo keeps the undo count at 3.
    form.redo();
    EXPECT_EQ(form.session().history().UndoCount(), 3u);
}

TEST_F(Undo, ANewStepAfterAnUndoDropsTheRedoSteps) {
    Press(Button::ProblemEntry);
    Place(1, 0, 0);
    Place(2, 0, 1);
    UndoStep();
    // Only the ProblemEntry step remains to undo, with the two placements waiting to be redone.
    UndoStep();
    EXPECT_EQ(form.session().history().RedoCount(), 2u);
    const WindowState beforeNew = State();
    // A new step here discards both redo steps.
    Place(3, 8, 8);
    EXPECT_FALSE(RedoEnabled());
    EXPECT_EQ(form.session().history().RedoCount(), 0u);
    const WindowState afterNew = State();
    // With the redo steps gone, redo changes nothing.
    RedoStep();
    EXPECT_TRUE(SameState(State(), afterNew));
    UndoStep();
    EXPECT_TRUE(SameState(State(), beforeNew));
    // (0, 0) stays empty because its placement was among the discarded redo steps.
    EXPECT_EQ(board().cellFilled[0][0], 0);
}

// The marks come from the mark buttons and are not part of a step: undo
// redraws the board from its digits as a file open does.
TEST_F(Undo, UndoRedrawsTheBoardSoMarksDisappear) {
    OpenBoard(NearlySolved());
    Press(Button::MarkNakedSingles);
    // On the nearly solved board, (4, 4) and (8, 8) are naked singles, so the mark button draws a
    // circle on (4, 4).
    ASSERT_EQ(CellPixels(4, 4), Sprite(circleMark));
    Place(5, 4, 4);
    Press(Button::MarkNakedSingles);
    ASSERT_EQ(CellPixels(8, 8), Sprite(circleMark));
    // Undoing the placement of 5 redraws every cell from its digits. Both circles go, and the
    // given 5 at (0, 0), the first digit of the solution, is drawn again.
    UndoStep();
    EXPECT_EQ(CellPixels(4, 4), Sprite(blankSprite));
    EXPECT_EQ(CellPixels(8, 8), Sprite(blankSprite));
    EXPECT_EQ(CellPixels(0, 0), Sprite(redDigitSprite(5)));
}

// Actions that change nothing of the board make no step, and leave the redo
// steps alone.
TEST_F(Undo, ActionsThatChangeNothingMakeNoStep) {
    OpenBoard(NearlySolved());
    Place(5, 4, 4);
    // The open and the placement are two steps. After this undo there is one undo step and one
    // redo step, and each case below must leave both counts unchanged.
    UndoStep();
    const QString path = QDir(files.path()).filePath("saved.kvr");
    const struct {
        const char* action;
        std::function<void()> act;
    } cases[] = {
        {"answer entry in answer entry", [&] { Press(Button::AnswerEntry); }},
        {"rejected placement", [&] { Place(1, 4, 4); }},
        {"left click on a filled cell", [&] { Place(9, 0, 0); }},
        {"right click on a given in answer entry", [&] { ClickCell(Qt::RightButton, 0, 0); }},
        {"box marks", [&] { Press(Button::MarkBoxHiddenSingles); }},
        {"single marks", [&] { Press(Button::MarkNakedSingles); }},
        {"row marks", [&] { Press(Button::MarkRowHiddenSingles); }},
        {"column marks", [&] { Press(Button::MarkColumnHiddenSingles); }},
        {"technique press that finds nothing", [&] { Press(Button::Pointing); }},
        {"snapshot", [&] { Press(Button::KeepSnapshot); }},
        {"save",
         [&] {
             // The queued path answers the save dialog.
             dialogs.fileAnswers.push_back(path);
             Trigger("savePuzzleAction");
         }},
        {"cancelled open", [&] { Trigger("openPuzzleAction"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        c.act();
        // The counts are checked after every case, since the cases share the window and the counts
        // build up across them.
        EXPECT_EQ(Steps(), 1u);
        EXPECT_EQ(form.session().history().RedoCount(), 1u);
    }
    // The save did write its file, yet it made no step.
    ASSERT_TRUE(QFile::exists(path));
    // No step was made, so redo still places the 5.
    RedoStep();
    EXPECT_EQ(board().cellDigit[4][4], 5);
}

TEST_F(Undo, KeysOfTheMenuItemsUndoAndRedo) {
    // Shortcuts reach the menu items only once the window is active, so the test waits for that
    // first.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Press(Button::ProblemEntry);
    Place(4, 3, 3);
    const WindowState placed = State();
    // Ctrl+Z empties (3, 3). Ctrl+Y and Ctrl+Shift+Z are the two redo shortcuts, and each gives
    // back the placed state.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().cellFilled[3][3], 0);
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(SameState(State(), placed));
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(SameState(State(), placed));
}

// Ten thousand placements and erases of one cell, all kept and all undone.
TEST_F(Undo, KeepsMoreThanTenThousandSteps) {
    Press(Button::ProblemEntry);
    const WindowState start = State();
    ChooseDigit(7);
    // The presses alternate, left to place the 7 and right to erase it. With an odd count, the
    // last press (n = 10000) is a left one, so the cell ends holding 7.
    constexpr int steps = 10'001;
    for (int n = 0; n < steps; ++n) {
        form.pressCell(4, 4, n % 2 == 0 ? Qt::LeftButton : Qt::RightButton);
    }
    EXPECT_EQ(board().cellDigit[4][4], 7);
    // The 10001 presses plus the ProblemEntry press make 10002 steps.
    ASSERT_EQ(Steps(), static_cast<std::size_t>(steps + 1));
    // Undoing the 10001 presses leaves only the ProblemEntry step.
    for (int n = 0; n < steps; ++n) {
        form.undo();
    }
    EXPECT_TRUE(SameState(State(), start));
    EXPECT_TRUE(UndoEnabled());  // "問題入力" is still there to undo
}

}  // namespace
}  // namespace marvik::testing
