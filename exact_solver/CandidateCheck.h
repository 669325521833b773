// A candidate state checked against the one solution of its givens: which
// placed digits differ from it and which empty cells have their solution
// digit ruled out. No Qt.
#pragma once

#include <bitset>

#include "exact_solver/ExactSolver.h"

namespace exact_solver {

// Cells by row-major index 0 to 80.
using CellSet = std::bitset<81>;

struct Mistakes {
    // Filled cells whose digit is not the solution's.
    CellSet wrongDigits;
    // Empty cells whose solution digit is ruled out.
    CellSet ruledOutSolutions;

    bool Any() const { return wrongDigits.any() || ruledOutSolutions.any(); }
};

// The state against a known solution: placed holds every digit on the board
// (0 for an empty cell), ruledOut the digits ruled out per cell, read for the
// empty cells only.
Mistakes FindMistakes(const Grid& solution, const Grid& placed, const RuledOut& ruledOut);

struct CandidateCheck {
    // The solutions of the givens, counted to two.
    Solutions solutions;
    // Against the one solution; nothing marked when there is not exactly one.
    Mistakes mistakes;

    // The givens have one solution, and every placed digit and every empty
    // cell's candidates left agree with it.
    bool SolutionAmongCandidates() const { return solutions.count == 1 && !mistakes.Any(); }
};

// Counts the solutions of the givens and, when there is one, finds the
// mistakes of the state (placed, ruledOut) against it.
CandidateCheck CheckCandidates(const Grid& givens, const Grid& placed, const RuledOut& ruledOut);

}  // namespace exact_solver
