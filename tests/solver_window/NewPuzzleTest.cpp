// "新しい問題(&N)" on the real window: a puzzle of the level chosen opens as
// the same givens opened from a file do, as one step of the history; the
// window answers while it is made; a cancelled request, and a window closed
// or gone while one is made, leave the board as it was.
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <thread>

#include "WindowFixture.h"
#include "exact_solver/ExactSolver.h"
#include "puzzle_files/PuzzleText.h"
#include "solving/Rating.h"

namespace marvik::testing {
namespace {

// Makes nothing until it is stopped, as a slow request would.
platform::NewPuzzles UntilStopped(int, std::size_t, std::uint64_t, std::stop_token stop,
                                  const puzzle_generator::BatchProgress&) {
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

class NewPuzzle : public WindowTest {
  protected:
    platform::PuzzleMaker& Maker() { return form.puzzleMaker(); }
    // Chooses the level's item and waits until the puzzle is made.
    void ChooseAndWait(int level) {
        Trigger(("newPuzzleMenuLevel" + std::to_string(level)).c_str());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Maker().Busy(); }, 120000));
    }
    puzzle_files::DigitGrid Givens() {
        puzzle_files::DigitGrid givens{};
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                givens[r][c] = board().cellGiven[r][c] != 0 ? board().cellDigit[r][c] : 0;
            }
        }
        return givens;
    }
    // A digit placed in problem entry: a board to come back to.
    void StartWithADigit() {
        Press(Button::ProblemEntry);
        Place(5, 2, 3);
        ASSERT_EQ(board().cellDigit[2][3], 5);
    }
};

TEST_F(NewPuzzle, TheFileMenuEndsWithTheLevels) {
    auto* file = form.findChild<QMenu*>("fileMenu");
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* action : file->actions()) {
        items << (action->isSeparator() ? "-" : action->text());
    }
    EXPECT_EQ(items, QStringList({"開く(&O)...", "保存(&S)...", "-", "新しい問題(&N)"}));
    auto* levels = form.findChild<QMenu*>("newPuzzleMenu");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(file->actions().back()->menu(), levels);
    EXPECT_EQ(levels->accessibleName(), "新しい問題");
    QStringList captions;
    for (QAction* action : levels->actions()) {
        captions << action->objectName() + " " + action->text();
    }
    EXPECT_EQ(captions,
              QStringList({"newPuzzleMenuLevel1 1 入門(&1)", "newPuzzleMenuLevel2 2 初級(&2)",
                           "newPuzzleMenuLevel3 3 中級(&3)", "newPuzzleMenuLevel4 4 上級(&4)",
                           "newPuzzleMenuLevel5 5 達人(&5)", "newPuzzleMenuLevel6 6 超難問(&6)"}));
}

// The new puzzle shows as a file of its givens opens, in answer entry: the
// same board, enabling, labels and picture; undo brings back the board
// before it, redo the puzzle again.
TEST_F(NewPuzzle, OpensAPuzzleOfTheLevelAsAFileDoesAsOneUndoStep) {
    for (const int level : {1, 2, 3, 5, 6}) {
        SCOPED_TRACE(level);
        StartWithADigit();
        const WindowState before = State();
        const std::size_t steps = form.session().history().UndoCount();
        dialogs.shown.clear();
        ChooseAndWait(level);
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(board().inputMode, answerEntry);
        const puzzle_files::DigitGrid givens = Givens();
        EXPECT_EQ(board().cellFilled, board().cellGiven);
        const Rating rating = RatePuzzle(givens);
        EXPECT_EQ(rating.solutions, 1);
        EXPECT_EQ(rating.level, level);

        platform::ScriptedDialogs otherDialogs;
        SolverWindow other(&otherDialogs);
        other.show();
        const QString path = files.filePath("new.kvr");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(
            puzzle_files::WritePuzzleFile(puzzle_files::PuzzleDataFromGivens(givens))));
        file.close();
        otherDialogs.fileAnswers.push_back(path);
        other.findChild<QAction*>("openPuzzleAction")->trigger();
        const WindowState opened = State();
        EXPECT_TRUE(SameState(opened, StateOf(other)));

        EXPECT_EQ(form.session().history().UndoCount(), steps + 1);
        Trigger("undoAction");
        EXPECT_TRUE(SameState(State(), before));
        Trigger("redoAction");
        EXPECT_TRUE(SameState(State(), opened));
    }
}

