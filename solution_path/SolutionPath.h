// The whole way from a board to the end as the button rounds of
// marvik-solve take it: one step a press that changed something, with what
// it ruled out or filled, the presses that lead to it and the board it left,
// and the lines a person reads ("3. 複合1（…） r4c1 r4c7: 3 9 を除外").
// The same lines are the window's list, its copy and marvik-solve --path.
// No Qt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Button.h"
#include "solving/ButtonRounds.h"
#include "solving/PressEffect.h"

namespace marvik {

struct PathStep {
    int number = 0;  // 1 for the first step
    int round = 0;   // the round of the press, 1 for the first
    Button button = Button::Pointing;
    // What the press ruled out beyond the refresh that opens it, or filled.
    PressEffect effect;
    // The press showed "間違っています。" (a duplicate on the board).
    bool duplicateShown = false;
    // Every press since the step before (or the start), this step's last:
    // pressed in order on the board the step before left, they leave `after`.
    std::vector<Button> presses;
    // The board as the press left it.
    Board after;
};

struct PathEnd {
    SolveReport report;
    // The digits the last round left, and how many cells are empty.
    ByteGrid digits{};
    int emptyCells = 0;
};

// Called with each step as it is found; returning false ends the walk there.
using StepFound = std::function<bool(PathStep&& step)>;

// Presses the button rounds on a copy of start, exactly as marvik-solve and
// the window's buttons press them, and hands on every press that ruled
// something out or filled a cell. The end says how the rounds ended; its
// report is stopped when onStep ended the walk.
PathEnd WalkPath(const Board& start, const StepFound& onStep);
// WalkPath on the board itself, which the rounds leave as they end; the
// steps are numbered on from stepsBefore.
PathEnd WalkPathOn(Board& board, int stepsBefore, const StepFound& onStep);

// The whole path at once.
struct SolutionPath {
    std::vector<PathStep> steps;
    PathEnd end;
};
SolutionPath FindPath(const Board& start);

// ---- The lines a person reads

// The button's caption and what it does: "複合1（ボックスの候補が一列に並ぶとき）".
std::string ButtonLabel(Button button);
// What a press changed: "r2c5 = 7、r3c1 = 4" for fills, cells with the same
// digits ruled out grouped, "r4c1 r4c7: 3 9 を除外、r5c2: 6 を除外", in
// reading order of their first cells.
std::string ChangeText(const PressEffect& effect);
// What the step changed, and "（重複）" when the press showed the duplicate
// message.
std::string StepChangeText(const PathStep& step);
// "3. 複合1（ボックスの候補が一列に並ぶとき） r4c1 r4c7: 3 9 を除外".
std::string StepLine(const PathStep& step);
// "完成", or "ここから先はボタンでは進めません（残り 12 マス）" with "重複あり"
// and "矛盾あり" after the count when the rounds showed a duplicate or left
// an empty cell without candidates.
std::string EndLine(const PathEnd& end);
// Every step's line, then the end's.
std::vector<std::string> PathLines(const SolutionPath& path);

}  // namespace marvik
