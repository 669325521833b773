// The results of marvik-solve as text, CSV or JSON lines, and the totals of a
// run. No Qt, no I/O: everything is appended to a string.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The header line of the CSV results, with its line end.
void AppendCsvHeader(std::string& out);

// One puzzle's result in the format, with its line end(s). file and line
// name where the puzzle starts.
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

    void Add(const SolvedPuzzle& puzzle);
    void AddBad() {
        ++puzzles;
        ++bad;
    }
    std::int64_t Good() const { return puzzles - bad; }
    std::int64_t Stuck() const { return Good() - solved; }
};

// The totals in the format, with the time the run took and its threads.
// In CSV, a header line and one row.
void AppendSummary(Format format, const Totals& totals, double seconds, int jobs, std::string& out);

// Text quoted for a CSV field when it needs it, and for a JSON string.
std::string CsvField(std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace marvik::solve_cli
