// One puzzle through marvik's own code: the givens entered in problem entry
// as a user enters them, answer entry chosen, then every button pressed in
// rounds to the end. No Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle_files/DigitGrid.h"
#include "solve_cli/ExplainedSteps.h"
#include "solving/ButtonRounds.h"
#include "solving/Rating.h"

namespace marvik::solve_cli {

struct SolvedPuzzle {
    // Empty when every given was placed; else why the puzzle is bad.
    std::string reason;
    // The given the placement check took back (row and col from 0), when
    // reason is set.
    int rejectedRow = -1;
    int rejectedCol = -1;
    // The 81 cells row by row after the last round, '.' for an empty cell.
    std::string board;
    SolveReport report;
    // The solutions of the givens counted to two (2: two or more), when
    // they were counted; else -1.
    int solutions = -1;
    // The one solution, 81 digits, when it was asked for and there is one.
    std::string solution;
    // The path's lines (the steps, then the end) when they were asked for;
    // else empty. Explained, a strategy step's line holds its further lines
    // after a '\n' each.
    std::vector<std::string> path;
    // The explained path (--path --explain): its steps and its end, of
    // which path holds the lines.
    std::vector<PrintedStep> steps;
    std::optional<PrintedEnd> explainedEnd;
    // The givens' level, when it was asked for.
    std::optional<Rating> rating;
    // --rate --explain: the hardest strategy of a level 6 puzzle's explained
    // path (none when it finishes without one, or does not finish).
    bool hardestAsked = false;
    std::optional<HardestStrategy> hardest;
    bool ok() const { return reason.empty(); }
};

// What a puzzle's result holds beside the rounds' report and board.
struct SolveRequest {
    // The path's lines, from the same rounds.
    bool path = false;
    // The givens' level.
    bool rate = false;
    // The path goes on past the buttons with strategy steps, and a level 6
    // puzzle gets its hardest strategy.
    bool explain = false;
};

// "問題入力" on an empty board, each given (1 to 9; other values are no given)
// placed with the window's placement code row by row, "答え入力", then the
// button rounds. A given that the placement check takes back ends it there.
// With candidates, the rounds start from them: every digit not among a
// cell's candidates is ruled out first, as a paste of them does in the
// window; the rating then counts the solutions that keep to them and
// presses the buttons from there (RateBoard), and the explained path starts
// there too.
SolvedPuzzle SolveGivens(const puzzle_files::DigitGrid& givens, const SolveRequest& request = {},
                         const puzzle_files::CandidateGrid* candidates = nullptr);

// The solutions of the givens counted to two by the exact solver, with the
// one solution when withSolution; no button is pressed, so givens that
// clash are no fault but have no solution. With candidates, only the
// solutions that keep to them count.
SolvedPuzzle CountGivens(const puzzle_files::DigitGrid& givens, bool withSolution,
                         const puzzle_files::CandidateGrid* candidates = nullptr);

}  // namespace marvik::solve_cli
