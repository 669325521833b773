/*
 * Writes solution-count results in three formats: text for people, CSV rows, and one JSON object
 * per line. AppendCountResult writes one record per puzzle and AppendCountSummary writes the
 * totals. The CSV header takes the same withSolution flag as each record, so the header and the
 * rows have the same columns.
 */
#include "solve_cli/CountFormat.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace marvik::solve_cli {

void AppendCountCsvHeader(bool withSolution, std::string& out) {
    out += withSolution ? "file,line,solutions,solution\n" : "file,line,solutions\n";
}

void AppendCountResult(Format format, std::string_view file, int line, const SolvedPuzzle& puzzle,
                       bool withSolution, std::string& out) {
    switch (format) {
        case Format::Text:
            out += file;
            out += ':';
            AppendNumber(line, out);
            out += ": 解の数 ";
            out += SolutionsText(puzzle.solutions);
            out += '\n';
            // Text ignores withSolution: the solution goes on an indented second line whenever the
            // puzzle carries one.
            if (!puzzle.solution.empty()) {
                out += "  ";
                out += puzzle.solution;
                out += '\n';
            }
            break;
        case Format::Csv:
            out += CsvField(file);
            out += ',';
            AppendNumber(line, out);
            out += ',';
            out += SolutionsText(puzzle.solutions);
            // The column is written even when the solution is empty, which keeps the row as wide
            // as the header.
            if (withSolution) {
                out += ',';
                out += puzzle.solution;
            }
            out += '\n';
            break;
        case Format::Json:
            out += "{\"file\":";
            out += JsonString(file);
            out += ",\"line\":";
            AppendNumber(line, out);
            out += ",\"solutions\":";
            // JSON caps the count at 2: five solutions are written as 2.
            AppendNumber(std::min(puzzle.solutions, 2), out);
            if (withSolution) {
                // An empty solution becomes null; otherwise it is written between quotes.
                out += puzzle.solution.empty() ? ",\"solution\":null" : ",\"solution\":\"";
                if (!puzzle.solution.empty()) {
                    out += puzzle.solution;
                    out += '"';
                }
            }
            out += "}\n";
            break;
    }
}

void AppendCountSummary(Format format, const Totals& totals, double seconds, int jobs,
                        std::string& out) {
    // The rate is 0 when no time was measured, instead of dividing by zero; 1200 puzzles in 4
    // seconds give 300.0.
    const double rate = seconds > 0 ? static_cast<double>(totals.puzzles) / seconds : 0.0;
    if (format == Format::Text) {
        out += "合計\n  問題: ";
        AppendNumber(totals.puzzles, out);
        out += "（うち不正 ";
        AppendNumber(totals.bad, out);
        out += "）\n";
        AppendSolutionTotals(totals, out);
        AppendTextRunTime(totals, seconds, jobs, out);
        return;
    }
    // CSV and JSON share one ordered list of name and value pairs, so both show the same fields in
    // the same order: counts, one per solution key, timing, then jobs.
    std::vector<std::pair<std::string, std::string>> fields;
    const auto number = [&](const char* name, std::int64_t value) {
        std::string text;
        AppendNumber(value, text);
        fields.emplace_back(name, text);
    };
    const auto fixed = [&](const char* name, double value, int decimals) {
        std::string text;
        AppendFixed(value, decimals, text);
        fields.emplace_back(name, text);
    };
    number("puzzles", totals.puzzles);
    number("bad", totals.bad);
    for (std::size_t k = 0; k < solutionKeys.size(); ++k) {
        number(solutionKeys[k], totals.bySolutions[k]);
    }
    fixed("seconds", seconds, 3);
    fixed("puzzles_per_second", rate, 1);
    number("jobs", jobs);
    if (format == Format::Csv) {
        std::string names, values;
        for (const auto& [name, value] : fields) {
            names += (names.empty() ? "" : ",") + name;
            values += (values.empty() ? "" : ",") + value;
        }
        out += names + '\n' + values + '\n';
        return;
    }
    out += "{\"summary\":{";
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // The values are numbers, so only the names are quoted.
        out += (k == 0 ? "\"" : ",\"") + fields[k].first + "\":" + fields[k].second;
    }
    out += "}}\n";
}

}  // namespace marvik::solve_cli
