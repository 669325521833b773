// marvik-solve: Kivaro's buttons pressed to the end on puzzles from files or
// standard input, with what they did printed a puzzle at a time.
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "solve_cli/SolveRun.h"

int main(int argc, char** argv) {
    // A write past a file-size limit then fails with EFBIG and is reported
    // as any other write that fails, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    marvik::solve_cli::RunStreams streams;
    streams.progress = ::isatty(STDERR_FILENO) == 1;
    streams.outOnTerminal = streams.progress && ::isatty(STDOUT_FILENO) == 1;
    return marvik::solve_cli::SolveMain(arguments, streams);
}
