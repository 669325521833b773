// The deductions of the level's button families (solving/Rating.h) done the
// quick way, on one candidate set per cell, for the generator to choose which
// puzzles are worth rating: singles (level 1), pointing and claiming (2), naked
// and hidden pairs of rows, columns and boxes (3), naked triples of rows,
// columns and boxes, triples of digits held in one segment of a box, and
// naked quads of rows and columns (4); two-line rectangles across bands or
// stacks, pair chains through a box and Tarsel wings (5). Each family only ever rules out, and
// rules out no less on a board with fewer candidates, so that pressing them in
// any order to the end leaves the same candidates: the level found here is the
// one the buttons find, which a test checks on many generated puzzles. The
// generator still rates every puzzle it hands out with the buttons themselves.
// No Qt, no allocation.
#pragma once

#include <array>
#include <cstdint>

#include "exact_solver/ExactSolver.h"

namespace puzzle_generator {

// The highest level whose families are done here.
inline constexpr int highestLogicLevel = 5;

class LogicState {
  public:
    enum class Outcome { Solved, Stuck, Contradiction };

    // The givens placed (0 for an empty cell). Givens that clash leave a
    // contradiction.
    static LogicState FromGivens(const exact_solver::Grid& givens);

    // Places a digit in an empty cell; a digit the cell no longer allows is a
    // contradiction. Nothing is deduced until the next Close.
    void Place(int cell, int digit);

    // Applies the families of levels 1 to level (1 to highestLogicLevel)
    // until none rules anything more out.
    Outcome Close(int level);

    bool Contradicted() const { return contradiction_; }
    // Empty cells left.
    int OpenCells() const { return open_; }
    // The digit of a cell, 0 while it is empty.
    std::uint8_t Digit(int cell) const { return digit_[cell]; }

  private:
    bool CloseSingles();
    bool RuleOut(int cell, std::uint16_t digits);
    bool RuleOutLockedCandidates();
    bool RuleOutPairs();
    bool RuleOutTriplesAndQuads();
    bool RuleOutCrossBandXWings();
    bool RuleOutBoxPatterns();
    bool RuleOutNakedSets(int unit, int size);
    void TakePositions();

    // Candidate digits of each empty cell (bit d - 1 for digit d); 0 once filled.
    std::array<std::uint16_t, 81> candidates_{};
    std::array<std::uint8_t, 81> digit_{};
    // Digits placed in each unit: rows 0-8, columns 9-17, boxes 18-26.
    std::array<std::uint16_t, 27> placed_{};
    // Per unit and digit, the unit's cells (bit k for its k-th cell) that
    // still hold the digit as a candidate; filled by TakePositions, again
    // only after a candidate went.
    std::array<std::array<std::uint16_t, 9>, 27> positions_{};
    bool positionsTaken_ = false;
    int open_ = 81;
    bool contradiction_ = false;
};

// The level of the givens by the families above: the first level from 1 to
// highest whose families fill every cell, else highest + 1 (also for givens
// with no solution or several). A highest above highestLogicLevel counts as
// highestLogicLevel.
int LogicLevel(const exact_solver::Grid& givens, int highest);

}  // namespace puzzle_generator
