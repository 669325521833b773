/*
 * Runs one puzzle in one of two ways: through the board's button rounds, or through the exact
 * solver alone. SolveGivens places the givens in problem entry and stops at the first one that is
 * rejected. It then switches to answer entry, applies any candidates, and optionally rates and
 * explains before walking the path or pressing the buttons. CountGivens never builds a board;
 * RuledOutBy turns the candidates into the masks the solver takes.
 */
#include "solve_cli/SolvePuzzle.h"

#include <utility>

#include "exact_solver/ExactSolver.h"
#include "puzzle_files/PuzzleText.h"
#include "solution_path/SolutionPath.h"
#include "solver_session/CandidateEdits.h"
#include "solver_session/CellEntry.h"

namespace marvik::solve_cli {

namespace {

// The digits each cell's candidates leave out, as the exact solver takes them.
exact_solver::RuledOut RuledOutBy(const puzzle_files::CandidateGrid& candidates) {
    exact_solver::RuledOut ruledOut{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // The complement keeps only the low nine bits, so a candidate mask of 0x005 becomes
            // 0x1FA: every bit not among the candidates is ruled out.
            ruledOut[static_cast<std::size_t>(9 * r + c)] =
                static_cast<std::uint16_t>(~candidates[r][c] & 0x1FF);
        }
    }
    return ruledOut;
}

}  // namespace

SolvedPuzzle SolveGivens(const puzzle_files::DigitGrid& givens, const SolveRequest& request,
                         const puzzle_files::CandidateGrid* candidates) {
    SolvedPuzzle result;
    // What "問題入力" leaves: problem entry on a cleared board.
    Board board;
    board.inputMode = problemEntry;
    board.ClearBoard();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int d = givens[r][c];
            // Values outside 1 to 9 are empty cells, so a 0 is skipped rather than rejected.
            if (d < 1 || d > 9) {
                continue;
            }
            // The first given that is not Placed ends the puzzle with its row and column kept;
            // later givens are never tried, and report and board stay empty.
            if (EnterDigit(board, r, c, d).change != CellChange::Placed) {
                result.rejectedRow = r;
                result.rejectedCol = c;
                result.reason = std::to_string(r + 1) + " 行 " + std::to_string(c + 1) +
                                " 列の問題の数字 " + std::to_string(d) +
                                " が他の問題の数字と重複しています。";
                return result;
            }
        }
    }
    // Candidates go in only after the switch to answer entry, when every given is already on the
    // board.
    board.inputMode = answerEntry;
    if (candidates != nullptr) {
        PutCandidates(board, *candidates);
    }
    if (request.rate) {
        result.rating = candidates != nullptr ? RateBoard(board) : RatePuzzle(givens);
    }
    // The explained path where it is printed, or where a level 6 puzzle
    // needs its hardest strategy; the rounds' report and board below stay
    // those of the buttons alone.
    result.hardestAsked = request.rate && request.explain;
    // hardestAsked requires request.rate, so rating has been set above before it is dereferenced
    // here.
    const bool hardestNeeded = result.hardestAsked && result.rating->level == highestLevel;
    const bool explainPath = request.explain && request.path;
    if (explainPath || hardestNeeded) {
        ExplainedPuzzle explained = ExplainBoard(board, explainPath);
        if (hardestNeeded) {
            result.hardest = explained.hardest;
        }
        if (explainPath) {
            for (const PrintedStep& step : explained.steps) {
                result.path.push_back(step.line);
            }
            result.path.push_back(explained.end.line);
            result.steps = std::move(explained.steps);
            result.explainedEnd = std::move(explained.end);
        }
    }
    // The explained branch above fills only the path, so the report and board there come from
    // PressButtonsToTheEnd instead.
    if (request.path && !explainPath) {
        const PathEnd end = WalkPath(board, [&](PathStep&& step) {
            result.path.push_back(StepLine(step));
            return true;
        });
        result.path.push_back(EndLine(end));
        result.report = end.report;
        result.board = puzzle_files::WritePuzzleLine(end.digits);
    } else {
        result.report = PressButtonsToTheEnd(board);
        result.board = puzzle_files::WritePuzzleLine(board.cellDigit);
    }
    return result;
}

SolvedPuzzle CountGivens(const puzzle_files::DigitGrid& givens, bool withSolution,
                         const puzzle_files::CandidateGrid* candidates) {
    SolvedPuzzle result;
    // A limit of 2 is enough to tell no solution, one solution and more than one apart.
    const exact_solver::Solutions solutions =
        candidates != nullptr
            ? exact_solver::CountSolutions(exact_solver::ToGrid(givens), RuledOutBy(*candidates), 2)
            : exact_solver::CountSolutions(givens, 2);
    result.solutions = solutions.count;
    // The solution is written only when it is unique; with 0 or 2 it stays empty.
    if (withSolution && solutions.count == 1) {
        result.solution = puzzle_files::WritePuzzleLine(exact_solver::ToDigitGrid(solutions.first));
    }
    return result;
}

}  // namespace marvik::solve_cli
