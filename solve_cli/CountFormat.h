// The results of marvik-solve --count-only: each puzzle's count of
// solutions, with the one solution when asked for, as text, CSV or JSON
// lines, and their totals. No Qt, no I/O.
#pragma once

#include <string>
#include <string_view>

#include "solve_cli/ResultFormat.h"
#include "solve_cli/SolveOptions.h"
#include "solve_cli/SolvePuzzle.h"

namespace marvik::solve_cli {

// The header line of the CSV counts, with its line end.
void AppendCountCsvHeader(bool withSolution, std::string& out);

// One puzzle's count in the format, with its line end(s).
void AppendCountResult(Format format, std::string_view file, int line, const SolvedPuzzle& puzzle,
                       bool withSolution, std::string& out);

// The totals of the counts: puzzles, bad ones, by count of solutions, the
// time and the threads. In CSV, a header line and one row.
void AppendCountSummary(Format format, const Totals& totals, double seconds, int jobs,
                        std::string& out);

}  // namespace marvik::solve_cli
