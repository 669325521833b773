// The board against the exact solver's solution, without a window: what
// the checks mark and say, the last correct state of the undo history, and
// the hint's warnings before it names a button.
#include "solver_session/AnswerCheck.h"

#include <gtest/gtest.h>

#include <random>

#include "board/Candidates.h"
#include "puzzle_files/PuzzleText.h"
#include "solver_session/BoardPuzzle.h"
#include "solver_session/SolverSession.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"
#include "tests/support/WrongAnswers.h"

namespace marvik::testing {
namespace {

exact_solver::Grid SolutionOf(const Puzzle& puzzle) {
    exact_solver::Grid grid{};
    for (int cell = 0; cell < 81; ++cell) {
        grid[cell] = static_cast<std::uint8_t>(puzzle.solution[cell] - '0');
    }
    return grid;
}

// Cells marked in a grid, as "r4c1 r7c0" in row-major order.
std::string Marked(const ByteGrid& grid) {
    std::string cells;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (grid[r][c] != 0) {
                cells += (cells.empty() ? "" : " ") + CellPlace(r, c);
            }
        }
    }
    return cells;
}

std::string Place(int cell) {
    return CellPlace(cell / 9, cell % 9);
}

void Answer(Board& board, int cell, int digit) {
    board.cellDigit[cell / 9][cell % 9] = static_cast<std::uint8_t>(digit);
    board.cellFilled[cell / 9][cell % 9] = 1;
    board.RefreshCandidates();
}

// An empty cell of the puzzle apart from the given cells and their peers.
int EmptyCellAwayFrom(const Puzzle& puzzle, std::initializer_list<int> cells) {
    for (int cell = 80; cell >= 0; --cell) {
        bool away = puzzle.givens[cell] == '.';
        for (const int other : cells) {
            away = away && cell != other && !ArePeerCells(cell, other);
        }
        if (away) {
            return cell;
        }
    }
    return -1;
}

void Clear(Board& board, int cell) {
    board.cellDigit[cell / 9][cell % 9] = 0;
    board.cellFilled[cell / 9][cell % 9] = 0;
}

// The empty cells among the peers of cell whose solution is digit.
int EmptyPeersSolvedBy(const Board& board, const Puzzle& puzzle, int cell, int digit) {
    int count = 0;
    for (int peer = 0; peer < 81; ++peer) {
        count += ArePeerCells(cell, peer) && board.cellDigit[peer / 9][peer % 9] == 0 &&
                 puzzle.solution[peer] - '0' == digit;
    }
    return count;
}

