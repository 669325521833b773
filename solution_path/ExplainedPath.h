// The helper's whole way to the end, every step explained: the button rounds
// as far as they go (exactly as WalkPath presses them), then the simplest
// strategy step applied to the board as a person would apply it, then the
// buttons again, and so on until the board is solved or neither the buttons
// nor any strategy goes on. No Qt.
#pragma once

#include <functional>
#include <variant>

#include "board/Board.h"
#include "solution_path/SolutionPath.h"
#include "strategies/Strategy.h"

namespace marvik {

// A strategy step on the way.
struct StrategyPathStep {
    int number = 0;  // among all steps, buttons' and strategies', from 1
    strategies::StrategyStep step;
    // The board as the step left it (strategies::ApplyStep, refreshed).
    Board after;
};

// A button press that changed something, or a strategy step.
using ExplainedStep = std::variant<PathStep, StrategyPathStep>;

// Called with each step as it is found; returning false ends the walk there.
using ExplainedStepFound = std::function<bool(ExplainedStep&& step)>;

struct ExplainOptions {
    // The exact solver has shown that the givens have exactly one solution:
    // the uniqueness strategies may be used.
    bool uniqueSolutionShown = false;
};

struct ExplainedEnd {
    // How the last button rounds ended (their report, the digits they left).
    PathEnd rounds;
    bool solved = false;
    // A duplicate was shown, an empty cell has no candidate left, or a digit
    // has no place left in a unit: the board has no solution.
    bool contradiction = false;
    // The onStep callback ended the walk.
    bool stopped = false;
    int buttonSteps = 0;
    int strategySteps = 0;
    // Neither the buttons nor a strategy goes on, on a board that is not
    // solved and shows no contradiction.
    bool Stuck() const { return !solved && !contradiction && !stopped; }
};

// Walks from start (not changed) to the end, handing on every step.
ExplainedEnd WalkExplainedPath(const Board& start, const ExplainOptions& options,
                               const ExplainedStepFound& onStep);

// The givens (cellGiven) of the board have exactly one solution, by the
// exact solver: what ExplainOptions::uniqueSolutionShown asks for.
bool GivensHaveOneSolution(const Board& board);

}  // namespace marvik