TEST_F(NewPuzzle, EachRequestGivesAnotherPuzzle) {
    ChooseAndWait(1);
    const puzzle_files::DigitGrid first = Givens();
    ChooseAndWait(1);
    EXPECT_NE(Givens(), first);
}

// While a puzzle is made the window answers: a digit is placed at once. A
// moment later the box with "キャンセル" shows; cancelling leaves the board
// as it was, with no step added and the cursor back.
TEST_F(NewPuzzle, CancellingLeavesTheBoardAsItWas) {
    Maker().setMakeFunction(UntilStopped);
    StartWithADigit();
    Trigger("newPuzzleMenuLevel4");
    ASSERT_TRUE(Maker().Busy());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    EXPECT_EQ(Maker().progressBox(), nullptr);
    Place(7, 8, 8);
    EXPECT_EQ(board().cellDigit[8][8], 7);
    const WindowState before = State();
    const std::size_t steps = form.session().history().UndoCount();

    ASSERT_TRUE(QTest::qWaitFor([&] { return Maker().progressBox() != nullptr; }, 120000));
    QProgressDialog* box = Maker().progressBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Kivaro");
    EXPECT_EQ(box->labelText(), "新しい問題を作っています。");
    EXPECT_FALSE(box->accessibleName().isEmpty());
    QPushButton* cancel = box->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "キャンセル");
    QTest::mouseClick(cancel, Qt::LeftButton);

    EXPECT_FALSE(Maker().Busy());
    EXPECT_EQ(Maker().progressBox(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::qWait(50);  // anything the worker had posted would arrive now
    EXPECT_TRUE(SameState(State(), before));
    EXPECT_EQ(form.session().history().UndoCount(), steps);
    EXPECT_TRUE(dialogs.shown.empty());
}

// A request made while another runs takes its place: only the last one's
// puzzle shows.
TEST_F(NewPuzzle, ALaterRequestTakesThePlaceOfOneRunning) {
    Maker().setMakeFunction(UntilStopped);
    Trigger("newPuzzleMenuLevel6");
    Maker().setMakeFunction(platform::PuzzleMaker::MakeFunction(
        [](int level, std::size_t count, std::uint64_t seed, std::stop_token stop,
           const puzzle_generator::BatchProgress& progress) {
            return puzzle_generator::GeneratePuzzles({level}, seed, count, 1, stop, progress);
        }));
    const std::size_t steps = form.session().history().UndoCount();
    ChooseAndWait(1);
    EXPECT_EQ(RatePuzzle(Givens()).level, 1);
    EXPECT_EQ(form.session().history().UndoCount(), steps + 1);
}

// Closing the window while a puzzle is made cancels it; a window that goes
// with a request running waits for its worker (the sanitizer build checks
// that nothing is left behind).
TEST(NewPuzzleWindow, ClosingOrDestroyingTheWindowCancels) {
    platform::ScriptedDialogs dialogs;
    {
        SolverWindow window(&dialogs);
        window.show();
        window.puzzleMaker().setMakeFunction(UntilStopped);
        window.newPuzzle(3);
        ASSERT_TRUE(window.puzzleMaker().Busy());
        window.close();
        EXPECT_FALSE(window.puzzleMaker().Busy());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    std::atomic<bool> stopped = false;
    {
        auto window = std::make_unique<SolverWindow>(&dialogs);
        window->show();
        window->puzzleMaker().setMakeFunction(
            [&stopped](int level, std::size_t count, std::uint64_t seed, std::stop_token stop,
                       const puzzle_generator::BatchProgress& progress) {
                UntilStopped(level, count, seed, stop, progress);
                stopped = true;
                return platform::NewPuzzles{};
            });
        window->newPuzzle(5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->puzzleMaker().progressBox(); }, 120000));
        window.reset();
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::qWait(20);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace marvik::testing
