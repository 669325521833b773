#include "solve_cli/SolveOptions.h"

#include <sched.h>

#include <charconv>
#include <thread>

namespace marvik::solve_cli {

namespace {

constexpr int maxJobs = 1024;

// A whole decimal number 1 to maxJobs.
bool ReadJobs(const std::string& text, int& jobs) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < 1 || value > maxJobs) {
        return false;
    }
    jobs = value;
    return true;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    SolveOptions& options = parsed.options;
    bool formatChosen = false;
    const auto chooseFormat = [&](Format format, const std::string& option) {
        if (formatChosen && options.format != format) {
            parsed.error = option + " cannot be combined with another output format";
        }
        formatChosen = true;
        options.format = format;
    };
    const auto chooseSummary = [&](Summary summary) {
        // --summary-only wins over --summary, whichever comes first.
        if (options.summary != Summary::Only) {
            options.summary = summary;
        }
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size() && parsed.ok(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            options.files.push_back(argument);
            continue;
        }
        std::string jobsText;
        bool jobsGiven = false;
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--csv") {
            chooseFormat(Format::Csv, argument);
        } else if (argument == "--json") {
            chooseFormat(Format::Json, argument);
        } else if (argument == "--text") {
            chooseFormat(Format::Text, argument);
        } else if (argument == "--summary") {
            chooseSummary(Summary::AfterResults);
        } else if (argument == "--summary-only") {
            chooseSummary(Summary::Only);
        } else if (argument == "--stuck-only") {
            options.stuckOnly = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--jobs" || argument == "-j") {
            if (i + 1 == arguments.size()) {
                parsed.error = argument + " needs a number";
                break;
            }
            jobsText = arguments[++i];
            jobsGiven = true;
        } else if (argument.starts_with("--jobs=")) {
            jobsText = argument.substr(7);
            jobsGiven = true;
        } else if (argument.starts_with("-j")) {
            jobsText = argument.substr(2);
            jobsGiven = true;
        } else {
            parsed.error = "unknown option " + argument;
        }
        if (jobsGiven && !ReadJobs(jobsText, options.jobs)) {
            parsed.error = "the number of jobs must be a whole number from 1 to " +
                           std::to_string(maxJobs) + ", not '" + jobsText + "'";
        }
    }
    if (parsed.ok() && options.files.empty()) {
        options.files.push_back("-");
    }
    return parsed;
}

int AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) {
        return CPU_COUNT(&set);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

std::string VersionText() {
    return "marvik-solve " NP_VERSION "\n";
}

std::string HelpText() {
    return R"(Usage: marvik-solve [OPTION]... [FILE]...
Solve 9x9 number-placement puzzles the way the buttons of Kivaro (marvik)
solve them, and print what the buttons did to each puzzle.

For each puzzle the givens are entered in problem entry with Kivaro's own
placement check, answer entry is chosen, and then one round after another
presses the 18 technique buttons (Command11 to Command26, Command28,
Command29), the fill "*" (Command10) and the fill "口" (Command9), until a
whole round changes nothing.

With no FILE, or when FILE is -, standard input is read.

Input:
  A FILE holding a Kivaro puzzle file (*.kvr; told by its content, whatever
  its name) is one puzzle: its cells with the given flag. Any other FILE is
  puzzle text, any number of puzzles: one puzzle of 81 cells a line, or grids
  of 9 lines of 9 cells (.sdk, .ss). A cell is a digit 1 to 9, or one of
  . 0 * _ - for an empty cell; blanks, | and + between cells are ignored, and
  so are blank lines, lines of - = + | and lines starting with #.

Output (on standard output, in input order):
  (default)       one block a puzzle: "FILE:LINE: solved" or "stuck", the
                  number of rounds, "重複" when the duplicate message was
                  shown, "contradiction" when an empty cell has every digit
                  ruled out; the final board as 81 characters ('.' empty);
                  the candidates each technique button ruled out and the
                  digits each fill placed, by caption and command number
                  (only the buttons that did something)
  --csv           a header line, then one row a puzzle, a column a button
  --json          one JSON object a line
  --text          the default block
  --stuck-only    print only the puzzles that were not solved
  --summary       after the results, print the totals: puzzles, bad ones,
                  solved and their share, stuck, "重複" shown,
                  contradictions, rounds, each button's count, the time and
                  puzzles a second (CSV: a second table after a blank line;
                  JSON: one last object with the key "summary")
  --summary-only  print the totals alone

Running:
  -j, --jobs N    solve on N threads (default: every core this process may
                  use); the results still come in input order, each as soon
                  as the ones before it are done
  -h, --help      print this help and exit
      --version   print the version and exit

Bad puzzles are reported on standard error as "FILE:LINE: REASON" and the
other puzzles go on; the reasons of the puzzle-text reader are Japanese, the
program's own messages English. A puzzle is bad when the text is not a
puzzle, or when the placement check takes a given back. When standard error
is a terminal and a run takes longer than a second, a progress line is shown
there.

Exit status:
  0  every puzzle was good
  1  some puzzle was bad, or an input held no puzzle
  2  a usage error, or an input that could not be read (the others are still
     solved)
)";
}

}  // namespace marvik::solve_cli
