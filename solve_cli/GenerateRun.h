// marvik-solve --generate: new puzzles made on the chosen number of threads
// and written in order as soon as the ones before them are done, with little
// held in memory at any time. No Qt.
#pragma once

#include "solve_cli/SolveOptions.h"
#include "solve_cli/SolveRun.h"

namespace marvik::solve_cli {

// Writes the options' number of new puzzles of their level and symmetry in
// their format: puzzle i (from 0) is made from PuzzleSeed(seed, i), so the
// output is the same on any number of threads. Without a seed in the options
// a random one is taken and told on err. Returns the exit status.
int RunGenerate(const SolveOptions& options, const RunStreams& streams);

}  // namespace marvik::solve_cli
