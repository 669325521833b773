// The results of marvik-solve as text, CSV or JSON lines, and the totals of a
// run. No Qt, no I/O: everything is appended to a string.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle_generator/Generator.h"
#include "solve_cli/SolveOptions.h"
#include "solve_cli/SolvePuzzle.h"

namespace marvik::solve_cli {

// A button of one round, in pressing order.
struct RoundButton {
    Button button;
    std::string_view caption;  // as on the button
    std::string_view name;     // what it does, in a few words
    bool fill;                 // counts digits placed; else candidates ruled out
};

// The 18 technique buttons, then the second-row "*" and "口".
const std::array<RoundButton, 20>& RoundButtons();

// "解けた" or "行き詰まり", as the text results say it.
std::string_view StatusWord(const SolveReport& report);
// "solved" or "stuck", as the CSV and JSON results hold it.
std::string_view StatusValue(const SolveReport& report);
// The same for a puzzle whose solutions were counted: "解なし"
// ("no_solution") and "解が複数" ("multiple_solutions") for givens without
// exactly one, whatever the buttons did.
std::string_view StatusWord(const SolvedPuzzle& puzzle);
std::string_view StatusValue(const SolvedPuzzle& puzzle);
// A count to two as the results write it: "0", "1" or "2+".
std::string_view SolutionsText(int solutions);

// The header line of the CSV results, with its line end; withCount adds the
// column of the solutions' count at the end, rate the level's columns after
// everything else, and hardest (with rate) the hardest strategy's columns
// after those.
void AppendCsvHeader(std::string& out, bool withCount = false, bool rate = false,
                     bool hardest = false);

// One puzzle's result in the format, with its line end(s). file and line
// name where the puzzle starts. A puzzle whose solutions were counted has
// its count last, a rated puzzle's level after that, and then, when it was
// asked for, the hardest strategy of a level 6 puzzle. An explained path's
// steps are JSON objects (with the key "path_end" after them), in place of
// the lines of the path of the buttons alone.
void AppendResult(Format format, std::string_view file, int line, const SolvedPuzzle& puzzle,
                  std::string& out);

// The totals of a run.
struct Totals {
    std::int64_t puzzles = 0;  // good and bad
    std::int64_t bad = 0;
    std::int64_t solved = 0;
    std::int64_t duplicate = 0;      // "重複" shown
    std::int64_t contradiction = 0;  // an empty cell without a candidate
    std::int64_t rounds = 0;
    std::array<std::int64_t, buttonNumberEnd> ruledOut{};
    std::array<std::int64_t, buttonNumberEnd> placed{};
    // Of the puzzles whose solutions were counted: how many, and how many
    // had none, one, and two or more.
    std::int64_t counted = 0;
    std::array<std::int64_t, 3> bySolutions{};
    // --rate: the good puzzles of each level 1 to 6, and at 0 those without
    // one.
    bool rated = false;
    std::array<std::int64_t, 7> levels{};

    void Add(const SolvedPuzzle& puzzle);
    void AddBad() {
        ++puzzles;
        ++bad;
    }
    std::int64_t Good() const { return puzzles - bad; }
    std::int64_t Stuck() const { return Good() - solved; }
};

// The names in CSV and JSON of the totals by count of solutions: none, one,
// two or more.
inline constexpr std::array<const char*, 3> solutionKeys{"no_solution", "one_solution",
                                                         "multiple_solutions"};
// Their lines in the text totals.
void AppendSolutionTotals(const Totals& totals, std::string& out);
// The last line of the text totals: the time, the threads, puzzles a second.
void AppendTextRunTime(const Totals& totals, double seconds, int jobs, std::string& out);

// The totals in the format, with the time the run took and its threads,
// the totals by count of solutions when puzzles were counted, and rated
// totals end with the puzzles of each level. In CSV, a header line and one
// row.
void AppendSummary(Format format, const Totals& totals, double seconds, int jobs, std::string& out);

// A level's number and name as the text results say it: "3 中級", or "なし"
// for none.
std::string LevelText(int level);

// A level 6 puzzle's hardest strategy as the text results say it:
// "X-Wing（x-wing、難易度 36）", or "なし".
std::string HardestText(const std::optional<HardestStrategy>& hardest);

// Text quoted for a CSV field when it needs it, and for a JSON string.
std::string CsvField(std::string_view text);
std::string JsonString(std::string_view text);

// A whole number, and a number with the decimals, appended to out.
template <typename Integer>
void AppendNumber(Integer value, std::string& out) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
void AppendFixed(double value, int decimals, std::string& out);

// ---- New puzzles (--generate)

// The header line of the CSV of new puzzles, with its line end.
void AppendGeneratedCsvHeader(std::string& out);

// New puzzle number (from 1) of a batch made from seed, in the format with
// its line end: the givens as 81 characters (and with rate the level after
// them) in text; in CSV and JSON also the solution, the level, the symmetry
// and the batch's seed (in JSON as a number, "seed", and as a string,
// "seed_text", which no reader rounds).
void AppendGenerated(Format format, bool rate, std::uint64_t number,
                     const puzzle_generator::GeneratedPuzzle& puzzle,
                     puzzle_generator::Symmetry symmetry, std::uint64_t seed, std::string& out);

}  // namespace marvik::solve_cli
