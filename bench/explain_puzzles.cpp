// Walks the helper's explained way (solution_path/ExplainedPath.h) on each
// puzzle read from the files named or standard input, one puzzle a line (the
// first 81 cells; '.' or '0' empty), and prints how many were finished, the
// time a puzzle took (CPU time of this thread) and how many puzzles needed
// each strategy. --stuck lists the puzzles left unfinished, --steps prints
// every strategy step's text, --state ID prints the candidates before each
// step of that strategy as fixture entries (tests/strategies), --try ID does
// so for every state a step is taken from where that strategy finds a step.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchBoards.h"
#include "solution_path/ExplainedPath.h"

namespace {

// Returns the CPU time this thread has used, in seconds; the difference of two calls is the time
// of one puzzle, so time spent waiting or on other threads is not counted.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The candidates of a board as fixture entries (tests/strategies): "g:" and
// the digits, then "r1c2=347" for each empty cell.
std::string StateEntries(const marvik::Board& board) {
    const marvik::strategies::StrategyGrid grid = marvik::strategies::GridFromBoard(board);
    std::string out = "g:";
    for (int cell = 0; cell < 81; ++cell) {
        out += grid.digits[cell] != 0 ? static_cast<char>('0' + grid.digits[cell]) : '.';
    }
    for (const int cell : grid.emptyCells) {
        // The cell index becomes a one-based row and column: cell 10 gives "r2c2", cell 80 gives
        // "r9c9".
        out += " r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1) + "=";
        for (int d = 1; d <= 9; ++d) {
            if (grid.HasCandidate(cell, d)) {
                out += static_cast<char>('0' + d);
            }
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    bool listStuck = false;
    bool printSteps = false;
    std::string stateOf;
    std::string tried;
    std::vector<std::string> files;
    // "--state" and "--try" take the next argument only when one follows; a trailing "--state",
    // like any word that is not an option, is taken as a file name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stuck") {
            listStuck = true;
        } else if (arg == "--state" && i + 1 < argc) {
            stateOf = argv[++i];
        } else if (arg == "--try" && i + 1 < argc) {
            tried = argv[++i];
        } else if (arg == "--steps") {
            printSteps = true;
        } else {
            files.push_back(arg);
        }
    }
    std::vector<std::string> puzzles;
    // Only lines of at least 81 characters that do not start with '#' count, and only their first
    // 81 characters are kept; shorter lines are skipped without notice.
    const auto read = [&puzzles](std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() >= 81 && line[0] != '#') {
                puzzles.push_back(line.substr(0, 81));
            }
        }
    };
    // Standard input is read only when no file is named. A file that cannot be opened ends the run
    // with status 2 before any puzzle is walked.
    if (files.empty()) {
        read(std::cin);
    }
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "explain_puzzles: %s: cannot open\n", file.c_str());
            return 2;
        }
        read(in);
    }
    int solved = 0;
    int stuck = 0;
    int contradiction = 0;
    std::vector<double> times;
    std::map<std::string, int> puzzlesByStrategy;
    std::map<std::string, int> stepsByStrategy;
    std::vector<std::string> stuckPuzzles;
    for (const std::string& givens : puzzles) {
        // The timed span covers building the board, the check for one solution and the whole walk,
        // including any printing done from the callback.
        const double begin = ThreadSeconds();
        const marvik::Board board = marvik::bench::BoardFromGivens(givens);
        marvik::ExplainOptions options;
        // This comes from the exact solver's check of the givens, and it is what allows the
        // uniqueness strategies on this puzzle.
        options.uniqueSolutionShown = marvik::GivensHaveOneSolution(board);
        std::set<std::string> used;
        std::vector<std::string> texts;
        // Each button step and each strategy step moves this on to its board after, so when a
        // strategy step arrives it still holds the state that step was taken from.
        marvik::Board before = board;
        const marvik::ExplainedEnd end =
            marvik::WalkExplainedPath(board, options, [&](marvik::ExplainedStep&& step) {
                if (const auto* p = std::get_if<marvik::PathStep>(&step)) {
                    before = p->after;
                }
                if (const auto* s = std::get_if<marvik::StrategyPathStep>(&step)) {
                    // When the lookup of the "--try" id gives null, as with no "--try" at all, no
                    // search is made and nothing is printed here.
                    const auto* other = marvik::strategies::StrategyById(tried);
                    const auto found = other != nullptr
                                           ? marvik::strategies::FindStep(
                                                 *other, marvik::strategies::GridFromBoard(before))
                                           : std::nullopt;
                    if (found) {
                        std::printf("%s\n%s\n%s\n", givens.c_str(), StateEntries(before).c_str(),
                                    found->text.c_str());
                    }
                    if (s->step.id == stateOf) {
                        std::printf("%s\n%s\n%s\n", givens.c_str(), StateEntries(before).c_str(),
                                    s->step.text.c_str());
                    }
                    before = s->after;
                    // "used" is a set, so a strategy counts once per puzzle in puzzlesByStrategy,
                    // while stepsByStrategy counts every one of its steps.
                    used.insert(std::string(s->step.id));
                    ++stepsByStrategy[std::string(s->step.id)];
                    if (printSteps) {
                        // Step texts are kept and printed after the puzzle's givens line, so each
                        // puzzle's steps follow its own givens.
                        texts.push_back(std::to_string(s->number) + ". [" +
                                        std::string(s->step.name) + "] " + s->step.text);
                    }
                }
                return true;
            });
        times.push_back(ThreadSeconds() - begin);
        for (const std::string& id : used) {
            ++puzzlesByStrategy[id];
        }
        solved += end.solved ? 1 : 0;
        contradiction += end.contradiction ? 1 : 0;
        // Solved, contradiction and stuck are counted separately, and only stuck puzzles are kept
        // for "--stuck".
        if (end.Stuck()) {
            ++stuck;
            stuckPuzzles.push_back(givens);
        }
        if (printSteps) {
            std::printf("%s\n", givens.c_str());
            for (const std::string& text : texts) {
                std::printf("  %s\n", text.c_str());
            }
        }
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // Picks by truncated rank: with 1000 puzzles, at(0.9) reads sorted[899], since 0.9 × 999 =
    // 899.1. With no puzzles it gives 0.
    const auto at = [&sorted](double q) {
        return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * (sorted.size() - 1))];
    };
    std::printf("puzzles %zu solved %d stuck %d contradiction %d\n", puzzles.size(), solved, stuck,
                contradiction);
    std::printf("ms per puzzle: median %.3f p90 %.3f p99 %.3f max %.3f\n", at(0.5) * 1e3,
                at(0.9) * 1e3, at(0.99) * 1e3, sorted.empty() ? 0.0 : sorted.back() * 1e3);
    // Strategies print in registry order, and only those used by at least one puzzle. Both maps
    // hold the same keys, so indexing adds no entries.
    for (const auto& strategy : marvik::strategies::Strategies()) {
        const std::string id(strategy.id);
        if (puzzlesByStrategy.count(id) != 0) {
            std::printf("%-24s puzzles %5d steps %6d\n", id.c_str(), puzzlesByStrategy[id],
                        stepsByStrategy[id]);
        }
    }
    if (listStuck) {
        for (const std::string& givens : stuckPuzzles) {
            std::printf("stuck %s\n", givens.c_str());
        }
    }
    // The status is 0 even when puzzles are left stuck or end in a contradiction.
    return 0;
}