// A wrong answer rules its digit out of its peers: the peer whose solution
// it is loses it as a knock-on, counted apart and not marked, while a
// solution digit that a technique ruled out on its own is marked. The
// packed state tells a correct state the same way.
TEST(AnswerReview, MarksWrongAnswersAndRuledOutSolutionsThatNoWrongAnswerExplains) {
    const Puzzle puzzle = ReadPuzzles().at(0);
    const exact_solver::Grid solution = SolutionOf(puzzle);
    const WrongAnswer wrong = KnockOnAnswer(puzzle);
    ASSERT_GE(wrong.cell, 0);
    const int lonely = EmptyCellAwayFrom(puzzle, {wrong.cell, wrong.knockedOn});
    ASSERT_GE(lonely, 0);
    const int lonelySolution = solution[lonely];
    // A digit other than the solution of the cell and of its peers' cells.
    const int other = lonelySolution % 9 + 1;

    const struct {
        const char* name;
        void (*change)(Board&, const WrongAnswer&, int lonely, int digit);
        int digit;  // passed to change
        std::string wrongCells;
        std::string ruledOutCells;
        std::string text;
    } cases[] = {
        {"right answers", [](Board&, const WrongAnswer&, int, int) {}, 0, "", "",
         "答えと候補に間違いはありません。"},
        {"a wrong answer and its knock-on",
         [](Board& b, const WrongAnswer& w, int, int) { Answer(b, w.cell, w.digit); }, 0,
         Place(wrong.cell), "",
         "間違った答えが 1 マスあります（×印）。\n"
         "間違った答えを消すと、消された候補もすべて戻ります。"},
        {"a solution digit ruled out in the cube only",
         [](Board& b, const WrongAnswer&, int cell, int digit) {
             ruleOut(b, digit, cell / 9, cell % 9);
         },
         lonelySolution, "", Place(lonely),
         "正解の数字が候補から消されたマスが 1 マスあります（四隅の印）。"},
        {"another digit ruled out",
         [](Board& b, const WrongAnswer&, int cell, int digit) {
             ruleOut(b, digit, cell / 9, cell % 9);
         },
         other, "", "", "答えと候補に間違いはありません。"},
        {"both",
         [](Board& b, const WrongAnswer& w, int cell, int digit) {
             Answer(b, w.cell, w.digit);
             ruleOut(b, digit, cell / 9, cell % 9);
         },
         lonelySolution, Place(wrong.cell), Place(lonely),
         "間違った答えが 1 マスあります（×印）。\n"
         "正解の数字が候補から消されたマスが 1 マスあります（四隅の印）。\n"
         "間違った答えを消すと、消された候補もすべて戻ります。"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Board board = PartlySolved(puzzle, 4);
        for (const int cell : {wrong.cell, wrong.knockedOn, lonely}) {
            Clear(board, cell);
        }
        board.ClearCandidates();
        board.RefreshCandidates();
        test.change(board, wrong, lonely, test.digit);
        const AnswerReview review = ReviewAnswers(board, solution);
        EXPECT_EQ(Marked(review.marks.wrongAnswer), test.wrongCells);
        EXPECT_EQ(Marked(review.marks.solutionRuledOut), test.ruledOutCells);
        // The knock-ons: every empty peer of the wrong answer that its digit
        // would fill, the knocked-on one among them.
        const int knockOns = test.wrongCells.empty()
                                 ? 0
                                 : EmptyPeersSolvedBy(board, puzzle, wrong.cell, wrong.digit);
        EXPECT_EQ(review.explainedRuledOut, knockOns);
        EXPECT_GE(knockOns, test.wrongCells.empty() ? 0 : 1);
        EXPECT_EQ(AnswerCheckText(board, {1, solution}, review), test.text);
        EXPECT_EQ(IsCorrectState(PackBoard(board), solution), review.Correct());
    }
}

// On random states of the fixture puzzles (answers right and wrong,
// exclusions of solution digits and of others, in the cube and the masks
// or the cube alone), the packed state is correct exactly when the review
// of the board finds nothing.
TEST(AnswerReview, PackedStatesAreCorrectExactlyWhenTheBoardReviewFindsNothing) {
    std::mt19937 random(26);
    int correct = 0, wrong = 0;
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    for (int round = 0; round < 400; ++round) {
        const Puzzle& puzzle = puzzles[round % puzzles.size()];
        const exact_solver::Grid solution = SolutionOf(puzzle);
        Board board = PartlySolved(puzzle, 1 + round % 5);
        const int changes = static_cast<int>(random() % 3);
        for (int k = 0; k < changes; ++k) {
            const int cell = static_cast<int>(random() % 81);
            const int digit = static_cast<int>(random() % 9) + 1;
            if (puzzle.givens[cell] != '.') {
                continue;
            }
            if (random() % 2 == 0) {
                Answer(board, cell, digit);
            } else if (board.cellDigit[cell / 9][cell % 9] == 0) {
                ruleOut(board, random() % 2 == 0 ? solution[cell] : digit, cell / 9, cell % 9);
                if (random() % 2 == 0) {
                    board.RebuildMasks();
                }
            }
        }
        const bool reviewed = ReviewAnswers(board, solution).Correct();
        EXPECT_EQ(IsCorrectState(PackBoard(board), solution), reviewed) << "round " << round;
        (reviewed ? correct : wrong) += 1;
    }
    // Both kinds were tried.
    EXPECT_GT(correct, 50);
    EXPECT_GT(wrong, 50);
}

// "問題を調べる" and "答え合わせ" by the count of the givens' solutions: one
// message each, titled Kivaro; nothing on the board or in the history
// changes.
TEST(SessionChecks, SayHowManySolutionsAndChangeNothing) {
    const Puzzle puzzle = ReadPuzzles().at(1);
    const std::string sparse = puzzle.solution.substr(0, 9) + std::string(72, '.');
    const struct {
        const char* name;
        std::string givens;
        std::uint8_t mode;
        std::string puzzleText;
        std::string answersText;
    } cases[] = {
        {"one solution", puzzle.givens, answerEntry, "解はひとつです。",
         "答えと候補に間違いはありません。"},
        {"no solution", GivensWithoutSolution(puzzle), answerEntry, "解がありません。",
         "解がありません。\n答えが正しいかどうかは、解がひとつの問題でだけ調べられます。"},
        {"two or more", sparse, answerEntry, "解が2つ以上あります。",
         "解が2つ以上あります。\n答えが正しいかどうかは、解がひとつの問題でだけ調べられます。"},
        {"givens so far", sparse, problemEntry, "ここまでの問題の数字では、解が2つ以上あります。",
         "ここまでの問題の数字では、解が2つ以上あります。\n"
         "答えが正しいかどうかは、解がひとつの問題でだけ調べられます。"},
        {"no givens", std::string(81, '.'), problemEntry, "問題の数字がまだありません。",
         "問題の数字がまだありません。"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SolverSession session;
        const auto read = puzzle_files::ReadPuzzleText(test.givens);
        ASSERT_TRUE(read.ok());
        PuzzleData data = puzzle_files::PuzzleDataFromGivens(read.givens);
        data.inputMode = test.mode;
        session.OpenPuzzle(data);
        const Board before = session.board();
        const std::size_t steps = session.history().UndoCount();

        const SessionChange checked = session.CheckPuzzle();
        ASSERT_EQ(checked.steps.size(), 1u);
        EXPECT_EQ(std::get<MessageShown>(checked.steps[0]),
                  (MessageShown{test.puzzleText, "Kivaro"}));
        const SessionChange answers = session.CheckAnswers();
        ASSERT_FALSE(answers.steps.empty());
        EXPECT_EQ(std::get<MessageShown>(answers.steps.back()),
                  (MessageShown{test.answersText, "Kivaro"}));
        // Marks only against one solution.
        EXPECT_EQ(answers.steps.size(), test.givens == puzzle.givens ? 2u : 1u);
        EXPECT_EQ(session.board(), before);
        EXPECT_EQ(session.history().UndoCount(), steps);
        EXPECT_FALSE(checked.keptChanged || answers.keptChanged);
    }
}

// "答え合わせ" marks what the review finds, before its message, so that the
// marks show while the message is open.
TEST(SessionChecks, AnswerCheckMarksBeforeItsMessage) {
    const Puzzle puzzle = ReadPuzzles().at(2);
    const WrongAnswer wrong = KnockOnAnswer(puzzle);
    SolverSession session;
    session.OpenPuzzle(TakePuzzle(PartlySolved(puzzle, 0)));
    session.ChoosePaletteDigit(wrong.digit);
    session.PressCell(wrong.cell / 9, wrong.cell % 9, CellPress::Place);
    ASSERT_EQ(session.board().cellDigit[wrong.cell / 9][wrong.cell % 9], wrong.digit);

    const SessionChange change = session.CheckAnswers();
    ASSERT_EQ(change.steps.size(), 2u);
    const AnswerMarks& marks = std::get<AnswersMarked>(change.steps[0]).marks;
    EXPECT_EQ(Marked(marks.wrongAnswer), Place(wrong.cell));
    EXPECT_EQ(Marked(marks.solutionRuledOut), "");
    EXPECT_EQ(std::get<MessageShown>(change.steps[1]).text,
              "間違った答えが 1 マスあります（×印）。\n"
              "間違った答えを消すと、消された候補もすべて戻ります。");
    // The live marks of the same board, once the solutions are at hand.
    EXPECT_TRUE(session.SolutionsAtHand());
    EXPECT_EQ(session.WrongAnswersAtHand().wrongAnswer, marks.wrongAnswer);
}

class LastCorrectState : public ::testing::Test {
  protected:
    LastCorrectState() : puzzle(ReadPuzzles().at(3)), wrong(KnockOnAnswer(puzzle)) {}

    void Open(const std::string& givens, std::uint8_t mode = answerEntry) {
        PuzzleData data =
            puzzle_files::PuzzleDataFromGivens(puzzle_files::ReadPuzzleText(givens).givens);
        data.inputMode = mode;
        session.OpenPuzzle(data);
    }
    bool Place(int cell, int digit) {
        session.ChoosePaletteDigit(digit);
        session.PressCell(cell / 9, cell % 9, CellPress::Place);
        return session.board().cellDigit[cell / 9][cell % 9] == digit;
    }
    // The solution digit in the first empty cell, away from the wrong
    // answer's peers, where the placement check keeps it.
    void PlaceRightAnswer() {
        for (int cell = 0; cell < 81; ++cell) {
            if (session.board().cellDigit[cell / 9][cell % 9] == 0 && cell != wrong.cell &&
                !ArePeerCells(cell, wrong.cell) && Place(cell, puzzle.solution[cell] - '0')) {
                return;
            }
        }
        ADD_FAILURE() << "no right answer could be placed";
    }
    std::string Said(const SessionChange& change) {
        std::string text;
        for (const ViewStep& step : change.steps) {
            if (const auto* message = std::get_if<MessageShown>(&step)) {
                EXPECT_EQ(message->title, "Kivaro");
                text += message->text;
            }
        }
        return text;
    }

    Puzzle puzzle;
    WrongAnswer wrong;
    SolverSession session;
};

// Right answers, a wrong one, a fill that goes on from it and another right
// answer: the jump undoes exactly the steps since the last right state, as
// undos that redo brings back one by one.
TEST_F(LastCorrectState, UndoesTheStepsSinceTheLastCorrectStateAndRedoBringsThemBack) {
    Open(puzzle.givens);
    PlaceRightAnswer();
    PlaceRightAnswer();
    const Board correct = session.board();
    const std::size_t correctSteps = session.history().UndoCount();
    ASSERT_TRUE(Place(wrong.cell, wrong.digit));
    session.Press(Button::FillSingles);
    PlaceRightAnswer();
    const UndoState last = PackBoard(session.board());
    const std::size_t steps = session.history().UndoCount();
    ASSERT_GE(steps, correctSteps + 3);

    const SessionChange change = session.UndoToLastCorrect();
    EXPECT_EQ(Said(change),
              std::to_string(steps - correctSteps) + " 手前の正しい盤面に戻しました。");
    EXPECT_EQ(PackBoard(session.board()), PackBoard(correct));
    EXPECT_EQ(session.history().UndoCount(), correctSteps);
    EXPECT_EQ(session.history().RedoCount(), steps - correctSteps);
    EXPECT_TRUE(std::holds_alternative<BoardCleared>(change.steps.front()));
    EXPECT_TRUE(change.keptChanged);
    // Once there, it is correct: saying so changes nothing.
    EXPECT_EQ(Said(session.UndoToLastCorrect()), "今の盤面は正しいです。");
    EXPECT_EQ(session.history().UndoCount(), correctSteps);
    session.Redo();
    EXPECT_EQ(session.history().UndoCount(), correctSteps + 1);
    EXPECT_EQ(session.board().cellDigit[wrong.cell / 9][wrong.cell % 9], wrong.digit);
    while (session.history().CanRedo()) {
        session.Redo();
    }
    EXPECT_EQ(PackBoard(session.board()), last);
}

// The search goes back through this puzzle in this mode only: not into
// another puzzle, nor into problem entry of the same givens, whose states
// would pass for correct. Givens without one solution and no givens at all
// are said, and nothing is undone.
TEST_F(LastCorrectState, StaysWithinThePuzzleAndSaysWhyItCannotGoBack) {
    std::string wrongGivens = puzzle.givens;
    wrongGivens[wrong.cell] = static_cast<char>('0' + wrong.digit);
    const Puzzle other = ReadPuzzles().at(4);
    // Opens data with the wrong answer placed in it.
    const auto OpenWithWrongAnswer = [&](PuzzleData data) {
        data.cellDigit[wrong.cell / 9][wrong.cell % 9] = static_cast<std::uint8_t>(wrong.digit);
        data.cellFilled[wrong.cell / 9][wrong.cell % 9] = 1;
        session.OpenPuzzle(data);
    };
    const struct {
        const char* name;
        std::function<void()> act;
        std::string said;
    } cases[] = {
        {"another puzzle before",
         [&] {
             Open(other.givens);
             // The wrong answer comes with the opened file.
             OpenWithWrongAnswer(puzzle_files::PuzzleDataFromGivens(
                 puzzle_files::ReadPuzzleText(puzzle.givens).givens));
         },
         "この問題の履歴に正しい盤面がありません。"},
        {"problem entry before",
         [&] {
             Open(puzzle.givens, problemEntry);
             PuzzleData data = session.Puzzle();
             data.inputMode = answerEntry;
             OpenWithWrongAnswer(data);
         },
         "この問題の履歴に正しい盤面がありません。"},
        {"no solution",
         [&] {
             Open(wrongGivens);
             PlaceRightAnswer();
         },
         "解がありません。\n答えが正しいかどうかは、解がひとつの問題でだけ調べられます。"},
        {"no givens", [] {}, "問題の数字がまだありません。"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        session = SolverSession();
        test.act();
        const UndoState before = PackBoard(session.board());
        const std::size_t steps = session.history().UndoCount();
        EXPECT_EQ(Said(session.UndoToLastCorrect()), test.said);
        EXPECT_EQ(PackBoard(session.board()), before);
        EXPECT_EQ(session.history().UndoCount(), steps);
    }
}

// Before it names a button, the hint says what the exact solver finds
// wrong: givens without one solution (a duplicate by its cells), wrong
// answers, ruled-out solution digits; in problem entry only givens that
// have no solution. A board that agrees with the solution gets its button.
TEST(SessionHint, WarnsOfMistakesBeforeNamingAButton) {
    const Puzzle puzzle = ReadPuzzles().at(5);
    const WrongAnswer first = KnockOnAnswer(puzzle);
    WrongAnswer second = first;
    for (int n = 1; second.cell == first.cell || ArePeerCells(second.cell, first.cell); ++n) {
        second = KnockOnAnswer(puzzle, n);
        ASSERT_GE(second.cell, 0);
    }
    const int lonely = EmptyCellAwayFrom(puzzle, {});
    // A given copied into an empty cell of its row.
    std::string duplicate = puzzle.givens;
    std::size_t given = duplicate.find_first_not_of('.');
    std::size_t beside = duplicate.find('.', given / 9 * 9);
    while (beside / 9 != given / 9) {
        given = duplicate.find_first_not_of('.', given + 1);
        beside = duplicate.find('.', given / 9 * 9);
    }
    duplicate[beside] = duplicate[given];
    const std::string sparse = puzzle.solution.substr(0, 9) + std::string(72, '.');

    const struct {
        const char* name;
        std::string givens;
        std::uint8_t mode;
        std::function<void(Board&)> change;
        HintKind kind;     // Fill: any kind that names a button
        std::string text;  // empty: any text
        std::string cells;
    } cases[] = {
        {"all right", puzzle.givens, answerEntry, [](Board&) {}, HintKind::Fill, "", ""},
        {"one wrong answer", puzzle.givens, answerEntry,
         [&](Board& b) { Answer(b, first.cell, first.digit); }, HintKind::WrongAnswer,
         "間違った答えがあります: " + CellName(first.cell / 9, first.cell % 9) + "。",
         Place(first.cell)},
        {"two wrong answers", puzzle.givens, answerEntry,
         [&](Board& b) {
             Answer(b, first.cell, first.digit);
             Answer(b, second.cell, second.digit);
         },
         HintKind::WrongAnswer, "間違った答えが 2 マスあります。",
         Place(std::min(first.cell, second.cell)) + " " + Place(std::max(first.cell, second.cell))},
        {"a ruled-out solution", puzzle.givens, answerEntry,
         [&](Board& b) { ruleOut(b, puzzle.solution[lonely] - '0', lonely / 9, lonely % 9); },
         HintKind::SolutionRuledOut,
         "正解の数字が候補から消されています: " + CellName(lonely / 9, lonely % 9) + "。",
         Place(lonely)},
        {"no solution", GivensWithoutSolution(puzzle), answerEntry, [](Board&) {},
         HintKind::NoSingleSolution, "この問題には解がありません。問題の数字を確かめてください。",
         ""},
        {"a duplicate given", duplicate, answerEntry, [](Board&) {}, HintKind::Duplicate, "",
         Place(static_cast<int>(std::min(given, beside))) + " " +
             Place(static_cast<int>(std::max(given, beside)))},
        {"two or more", sparse, answerEntry, [](Board&) {}, HintKind::NoSingleSolution,
         "この問題には解が2つ以上あります。問題の数字を確かめてください。", ""},
        {"problem entry, no solution", GivensWithoutSolution(puzzle), problemEntry, [](Board&) {},
         HintKind::NoSingleSolution, "ここまでの問題の数字では、解がありません。", ""},
        {"problem entry, two or more", sparse, problemEntry, [](Board&) {}, HintKind::Nothing,
         "問題の入力中です。「答え入力」を押すとヒントを出せます。", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SolverSession session;
        session.board() = BoardFromDigits(test.givens, /*given=*/true);
        session.board().inputMode = test.mode;
        session.board().RefreshCandidates();
        test.change(session.board());
        const Hint hint = session.NextHint([](Button) { return true; });
        if (test.kind == HintKind::Fill) {
            EXPECT_TRUE(hint.kind == HintKind::Fill || hint.kind == HintKind::Technique)
                << hint.text;
        } else {
            EXPECT_EQ(hint.kind, test.kind) << hint.text;
        }
        if (!test.text.empty()) {
            EXPECT_EQ(hint.text, test.text);
        }
        EXPECT_EQ(Marked(hint.problemCells), test.cells);
        EXPECT_EQ(hint.button.has_value(), test.kind == HintKind::Fill);
    }
}

}  // namespace
}  // namespace marvik::testing
