// The board against the one solution of its givens, which the exact solver
// finds: what "問題を調べる" and "答え合わせ" say, which cells "答え合わせ" and
// "間違いをすぐに示す" mark, which state of the undo history is the last
// correct one, and the warnings the hint gives before it names a button.
// Every text is in one table. No Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "exact_solver/ExactSolver.h"
#include "hints/CandidateView.h"
#include "hints/Hint.h"
#include "solver_session/UndoHistory.h"

namespace marvik {

// ---- The texts

// The title of every message box of the checks.
inline constexpr std::string_view checkTitle = "Kivaro";

enum class CheckText {
    NoGivens,
    OneSolution,
    NoSolution,
    SeveralSolutions,
    // Put before a count's text while the puzzle is being entered.
    GivensSoFar,
    // Follows a count's text when the answers cannot be checked.
    NeedsOneSolution,
    AllCorrect,
    WrongAnswers,       // {}: how many
    SolutionsRuledOut,  // {}: how many
    ErasingBringsBack,
    AlreadyCorrect,
    WentBack,  // {}: how many steps
    NoCorrectState,
    HintNoSolution,
    HintSeveralSolutions,
    HintWrongAnswer,        // {}: the cell
    HintWrongAnswers,       // {}: how many
    HintSolutionRuledOut,   // {}: the cell
    HintSolutionsRuledOut,  // {}: how many
};

// The text, with "{}" in it replaced by fill.
std::string Phrase(CheckText text, std::string_view fill = {});

// "3 行 4 列" for cell (2, 3).
std::string CellName(int row, int col);

// What "問題を調べる" says of the count of the givens' solutions (to two), for
// a board with givens. In problem entry it speaks of the givens entered so
// far.
std::string PuzzleCheckText(const Board& board, const exact_solver::Solutions& solutions);

// What the checks of the answers say instead when the givens (of a board
// with givens) have no single solution.
std::string NoSingleSolutionText(const Board& board, const exact_solver::Solutions& solutions);

// ---- The answers and candidates against the solution

// The digits of the given cells, 0 elsewhere.
exact_solver::Grid GivensGrid(const Board& board);
bool HasGivens(const Board& board);

// Where the board departs from the solution. An answer is a digit in a cell
// that is not given. The candidates are those the next press sees (the cube
// after a refresh of the placed digits). A wrong answer rules its digit out
// of its peers, so a peer whose solution is that digit loses it as a
// knock-on: such a cell is counted apart and not marked, since erasing the
// answer (which drops every exclusion) brings it back.
struct AnswerReview {
    // Wrong answers, and ruled-out solution digits that no wrong answer in a
    // peer explains.
    AnswerMarks marks;
    int wrongAnswers = 0;
    int solutionsRuledOut = 0;
    // Ruled-out solution digits that a wrong answer of that digit in a peer
    // explains; not marked.
    int explainedRuledOut = 0;

    bool Correct() const {
        return wrongAnswers == 0 && solutionsRuledOut == 0 && explainedRuledOut == 0;
    }
};

AnswerReview ReviewAnswers(const Board& board, const exact_solver::Grid& solution);

// What "答え合わせ" says of a board with givens: the count's text when there
// is not exactly one solution, else how many answers are wrong and how many cells lost their
// solution digit, or that all is right.
std::string AnswerCheckText(const Board& board, const exact_solver::Solutions& solutions,
                            const AnswerReview& review);

// ---- The undo history

// Every answer agrees with the solution and no empty cell has its solution
// digit ruled out in the cube: what ReviewAnswers calls Correct(), read from
// the packed state.
bool IsCorrectState(const UndoState& state, const exact_solver::Grid& solution);

// The same input mode and the same givens.
bool SamePuzzle(const UndoState& a, const UndoState& b);

// How many undos bring back the latest correct state: 0 when current is
// correct, nothing when no state of the history back to the last one of
// another puzzle or mode is.
std::optional<std::size_t> UndosToCorrectState(const UndoHistory& history, const UndoState& current,
                                               const exact_solver::Grid& solution);

// ---- The hint's warnings

// What the hint says before it names a button, or nothing when the board
// agrees with the one solution. Givens with no solution that hold a
// duplicate or a contradiction get FindBoardProblem's hint, which marks its
// cells.
std::optional<Hint> MistakeHint(const Board& board, const exact_solver::Solutions& solutions);

}  // namespace marvik
