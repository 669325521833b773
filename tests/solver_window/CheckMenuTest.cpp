// The checks against the one solution on the real window: the ツール menu,
// its messages and marks, the jump back to the last correct state, the
// hint's warnings, "間違いをすぐに示す", and checks whose count of the
// solutions follows in the event loop.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <algorithm>

#include "WindowFixture.h"
#include "board/Candidates.h"
#include "hints/CandidateView.h"
#include "solver_session/AnswerCheck.h"
#include "solver_session/BoardPuzzle.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"
#include "tests/support/WrongAnswers.h"

namespace marvik::testing {
namespace {

// What the board shows over its layer in a cell, read from the pixels.
struct Marks {
    bool crossed = false;    // lines from corner to corner of the sprite square
    bool bracketed = false;  // the corners of the cell, and not its middle
    bool operator==(const Marks&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Marks& marks) {
    return out << (marks.crossed ? "crossed" : "") << (marks.bracketed ? " bracketed" : "");
}

class CheckMenu : public WindowTest {
  protected:
    CheckMenu() : puzzle(ReadPuzzles().at(6)), wrong(KnockOnAnswer(puzzle)) {
        QSettings().clear();
        EXPECT_GE(wrong.cell, 0);
        // The checks wait for the count however busy the machine is; the
        // test of a count that follows later sets its own wait.
        form.setSolutionWait(std::chrono::seconds(60));
    }
    ~CheckMenu() override { QSettings().clear(); }

    // The fixture puzzle as opened, in answer entry.
    void OpenPuzzle() { OpenBoard(PartlySolved(puzzle, 0)); }
    void OpenGivens(const std::string& givens) {
        Board opened = BoardFromDigits(givens, /*given=*/true);
        opened.inputMode = answerEntry;
        OpenBoard(opened);
    }
    void PlaceAt(int cell, int digit) { Place(digit, cell / 9, cell % 9); }
    // The solution digit of an empty cell that the placement check keeps,
    // away from the cells given.
    int PlaceRightAnswer(std::initializer_list<int> awayFrom = {}) {
        for (int cell = 0; cell < 81; ++cell) {
            bool away = board().cellDigit[cell / 9][cell % 9] == 0;
            for (const int other : awayFrom) {
                away = away && cell != other && !ArePeerCells(cell, other);
            }
            if (away) {
                PlaceAt(cell, puzzle.solution[cell] - '0');
                if (board().cellDigit[cell / 9][cell % 9] != 0) {
                    return cell;
                }
            }
        }
        ADD_FAILURE() << "no right answer could be placed";
        return -1;
    }

    Marks MarksAt(int cell) {
        const int row = cell / 9;
        const int col = cell % 9;
        const QImage shown = form.board().shown();
        const QImage& layer = form.board().image();
        const auto changed = [&](int x, int y) { return shown.pixel(x, y) != layer.pixel(x, y); };
        const PixelPoint at = cellOrigin(row, col);
        const PixelSpan xs = CellInterior(col);
        const PixelSpan ys = CellInterior(row);
        Marks marks;
        marks.crossed = changed(at.x + 2, at.y + 2) && changed(at.x + 21, at.y + 2) &&
                        changed(at.x + 2, at.y + 21) && changed(at.x + 21, at.y + 21);
        marks.bracketed = changed(xs.last, ys.last) && changed(xs.first, ys.last - 4) &&
                          changed(xs.last - 4, ys.first) && !changed(at.x + 12, at.y + 12) &&
                          !marks.crossed;
        return marks;
    }
    // Every cell's marks against the expected ones; cells not listed show none.
    void ExpectMarks(const std::map<int, Marks>& expected) {
        for (int cell = 0; cell < 81; ++cell) {
            const auto found = expected.find(cell);
            EXPECT_EQ(MarksAt(cell), found != expected.end() ? found->second : Marks{})
                << CellPlace(cell / 9, cell % 9);
        }
    }

