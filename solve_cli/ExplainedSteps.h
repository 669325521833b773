// marvik-solve --explain: the helper's explained way (the button rounds, then
// the simplest strategy step where they stop, then the rounds again) from a
// puzzle's first board to its end, as the results write it: each step's
// line, what it placed and ruled out, how the way ended, and the hardest
// strategy it took. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "solution_path/ExplainedPath.h"
#include "strategies/Strategy.h"

namespace marvik::solve_cli {

// One step of the explained way, a button press that changed something or
// a strategy step.
struct PrintedStep {
    int number = 0;  // from 1, buttons' and strategies' steps together
    bool byStrategy = false;
    // The button's caption, or the strategy's Japanese name.
    std::string_view name;
    // A button's number (its command), the round of the press, and whether
    // it showed the duplicate message.
    int command = 0;
    int round = 0;
    bool duplicate = false;
    // A strategy's stable id, its family's id and its score.
    std::string_view id;
    std::string_view family;
    int score = 0;
    // Digits placed and candidates ruled out, rows and columns from 0, in
    // cell order, then digit order.
    std::vector<strategies::CellDigit> placed;
    std::vector<strategies::CellDigit> ruledOut;
    // What the step did: a press's change ("r4c1 r4c7: 3 9 を除外"), or the
    // strategy's explanation (a forcing step's branches after a '\n' each).
    std::string text;
    // The step as the text results write it: the --path line of a press; a
    // strategy's number, name and explanation, each further line of it
    // indented (after a '\n').
    std::string line;
};

struct PrintedEnd {
    // "solved", "stuck" (neither the buttons nor a strategy goes on) or
    // "contradiction".
    std::string_view status;
    // The digits at the end, 81 characters, '.' for an empty cell.
    std::string board;
    // The last line of the text results: "完成", or why the way ends there.
    std::string line;
};

// The strategy of the highest score that a step of the way took (the first
// of them on a tie).
struct HardestStrategy {
    std::string_view id;
    std::string_view name;
    int score = 0;
};

struct ExplainedPuzzle {
    std::vector<PrintedStep> steps;  // only when they were asked for
    PrintedEnd end;
    // Set only when the way finished the puzzle with at least one strategy
    // step.
    std::optional<HardestStrategy> hardest;
};

// Walks the explained way from start (the board as the rounds start from
// it), the uniqueness strategies allowed only when the exact solver shows
// that its givens have one solution. withSteps: every step is kept too.
ExplainedPuzzle ExplainBoard(const Board& start, bool withSteps);

// The text line of a strategy step: "14. X-Wing: 2 行目、6 行目 の 4 は…を除外",
// each further line of the explanation on a line of its own, indented.
std::string StrategyStepLine(const StrategyPathStep& step);
// The last line of an explained way: "完成", "ここから先はボタンでも戦略でも
// 進めません（残り 12 マス）", or, when the board shows a contradiction,
// "盤面に矛盾があるので、ここから先は進めません（残り 12 マス）".
std::string ExplainedEndLine(const ExplainedEnd& end);

}  // namespace marvik::solve_cli
