/*
 * Turns the button rounds into numbered steps and readable lines. WalkPathOn watches each press
 * through PressButtonsToTheEnd and collects the buttons pressed. It emits a step only for a press
 * that ruled something out or placed a digit, and measures that step's effect against the board
 * just before the press. The text functions then build each step's line from ButtonLabel and
 * ChangeText, and EndLine closes the list.
 */
#include "solution_path/SolutionPath.h"

#include <utility>

#include "hints/ButtonTexts.h"

namespace marvik {

namespace {

// Rows and columns are counted from 0 here and from 1 in the text: row 3, column 0 gives r4c1.
std::string CellName(int row, int col) {
    return "r" + std::to_string(row + 1) + "c" + std::to_string(col + 1);
}

int EmptyCells(const Board& board) {
    int empty = 0;
    for (const auto& row : board.cellDigit) {
        for (const std::uint8_t digit : row) {
            empty += digit == 0 ? 1 : 0;
        }
    }
    return empty;
}

// What the press from before to after did: a fill's new digits, a
// technique's exclusions beyond the refresh it opens with.
PressEffect EffectBetween(const Board& before, const Board& after, Button button) {
    PressEffect effect;
    effect.button = button;
    // A fill is measured by its digits. Any other button is measured by candidates, against the
    // cube a refresh of before would give, so that exclusions made by the refresh that opens the
    // press are not counted as the press's own.
    if (IsFillButton(button)) {
        effect.filled = FilledBetween(before.cellDigit, after.cellDigit);
    } else {
        effect.ruledOut = RuledOutBetween(RefreshedCube(before), after.excluded);
    }
    return effect;
}

}  // namespace

PathEnd WalkPath(const Board& start, const StepFound& onStep) {
    Board board = start;
    return WalkPathOn(board, 0, onStep);
}

PathEnd WalkPathOn(Board& board, int stepsBefore, const StepFound& onStep) {
    // before follows every press, whether it changed anything or not, so each effect covers
    // exactly one press.
    Board before = board;
    PathStep step;
    step.number = stepsBefore;
    PathEnd end;
    end.report = PressButtonsToTheEnd(board, [&](const PressRecord& press, const Board& after) {
        step.presses.push_back(press.button);
        const bool duplicate = press.report->Said(PressMessage::Duplicate) > 0;
        bool go = true;
        if (press.ruledOut + press.placed > 0) {
            ++step.number;
            step.round = press.round;
            step.button = press.button;
            step.effect = EffectBetween(before, after, press.button);
            step.duplicateShown = duplicate;
            step.after = after;
            // next carries the number on, so the following step counts from here while its list of
            // presses starts empty.
            PathStep next;
            next.number = step.number;
            go = onStep(std::exchange(step, std::move(next)));
        }
        before = after;
        return go;
    });
    // The digits and the empty count come from the board as the rounds left it, also when onStep
    // ended the walk early.
    end.digits = board.cellDigit;
    end.emptyCells = EmptyCells(board);
    return end;
}

SolutionPath FindPath(const Board& start) {
    SolutionPath path;
    path.end = WalkPath(start, [&](PathStep&& step) {
        path.steps.push_back(std::move(step));
        return true;
    });
    return path;
}

std::string ButtonLabel(Button button) {
    const ButtonText& text = TextOf(button);
    return std::string(text.caption) + "（" + std::string(text.name) + "）";
}

std::string ChangeText(const PressEffect& effect) {
    std::string text;
    const auto add = [&text](const std::string& part) {
        // The first part goes in bare; each later part follows the Japanese comma.
        text += text.empty() ? part : "、" + part;
    };
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (effect.filled[r][c] != 0) {
                add(CellName(r, c) + " = " + std::to_string(effect.filled[r][c]));
            }
        }
    }
    // Cells ruled out of the same digits go together, in the reading order
    // of the first cell of each group.
    std::array<bool, 81> named{};
    // Example: if cells 0 and 6 both lose 3 and 9, the scan at i = 0 names r1c1 and r1c7 together
    // and marks both, so i = 6 is skipped later.
    for (int i = 0; i < 81; ++i) {
        const std::uint16_t digits = effect.ruledOut[i / 9][i % 9];
        if (digits == 0 || named[i]) {
            continue;
        }
        std::string cells;
        for (int k = i; k < 81; ++k) {
            if (effect.ruledOut[k / 9][k % 9] == digits) {
                named[k] = true;
                cells += (cells.empty() ? "" : " ") + CellName(k / 9, k % 9);
            }
        }
        std::string digitList;
        for (int d = 1; d <= 9; ++d) {
            if ((digits & digitBit[d - 1]) != 0) {
                digitList += (digitList.empty() ? "" : " ") + std::to_string(d);
            }
        }
        add(cells + ": " + digitList + " を除外");
    }
    return text;
}

std::string StepChangeText(const PathStep& step) {
    return ChangeText(step.effect) + (step.duplicateShown ? "（重複）" : "");
}

std::string StepLine(const PathStep& step) {
    return std::to_string(step.number) + ". " + ButtonLabel(step.button) + " " +
           StepChangeText(step);
}

std::string EndLine(const PathEnd& end) {
    if (end.report.solved) {
        return "完成";
    }
    std::string line =
        "ここから先はボタンでは進めません（残り " + std::to_string(end.emptyCells) + " マス";
    if (end.report.duplicateShown) {
        line += "、重複あり";
    }
    if (end.report.emptyCellWithoutCandidate) {
        line += "、矛盾あり";
    }
    return line + "）";
}

std::vector<std::string> PathLines(const SolutionPath& path) {
    std::vector<std::string> lines;
    // One line for each step, plus the end line.
    lines.reserve(path.steps.size() + 1);
    for (const PathStep& step : path.steps) {
        lines.push_back(StepLine(step));
    }
    lines.push_back(EndLine(path.end));
    return lines;
}

}  // namespace marvik