    int MessageCount() {
        return static_cast<int>(std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                              [](const auto& s) { return s.kind == "message"; }));
    }
    QString LastMessage() {
        return dialogs.shown.empty()
                   ? QString()
                   : dialogs.shown.back().title + ": " + dialogs.shown.back().text;
    }
    QAction& Item(const char* name) { return *form.findChild<QAction*>(name); }

    Puzzle puzzle;
    WrongAnswer wrong;
};

TEST_F(CheckMenu, ToolsStandRightOfViewAndMarkingMistakesStartsOff) {
    QStringList titles;
    for (QAction* menu : form.menuBar()->actions()) {
        titles << menu->text();
    }
    EXPECT_EQ(titles.join(" "), "ファイル(&F) 編集(&E) 表示(&V) ツール(&T)");
    QStringList items;
    QMenu* tools = form.findChild<QMenu*>("toolsMenu");
    EXPECT_TRUE(tools->toolTipsVisible());
    // A screen reader reads each item by its caption, as a menu item.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(tools);
    ASSERT_EQ(menu->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAction* action = tools->actions().at(i);
        items << action->objectName() + " " + action->text() +
                     QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
        // A tip says what the item does.
        EXPECT_NE(action->toolTip(), QString(action->text()).remove('&'));
        EXPECT_EQ(action->whatsThis(), action->toolTip());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(menu->child(i)->role(), QAccessible::MenuItem);
        EXPECT_EQ(menu->child(i)->text(QAccessible::Name), QString(action->text()).remove('&'));
    }
    EXPECT_EQ(items.join(" | ").toStdString(),
              "checkPuzzleAction 問題を調べる(&K) | checkAnswersAction 答え合わせ(&A) | "
              "lastCorrectAction 最後の正しい盤面に戻す(&L)");
    EXPECT_TRUE(Item("showMistakesAction").isCheckable());
    EXPECT_FALSE(Item("showMistakesAction").isChecked());
    EXPECT_NE(Item("showMistakesAction").whatsThis(), "");
}

// "問題を調べる" says how many solutions the givens have in one box titled
// Kivaro, and nothing of the window changes: not the board, its picture,
// the labels, the enabling or the history.
TEST_F(CheckMenu, CheckingThePuzzleSaysHowManySolutionsAndChangesNothing) {
    const struct {
        const char* name;
        std::function<void()> setUp;
        QString said;
    } cases[] = {
        {"at start", [] {}, "Kivaro: 問題の数字がまだありません。"},
        {"one solution", [&] { OpenPuzzle(); }, "Kivaro: 解はひとつです。"},
        {"answers do not count",
         [&] {
             OpenPuzzle();
             PlaceAt(wrong.cell, wrong.digit);
         },
         "Kivaro: 解はひとつです。"},
        {"no solution", [&] { OpenGivens(GivensWithoutSolution(puzzle)); },
         "Kivaro: 解がありません。"},
        {"givens so far",
         [&] {
             Press(Button::ProblemEntry);
             Place(puzzle.solution[0] - '0', 0, 0);
         },
         "Kivaro: ここまでの問題の数字では、解が2つ以上あります。"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test.setUp();
        const WindowState before = State();
        const std::size_t steps = form.session().history().UndoCount();
        const int shown = MessageCount();
        Trigger("checkPuzzleAction");
        EXPECT_EQ(MessageCount(), shown + 1);
        EXPECT_EQ(LastMessage(), test.said);
        EXPECT_TRUE(SameState(State(), before));
        EXPECT_EQ(form.session().history().UndoCount(), steps);
    }
}

// "答え合わせ" crosses the wrong answer and brackets the cell whose
// solution digit a button ruled out, says how many, and leaves the knock-on
// of the wrong answer unmarked. The marks stay through the next clicks
// that change nothing and go with the next change, for good.
TEST_F(CheckMenu, CheckingTheAnswersMarksThemUntilTheBoardChanges) {
    OpenPuzzle();
    const int right = PlaceRightAnswer({wrong.cell, wrong.knockedOn});
    PlaceAt(wrong.cell, wrong.digit);
    ASSERT_EQ(board().cellDigit[wrong.cell / 9][wrong.cell % 9], wrong.digit);
    // A technique's exclusion of a solution digit, away from the wrong
    // answer.
    int lonely = 80;
    while (board().cellDigit[lonely / 9][lonely % 9] != 0 || ArePeerCells(lonely, wrong.cell) ||
           lonely == right) {
        --lonely;
    }
    ruleOut(board(), puzzle.solution[lonely] - '0', lonely / 9, lonely % 9);
    form.showSession();
    const WindowState before = State();

    Trigger("checkAnswersAction");
    EXPECT_EQ(LastMessage(),
              "Kivaro: 間違った答えが 1 マスあります（×印）。\n"
              "正解の数字が候補から消されたマスが 1 マスあります（四隅の印）。\n"
              "間違った答えを消すと、消された候補もすべて戻ります。");
    EXPECT_TRUE(SameState(State(), before));
    const std::map<int, Marks> marked{{wrong.cell, {true, false}}, {lonely, {false, true}}};
    ExpectMarks(marked);

    // A palette click and a click on a filled cell keep them.
    ChooseDigit(3);
    ClickCell(Qt::LeftButton, wrong.cell / 9, wrong.cell % 9);
    ExpectMarks(marked);
    // An answer takes them away, and undoing it does not bring them back.
    PlaceRightAnswer({wrong.cell, lonely});
    ExpectMarks({});
    Trigger("undoAction");
    ExpectMarks({});

    // All right: a box says so and nothing is marked.
    ClickCell(Qt::RightButton, wrong.cell / 9, wrong.cell % 9);
    Trigger("checkAnswersAction");
    EXPECT_EQ(LastMessage(), "Kivaro: 答えと候補に間違いはありません。");
    ExpectMarks({});
}

// The jump back undoes the steps since the last correct board at once;
// redo brings them back one by one, and undo and redo are enabled as after
// that many undos.
TEST_F(CheckMenu, GoingBackToTheLastCorrectBoardIsUndoneByRedo) {
    OpenPuzzle();
    PlaceRightAnswer({wrong.cell});
    const WindowState correct = State();
    const std::size_t steps = form.session().history().UndoCount();
    PlaceAt(wrong.cell, wrong.digit);
    PlaceRightAnswer({wrong.cell});
    const WindowState last = State();

    Trigger("lastCorrectAction");
    EXPECT_EQ(LastMessage(), "Kivaro: 2 手前の正しい盤面に戻しました。");
    EXPECT_TRUE(SameState(State(), correct));
    EXPECT_EQ(form.session().history().UndoCount(), steps);
    EXPECT_TRUE(Item("redoAction").isEnabled());
    Trigger("lastCorrectAction");
    EXPECT_EQ(LastMessage(), "Kivaro: 今の盤面は正しいです。");
    EXPECT_TRUE(SameState(State(), correct));
    Trigger("redoAction");
    Trigger("redoAction");
    EXPECT_TRUE(SameState(State(), last));
    EXPECT_FALSE(Item("redoAction").isEnabled());
}

// The hint names the wrong answer and tints its cell before it names a
// button; once the answer is gone it names a button again.
TEST_F(CheckMenu, HintSaysTheAnswerIsWrongBeforeItNamesAButton) {
    OpenPuzzle();
    PlaceAt(wrong.cell, wrong.digit);
    Trigger("hintAction");
    ASSERT_NE(form.shownHint(), nullptr);
    EXPECT_EQ(form.shownHint()->kind, HintKind::WrongAnswer);
    EXPECT_FALSE(form.shownHint()->button.has_value());
    EXPECT_EQ(form.hintNote().text().toStdString(),
              "間違った答えがあります: " + CellName(wrong.cell / 9, wrong.cell % 9) + "。");
    const PixelPoint at = cellOrigin(wrong.cell / 9, wrong.cell % 9);
    EXPECT_NE(form.board().shown().pixel(at.x + 1, at.y + 12),
              form.board().image().pixel(at.x + 1, at.y + 12));

    ClickCell(Qt::RightButton, wrong.cell / 9, wrong.cell % 9);
    Trigger("hintAction");
    ASSERT_NE(form.shownHint(), nullptr);
    EXPECT_TRUE(form.shownHint()->button.has_value()) << form.hintNote().text().toStdString();
}

// Off, a wrong answer shows as any answer does. On, it is crossed the
// moment it is placed, a right one never; erasing it or turning the choice
// off takes the cross away. The choice is kept for the next run.
TEST_F(CheckMenu, MarkingMistakesAsTheyArePlacedIsAChoiceKeptAcrossRuns) {
    OpenPuzzle();
    const int right = PlaceRightAnswer({wrong.cell});
    PlaceAt(wrong.cell, wrong.digit);
    ExpectMarks({});
    EXPECT_EQ(form.board().shown(), form.board().image());

    Trigger("showMistakesAction");
    ExpectMarks({{wrong.cell, {true, false}}});
    ClickCell(Qt::RightButton, wrong.cell / 9, wrong.cell % 9);
    ExpectMarks({});
    PlaceAt(wrong.cell, wrong.digit);
    ExpectMarks({{wrong.cell, {true, false}}});
    EXPECT_EQ(MarksAt(right), Marks{});
    {
        SolverWindow second(&dialogs);
        EXPECT_TRUE(second.findChild<QAction*>("showMistakesAction")->isChecked());
    }
    Trigger("showMistakesAction");
    ExpectMarks({});
    SolverWindow third(&dialogs);
    EXPECT_FALSE(third.findChild<QAction*>("showMistakesAction")->isChecked());
}

// When the count of the solutions takes longer than the window waits, the
// check follows once it comes; a board changed in the meantime drops it,
// and a later check takes the place of the one waiting.
TEST_F(CheckMenu, ChecksWhoseCountComesLaterFollowUnlessTheBoardChanged) {
    form.setSolutionWait(std::chrono::milliseconds(0));
    OpenPuzzle();
    const int shown = MessageCount();
    Trigger("checkPuzzleAction");
    EXPECT_TRUE(form.checkPending());
    EXPECT_EQ(MessageCount(), shown);
    QTRY_VERIFY_WITH_TIMEOUT(!form.checkPending(), 120000);
    EXPECT_EQ(MessageCount(), shown + 1);
    EXPECT_EQ(LastMessage(), "Kivaro: 解はひとつです。");

    // Other givens: a check, then an answer placed before the count comes.
    const Puzzle other = ReadPuzzles().at(4);
    OpenGivens(other.givens);
    Trigger("checkAnswersAction");
    ASSERT_TRUE(form.checkPending());
    const int empty = static_cast<int>(other.givens.find('.'));
    form.choosePaletteDigit(other.solution[empty] - '0');
    form.pressCell(empty / 9, empty % 9, Qt::LeftButton);
    ASSERT_NE(board().cellDigit[empty / 9][empty % 9], 0);
    QTRY_VERIFY_WITH_TIMEOUT(!form.checkPending(), 120000);
    EXPECT_EQ(MessageCount(), shown + 1);

    // Two checks in a row: only the later one is answered.
    OpenGivens(ReadPuzzles().at(5).givens);
    Trigger("checkAnswersAction");
    Trigger("checkPuzzleAction");
    QTRY_VERIFY_WITH_TIMEOUT(!form.checkPending(), 120000);
    EXPECT_EQ(MessageCount(), shown + 2);
    EXPECT_EQ(LastMessage(), "Kivaro: 解はひとつです。");

    // The live marks follow the count too.
    Trigger("showMistakesAction");
    OpenPuzzle();
    ExpectMarks({});
    PlaceAt(wrong.cell, wrong.digit);
    QTRY_COMPARE_WITH_TIMEOUT(MarksAt(wrong.cell), (Marks{true, false}), 120000);
}

}  // namespace
}  // namespace marvik::testing
