// One search of the exact solver on its own, for the tests: CountSolutions
// lets a second search, which tries the options in the opposite order, take
// turns with the first on long searches, and either may settle the count, so
// each order is checked alone here.
#pragma once

#include "exact_solver/ExactSolver.h"

namespace exact_solver::detail {

// The count of CountSolutions(grid, ruledOut, limit) by one search that
// tries the options of each guess lowest first, or highest first.
Solutions CountInOneSearch(const Grid& grid, const RuledOut& ruledOut, int limit,
                           bool highestFirst);

}  // namespace exact_solver::detail
