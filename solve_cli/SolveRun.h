// A whole run of marvik-solve: every input read in order, its puzzles solved
// on the chosen number of threads, and the results written in input order as
// soon as the ones before them are done, with little held in memory at any
// time. No Qt.
#pragma once

#include <chrono>
#include <cstdio>

#include "solve_cli/SolveOptions.h"

namespace marvik::solve_cli {

// The exit status of a run.
inline constexpr int exitGood = 0;
inline constexpr int exitBadPuzzle = 1;     // a bad puzzle, or an input without any
inline constexpr int exitUsageOrInput = 2;  // a usage error, or an input that cannot be read
inline constexpr int exitWriteFailed = 3;   // the results could not be written

struct RunStreams {
    std::FILE* out = stdout;  // the results and the totals
    std::FILE* err = stderr;  // bad puzzles, unreadable inputs, the progress line
    // Show a progress line on err while a run takes longer than progressDelay.
    bool progress = false;
    // out is the same terminal as err: the progress line is taken away
    // before results are written.
    bool outOnTerminal = false;
    // How long a run goes before the progress line shows.
    std::chrono::milliseconds progressDelay{1000};
};

// Runs the options' inputs (help and version are the caller's) and returns
// the exit status. Whatever goes to err goes after every result before it
// has gone to out, so that the two never cut a line in two and keep their
// order when they share a terminal or a file. When out cannot be written,
// err says so and the run ends.
int RunSolve(const SolveOptions& options, const RunStreams& streams);

// The whole program: parses the arguments after the program name, prints
// help, version or a usage error, or runs. Returns the exit status.
int SolveMain(const std::vector<std::string>& arguments, const RunStreams& streams);

}  // namespace marvik::solve_cli
