/*
 * Alternates button rounds and strategy steps on a copy of start: WalkPathOn presses buttons as
 * far as they go, then the refreshed board becomes a strategy grid whose simplest step is applied,
 * and the loop returns to the buttons. One counter numbers both kinds of step.
 */
#include "solution_path/ExplainedPath.h"

#include <utility>

#include "exact_solver/ExactSolver.h"

namespace marvik {

ExplainedEnd WalkExplainedPath(const Board& start, const ExplainOptions& options,
                               const ExplainedStepFound& onStep) {
    Board board = start;
    ExplainedEnd end;
    int number = 0;
    strategies::StrategyOptions strategyOptions;
    strategyOptions.uniqueSolutionShown = options.uniqueSolutionShown;
    while (true) {
        // end.rounds is overwritten every round, so it holds only the last one; number tracks the
        // last button step so that strategy steps continue its count.
        end.rounds = WalkPathOn(board, number, [&](PathStep&& step) {
            number = step.number;
            ++end.buttonSteps;
            return onStep(ExplainedStep(std::move(step)));
        });
        if (end.rounds.report.stopped) {
            end.stopped = true;
            return end;
        }
        if (end.rounds.report.solved) {
            end.solved = true;
            return end;
        }
        if (end.rounds.report.Contradiction()) {
            end.contradiction = true;
            return end;
        }
        // Refreshed first so that the grid's candidates match the digits the rounds left.
        board.RefreshCandidates();
        const strategies::StrategyGrid grid = strategies::GridFromBoard(board);
        if (!strategies::HasNoVisibleContradiction(grid)) {
            end.contradiction = true;
            return end;
        }
        std::optional<strategies::StrategyStep> step =
            strategies::FindSimplestStep(grid, strategyOptions);
        if (!step) {
            return end;
        }
        const Board before = board;
        strategies::ApplyStep(board, *step);
        if (board == before) {
            // A step the board does not take would come again and again.
            return end;
        }
        ++end.strategySteps;
        StrategyPathStep found;
        // With three button steps before it, this step gets number 4.
        found.number = ++number;
        found.step = std::move(*step);
        found.after = board;
        if (!onStep(ExplainedStep(std::move(found)))) {
            end.stopped = true;
            return end;
        }
    }
}

bool GivensHaveOneSolution(const Board& board) {
    ByteGrid givens{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Digits the player entered count as empty, so only the puzzle's givens are checked.
            givens[r][c] = board.cellGiven[r][c] != 0 ? board.cellDigit[r][c] : 0;
        }
    }
    return exact_solver::CountSolutions(givens).count == 1;
}

}  // namespace marvik
