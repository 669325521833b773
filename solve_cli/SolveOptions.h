// The command line of marvik-solve: what it is asked to read, how to print the
// results, and the help and version texts. No Qt, no I/O.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_generator/Symmetry.h"

namespace marvik::solve_cli {

enum class Format { Text, Csv, Json };

enum class Summary {
    None,
    AfterResults,  // --summary: the results, then the totals
    Only,          // --summary-only: the totals alone
};

struct SolveOptions {
    // The inputs in order; "-" is standard input, and no name at all means it too.
    std::vector<std::string> files;
    Format format = Format::Text;
    Summary summary = Summary::None;
    bool stuckOnly = false;
    // --count: the solutions of each puzzle's givens (those that keep to the
    // candidates written with it), counted to two, join its result.
    bool count = false;
    // --count-only: the count alone, without pressing a button; givens that
    // clash count none instead of being a bad puzzle.
    bool countOnly = false;
    // --solution, with --count-only: the one solution too.
    bool solution = false;
    // --path: each puzzle's steps as lines a person reads, in place of the
    // board and the counts (text), or as the array "path" (JSON).
    bool path = false;
    // --explain: the path goes on past the buttons with the simplest
    // strategy step wherever they stop (with --path), and a level 6 puzzle
    // gets its hardest strategy (with --rate).
    bool explain = false;
    // Solving threads; 0 until chosen: every core the process may use.
    int jobs = 0;
    bool help = false;
    bool version = false;
    // --rate: every result also gives the puzzle's level (solving/Rating.h).
    bool rate = false;
    // --generate N: N new puzzles are written instead of reading any; 0 when
    // not asked for.
    std::uint64_t generate = 0;
    // --level: the new puzzles' level 1 to 6, or 0 for any level.
    int level = 0;
    // --seed: where the new puzzles come from; without it a random seed,
    // which the run tells on standard error.
    std::optional<std::uint64_t> seed;
    // --symmetry: what the new puzzles' givens keep.
    puzzle_generator::Symmetry symmetry = puzzle_generator::Symmetry::HalfTurn;
};

struct ParsedCommandLine {
    SolveOptions options;
    // Empty when the command line is good; else what is wrong with it.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name. Options and file names may
// come in any order; "--" ends the options; "--jobs N", "--jobs=N", "-j N"
// and "-jN" are the same, and so are "--level N" and "--level=N" and the
// like for --generate, --seed and --symmetry.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help and of --version.
std::string HelpText();
std::string VersionText();

// The most puzzles one --generate run writes.
inline constexpr std::uint64_t maxGenerate = 1'000'000'000;

// The number of cores this process may run on (at least 1).
int AvailableCores();

}  // namespace marvik::solve_cli
