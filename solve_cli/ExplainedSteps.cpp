/*
 * Turns the helper's explained way into what the results print. ExplainBoard drives
 * WalkExplainedPath from the start board. For each button press or strategy step it keeps a
 * PrintedStep when steps are asked for, and it tracks the highest-scoring strategy step as it
 * goes. The end of the way becomes a status word, the final board as a puzzle line and a last text
 * line. StrategyStepLine and ExplainedEndLine build the text lines that PrintStrategyStep and
 * ExplainBoard store.
 */
#include "solve_cli/ExplainedSteps.h"

#include <utility>
#include <variant>

#include "hints/ButtonTexts.h"
#include "puzzle_files/PuzzleText.h"

namespace marvik::solve_cli {

namespace {

// What is written before each further line of a strategy's explanation.
constexpr std::string_view continuationIndent = "    ";

// Narrows row, column and digit to the byte fields of CellDigit; callers pass rows and columns 0
// to 8 and digits 1 to 9.
strategies::CellDigit At(int row, int col, int digit) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col),
            static_cast<std::uint8_t>(digit)};
}

PrintedStep PrintButtonStep(const PathStep& step) {
    PrintedStep printed;
    printed.number = step.number;
    printed.name = TextOf(step.button).caption;
    printed.command = NumberOf(step.button);
    printed.round = step.round;
    printed.duplicate = step.duplicateShown;
    // Scans cells row by row and, within a cell, digits 1 to 9, so placed and ruledOut come out in
    // cell order, then digit order; a 0 in filled means the press placed nothing there.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (step.effect.filled[r][c] != 0) {
                printed.placed.push_back(At(r, c, step.effect.filled[r][c]));
            }
            for (int d = 1; d <= 9; ++d) {
                // digitBit[d - 1] is the candidate bit of digit d in the cell's ruled-out mask.
                if ((step.effect.ruledOut[r][c] & digitBit[d - 1]) != 0) {
                    printed.ruledOut.push_back(At(r, c, d));
                }
            }
        }
    }
    printed.text = StepChangeText(step);
    printed.line = StepLine(step);
    return printed;
}

PrintedStep PrintStrategyStep(const StrategyPathStep& step) {
    PrintedStep printed;
    printed.number = step.number;
    printed.byStrategy = true;
    printed.name = step.step.name;
    printed.id = step.step.id;
    // An id that names no known strategy leaves family empty.
    if (const strategies::Strategy* strategy = strategies::StrategyById(step.step.id)) {
        printed.family = strategies::FamilyId(strategy->family);
    }
    printed.score = step.step.score;
    printed.placed = step.step.placed;
    printed.ruledOut = step.step.ruledOut;
    printed.text = step.step.text;
    printed.line = StrategyStepLine(step);
    return printed;
}

}  // namespace

std::string StrategyStepLine(const StrategyPathStep& step) {
    std::string line = std::to_string(step.number) + ". " + std::string(step.step.name) + ": ";
    // Copies the explanation and writes the indent after every '\n', so each further line, such as
    // a forcing step's branch, sits indented under the first.
    for (const char ch : step.step.text) {
        line += ch;
        if (ch == '\n') {
            line += continuationIndent;
        }
    }
    return line;
}

std::string ExplainedEndLine(const ExplainedEnd& end) {
    if (end.solved) {
        return "完成";
    }
    const std::string left = "（残り " + std::to_string(end.rounds.emptyCells) + " マス）";
    if (end.contradiction) {
        return "盤面に矛盾があるので、ここから先は進めません" + left;
    }
    return "ここから先はボタンでも戦略でも進めません" + left;
}

ExplainedPuzzle ExplainBoard(const Board& start, bool withSteps) {
    ExplainedPuzzle explained;
    ExplainOptions options;
    // Uniqueness strategies are allowed only when the givens are shown to have exactly one
    // solution.
    options.uniqueSolutionShown = GivensHaveOneSolution(start);
    HardestStrategy hardest;
    const ExplainedEnd end = WalkExplainedPath(start, options, [&](ExplainedStep&& step) {
        if (const auto* strategyStep = std::get_if<StrategyPathStep>(&step)) {
            // The strict > keeps the first strategy of the top score on a tie; the hardest is
            // tracked even when withSteps is false.
            if (strategyStep->step.score > hardest.score) {
                hardest = {strategyStep->step.id, strategyStep->step.name,
                           strategyStep->step.score};
            }
            if (withSteps) {
                explained.steps.push_back(PrintStrategyStep(*strategyStep));
            }
        } else if (withSteps) {
            explained.steps.push_back(PrintButtonStep(std::get<PathStep>(step)));
        }
        // Returning true lets the walk go on to its end.
        return true;
    });
    // solved is checked before contradiction, and anything else is stuck.
    explained.end.status = end.solved ? "solved" : end.contradiction ? "contradiction" : "stuck";
    explained.end.board = puzzle_files::WritePuzzleLine(end.rounds.digits);
    explained.end.line = ExplainedEndLine(end);
    // A way that ends unsolved, or is finished by buttons alone, leaves hardest unset.
    if (end.solved && end.strategySteps > 0) {
        explained.hardest = hardest;
    }
    return explained;
}

}  // namespace marvik::solve_cli
