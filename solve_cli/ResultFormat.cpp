/*
 * Builds every result line of marvik-solve as text, CSV or JSON, appended to a caller's string.
 * AppendResult writes one puzzle's report, and AppendSummary writes the run's Totals, which
 * Totals::Add gathers puzzle by puzzle. AppendGenerated writes one made puzzle. The report and
 * summary writers list the buttons through the single RoundButtons table, so CSV headers, CSV rows
 * and JSON arrays keep one button order. CsvField and JsonString do the quoting and escaping of
 * free text.
 */
#include "solve_cli/ResultFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "hints/ButtonTexts.h"
#include "puzzle_files/PuzzleText.h"
#include "puzzle_files/Utf8.h"

namespace marvik::solve_cli {

namespace {

// Copies each of roundButtons, in order, with its caption, name and whether it fills cells; at
// most 20 fit in the array.
std::array<RoundButton, 20> MakeRoundButtons() {
    std::array<RoundButton, 20> buttons{};
    for (std::size_t i = 0; i < roundButtons.size(); ++i) {
        const ButtonText& text = TextOf(roundButtons[i]);
        buttons[i] = {text.button, text.caption, text.name, IsFillButton(text.button)};
    }
    return buttons;
}

// The count of a button in a report or in the totals.
template <typename Counts>
std::int64_t CountOf(const RoundButton& button, const Counts& ruledOut, const Counts& placed) {
    // The button's number indexes both count arrays: a fill button reports what it placed, any
    // other button what it ruled out.
    const auto n = static_cast<std::size_t>(NumberOf(button.button));
    return button.fill ? placed[n] : ruledOut[n];
}

// The "消した候補: 複合1（ボックスの候補が一列に並ぶとき）12、..." and
// "埋めたマス: ..." lines of the text format: only the buttons that did
// something.
template <typename Counts>
void AppendTextCounts(const Counts& ruledOut, const Counts& placed, std::string& out) {
    // Two passes: the ruled-out line for the buttons that do not fill, then the placed line for
    // those that do; a line with no nonzero count ends in " なし".
    for (const bool fills : {false, true}) {
        out += fills ? "  埋めたマス:" : "  消した候補:";
        bool any = false;
        for (const RoundButton& button : RoundButtons()) {
            const std::int64_t count = CountOf(button, ruledOut, placed);
            if (button.fill != fills || count == 0) {
                continue;
            }
            // The first entry follows a space, each later one an ideographic comma.
            out += any ? "、" : " ";
            out += button.caption;
            out += "（";
            out += button.name;
            out += "）";
            AppendNumber(count, out);
            any = true;
        }
        out += any ? "\n" : " なし\n";
    }
}

// The column names of the buttons: their number and caption, "11 複合1".
void AppendCsvButtonColumns(std::string& out) {
    // Each column name is preceded by a comma, so this always follows a column already written.
    for (const RoundButton& button : RoundButtons()) {
        out += ',';
        AppendNumber(NumberOf(button.button), out);
        out += ' ';
        out += button.caption;
    }
}

template <typename Counts>
void AppendJsonButtons(const Counts& ruledOut, const Counts& placed, std::string& out) {
    // Unlike the text lines, every button appears here, zero counts included, and its key tells
    // whether the count is placed or ruled out.
    out += "\"buttons\":[";
    bool first = true;
    for (const RoundButton& button : RoundButtons()) {
        out += first ? "{\"command\":" : ",{\"command\":";
        first = false;
        AppendNumber(NumberOf(button.button), out);
        out += ",\"caption\":";
        out += JsonString(button.caption);
        out += ",\"name\":";
        out += JsonString(button.name);
        out += button.fill ? ",\"placed\":" : ",\"ruled_out\":";
        AppendNumber(CountOf(button, ruledOut, placed), out);
        out += '}';
    }
    out += ']';
}

// The level's columns of a CSV row: its number and name, both empty for none.
void AppendCsvLevel(int level, std::string& out) {
    out += ',';
    // Level 0 leaves the number column empty; the name column takes LevelName(level) either way.
    if (level != 0) {
        AppendNumber(level, out);
    }
    out += ',';
    out += LevelName(level);
}

// The level's keys of a JSON object, null for none.
void AppendJsonLevel(int level, std::string& out) {
    if (level == 0) {
        out += ",\"level\":null,\"level_name\":null";
        return;
    }
    out += ",\"level\":";
    AppendNumber(level, out);
    out += ",\"level_name\":";
    out += JsonString(LevelName(level));
}

// The hardest strategy's columns of a CSV row: its id, name and score, all
// empty for none.
void AppendCsvHardest(const std::optional<HardestStrategy>& hardest, std::string& out) {
    if (!hardest) {
        // Three commas keep the three columns present but empty, so the row lines up with its
        // header.
        out += ",,,";
        return;
    }
    out += ',';
    out += hardest->id;
    out += ',';
    // Only the name goes through CsvField; the id is written as it stands.
    out += CsvField(hardest->name);
    out += ',';
    AppendNumber(hardest->score, out);
}

// The hardest strategy's keys of a JSON object, null for none.
void AppendJsonHardest(const std::optional<HardestStrategy>& hardest, std::string& out) {
    if (!hardest) {
        out +=
            ",\"hardest_strategy_id\":null,\"hardest_strategy_name\":null,"
            "\"hardest_strategy_score\":null";
        return;
    }
    out += ",\"hardest_strategy_id\":";
    out += JsonString(hardest->id);
    out += ",\"hardest_strategy_name\":";
    out += JsonString(hardest->name);
    out += ",\"hardest_strategy_score\":";
    AppendNumber(hardest->score, out);
}

// Cells and digits as a JSON array of [row, column, digit], from 1.
void AppendJsonCellDigits(const std::vector<strategies::CellDigit>& entries, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out += i == 0 ? "[" : ",[";
        // Rows and columns are held from 0 and written from 1; the digit is widened from its byte
        // type so it prints as a number.
        AppendNumber(entries[i].row + 1, out);
        out += ',';
        AppendNumber(entries[i].col + 1, out);
        out += ',';
        AppendNumber(static_cast<int>(entries[i].digit), out);
        out += ']';
    }
    out += ']';
}

// A step of the explained path as a JSON object.
void AppendJsonStep(const PrintedStep& step, std::string& out) {
    out += "{\"number\":";
    AppendNumber(step.number, out);
    // A strategy step carries id, family and score; a button step carries command, round and
    // duplicate; both then carry placed, ruled_out, text and line.
    out += step.byStrategy ? ",\"by\":\"strategy\"" : ",\"by\":\"button\"";
    out += ",\"name\":";
    out += JsonString(step.name);
    if (step.byStrategy) {
        out += ",\"id\":";
        out += JsonString(step.id);
        out += ",\"family\":";
        out += JsonString(step.family);
        out += ",\"score\":";
        AppendNumber(step.score, out);
    } else {
        out += ",\"command\":";
        AppendNumber(step.command, out);
        out += ",\"round\":";
        AppendNumber(step.round, out);
        out += step.duplicate ? ",\"duplicate\":true" : ",\"duplicate\":false";
    }
    out += ",\"placed\":";
    AppendJsonCellDigits(step.placed, out);
    out += ",\"ruled_out\":";
    AppendJsonCellDigits(step.ruledOut, out);
    out += ",\"text\":";
    out += JsonString(step.text);
    out += ",\"line\":";
    out += JsonString(step.line);
    out += '}';
}

}  // namespace

void AppendFixed(double value, int decimals, std::string& out) {
    char text[64];
    // A negative length from snprintf, its failure value, appends nothing.
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    out.append(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

// Made at first use: the table of buttons it is made from is set up at start
// in another file.
const std::array<RoundButton, 20>& RoundButtons() {
    // Built once at the first call; the language makes this static's first initialisation happen
    // on only one thread.
    static const std::array<RoundButton, 20> buttons = MakeRoundButtons();
    return buttons;
}

std::string_view StatusWord(const SolveReport& report) {
    return report.solved ? "解けた" : "行き詰まり";
}

std::string_view StatusValue(const SolveReport& report) {
    return report.solved ? "solved" : "stuck";
}

// The count of solutions takes precedence: none, or more than one, is reported before the helper's
// own solved or stuck; a count of 1, or a negative (uncounted) one, falls through to the report.
std::string_view StatusWord(const SolvedPuzzle& puzzle) {
    return puzzle.solutions == 0  ? "解なし"
           : puzzle.solutions > 1 ? "解が複数"
                                  : StatusWord(puzzle.report);
}

std::string_view StatusValue(const SolvedPuzzle& puzzle) {
    return puzzle.solutions == 0  ? "no_solution"
           : puzzle.solutions > 1 ? "multiple_solutions"
                                  : StatusValue(puzzle.report);
}

std::string_view SolutionsText(int solutions) {
    // A negative count also reads "0"; any count above 1 reads "2+", so 5 gives "2+".
    return solutions <= 0 ? "0" : solutions == 1 ? "1" : "2+";
}

std::string CsvField(std::string_view text) {
    // A field without a comma, quote or line break is written bare; otherwise it is quoted with
    // each quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char ch : text) {
        field += ch;
        if (ch == '"') {
            field += '"';
        }
    }
    return field + '"';
}

// Control characters escaped, well-formed UTF-8 kept, any other byte (a file
// name need not be UTF-8) as U+FFFD.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    while (!text.empty()) {
        const auto ch = static_cast<unsigned char>(text[0]);
        // A length of 0 means the bytes at the front do not form a well-formed UTF-8 sequence.
        const std::size_t length = puzzle_files::Utf8SequenceLength(text);
        if (ch == '"' || ch == '\\') {
            json += '\\';
            json += static_cast<char>(ch);
        } else if (ch == '\n') {
            json += "\\n";
        } else if (ch == '\r') {
            json += "\\r";
        } else if (ch == '\t') {
            json += "\\t";
        } else if (ch < 0x20 || ch == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", ch);
            json += escape;
        } else if (length == 0) {
            json += "\xEF\xBF\xBD";
        } else {
            json.append(text.substr(0, length));
        }
        // A bad byte is skipped alone, so each such byte becomes its own U+FFFD.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return json + '"';
}

// The column order must follow AppendResult's CSV row: buttons after contradiction, then
// solutions, the level, and the hardest columns, which come only together with rate.
void AppendCsvHeader(std::string& out, bool withCount, bool rate, bool hardest) {
    out += "file,line,board,status,rounds,duplicate,contradiction";
    AppendCsvButtonColumns(out);
    out += withCount ? ",solutions" : "";
    out += rate ? ",level,level_name" : "";
    out += rate && hardest ? ",hardest_strategy_id,hardest_strategy_name,hardest_strategy_score\n"
                           : "\n";
}

std::string HardestText(const std::optional<HardestStrategy>& hardest) {
    if (!hardest) {
        return "なし";
    }
    return std::string(hardest->name) + "（" + std::string(hardest->id) + "、難易度 " +
           std::to_string(hardest->score) + "）";
}

std::string LevelText(int level) {
    // Level 0 reads なし; any other level reads its number, a space and its name.
    return level == 0 ? std::string("なし")
                      : std::to_string(level) + " " + std::string(LevelName(level));
}

void AppendResult(Format format, std::string_view file, int line, const SolvedPuzzle& puzzle,
                  std::string& out) {
    const SolveReport& report = puzzle.report;
    switch (format) {
        case Format::Text:
            out += file;
            out += ':';
            AppendNumber(line, out);
            out += ": ";
            out += StatusWord(puzzle);
            out += "、";
            AppendNumber(report.rounds, out);
            out += " 巡";
            if (report.duplicateShown) {
                out += "、重複";
            }
            if (report.emptyCellWithoutCandidate) {
                out += "、矛盾";
            }
            // A negative count means solutions were not counted, and the part is left out.
            if (puzzle.solutions >= 0) {
                out += "、解の数 ";
                out += SolutionsText(puzzle.solutions);
            }
            out += '\n';
            // With the path, its lines as they are, in place of the board
            // and the counts.
            if (!puzzle.path.empty()) {
                for (const std::string& line : puzzle.path) {
                    out += line;
                    out += '\n';
                }
            } else {
                out += "  ";
                out += puzzle.board;
                out += '\n';
                AppendTextCounts(report.ruledOut, report.placed, out);
            }
            if (puzzle.rating) {
                out += "  レベル: " + LevelText(puzzle.rating->level) + "\n";
                // The hardest strategy is shown only when asked for and only for puzzles at the
                // highest level.
                if (puzzle.hardestAsked && puzzle.rating->level == highestLevel) {
                    out += "  最も難しい戦略: " + HardestText(puzzle.hardest) + "\n";
                }
            }
            break;
        case Format::Csv:
            out += CsvField(file);
            out += ',';
            AppendNumber(line, out);
            out += ',';
            out += puzzle.board;
            out += ',';
            out += StatusValue(puzzle);
            out += ',';
            AppendNumber(report.rounds, out);
            out += report.duplicateShown ? ",1" : ",0";
            out += report.emptyCellWithoutCandidate ? ",1" : ",0";
            for (const RoundButton& button : RoundButtons()) {
                out += ',';
                AppendNumber(CountOf(button, report.ruledOut, report.placed), out);
            }
            // The solutions column is written only when the count is known, matching a header made
            // withCount.
            if (puzzle.solutions >= 0) {
                out += ',';
                out += SolutionsText(puzzle.solutions);
            }
            if (puzzle.rating) {
                AppendCsvLevel(puzzle.rating->level, out);
                // Unlike the text format, the CSV hardest columns follow for every rated puzzle
                // when asked, whatever its level.
                if (puzzle.hardestAsked) {
                    AppendCsvHardest(puzzle.hardest, out);
                }
            }
            out += '\n';
            break;
        case Format::Json:
            out += "{\"file\":";
            out += JsonString(file);
            out += ",\"line\":";
            AppendNumber(line, out);
            out += ",\"board\":\"";
            out += puzzle.board;
            out += "\",\"status\":\"";
            out += StatusValue(puzzle);
            out += "\",\"rounds\":";
            AppendNumber(report.rounds, out);
            out += report.duplicateShown ? ",\"duplicate\":true" : ",\"duplicate\":false";
            out += report.emptyCellWithoutCandidate ? ",\"contradiction\":true"
                                                    : ",\"contradiction\":false";
            out += ',';
            AppendJsonButtons(report.ruledOut, report.placed, out);
            if (puzzle.solutions >= 0) {
                out += ",\"solutions\":";
                // JSON caps the count at 2, so 2 stands for two or more, as "2+" does in text and
                // CSV.
                AppendNumber(std::min(puzzle.solutions, 2), out);
            }
            // An explained way is written as step objects plus its end; a plain path as its text
            // lines; with neither, no path key appears.
            if (puzzle.explainedEnd) {
                out += ",\"path\":[";
                for (std::size_t i = 0; i < puzzle.steps.size(); ++i) {
                    out += i == 0 ? "" : ",";
                    AppendJsonStep(puzzle.steps[i], out);
                }
                out += "],\"path_end\":{\"status\":";
                out += JsonString(puzzle.explainedEnd->status);
                out += ",\"board\":";
                out += JsonString(puzzle.explainedEnd->board);
                out += ",\"line\":";
                out += JsonString(puzzle.explainedEnd->line);
                out += '}';
            } else if (!puzzle.path.empty()) {
                out += ",\"path\":[";
                for (std::size_t i = 0; i < puzzle.path.size(); ++i) {
                    out += i == 0 ? "" : ",";
                    out += JsonString(puzzle.path[i]);
                }
                out += ']';
            }
            if (puzzle.rating) {
                AppendJsonLevel(puzzle.rating->level, out);
                if (puzzle.hardestAsked) {
                    AppendJsonHardest(puzzle.hardest, out);
                }
            }
            out += "}\n";
            break;
    }
}

void Totals::Add(const SolvedPuzzle& puzzle) {
    // A refused puzzle is counted as bad only; nothing of its report is added.
    if (!puzzle.ok()) {
        AddBad();
        return;
    }
    const SolveReport& report = puzzle.report;
    ++puzzles;
    solved += report.solved ? 1 : 0;
    duplicate += report.duplicateShown ? 1 : 0;
    contradiction += report.emptyCellWithoutCandidate ? 1 : 0;
    rounds += report.rounds;
    for (std::size_t n = 0; n < ruledOut.size(); ++n) {
        ruledOut[n] += report.ruledOut[n];
        placed[n] += report.placed[n];
    }
    if (puzzle.rating) {
        // The level indexes levels directly, with 0 for no level, so levels needs highestLevel + 1
        // entries.
        ++levels[static_cast<std::size_t>(puzzle.rating->level)];
    }
    if (puzzle.solutions >= 0) {
        ++counted;
        // Counts of 2 or more share the last bucket: a count of 1 goes to [1], a count of 7 to
        // [2].
        ++bySolutions[static_cast<std::size_t>(std::min(puzzle.solutions, 2))];
    }
}

void AppendSolutionTotals(const Totals& totals, std::string& out) {
    // The names follow the bySolutions buckets: none, one, several.
    static constexpr const char* names[] = {"解なし", "解がひとつ", "解が複数"};
    for (std::size_t k = 0; k < totals.bySolutions.size(); ++k) {
        out += "  ";
        out += names[k];
        out += ": ";
        AppendNumber(totals.bySolutions[k], out);
        out += '\n';
    }
}

void AppendTextRunTime(const Totals& totals, double seconds, int jobs, std::string& out) {
    // Zero seconds gives a rate of 0 instead of a division by zero.
    const double rate = seconds > 0 ? static_cast<double>(totals.puzzles) / seconds : 0.0;
    out += "  時間: ";
    AppendFixed(seconds, 3, out);
    out += " 秒（";
    AppendNumber(jobs, out);
    out += " スレッド）、毎秒 ";
    AppendFixed(rate, 1, out);
    out += " 問\n";
}

void AppendSummary(Format format, const Totals& totals, double seconds, int jobs,
                   std::string& out) {
    // share is solved over good puzzles, 0 when there are none; for example 45 solved of 60 good
    // gives 0.75, written as 75.0% in text and 0.7500 in CSV and JSON.
    const double share =
        totals.Good() > 0 ? static_cast<double>(totals.solved) / static_cast<double>(totals.Good())
                          : 0.0;
    const double rate = seconds > 0 ? static_cast<double>(totals.puzzles) / seconds : 0.0;
    switch (format) {
        case Format::Text:
            out += "合計\n  問題: ";
            AppendNumber(totals.puzzles, out);
            out += "（うち不正 ";
            AppendNumber(totals.bad, out);
            out += "）\n  解けた: ";
            AppendNumber(totals.solved, out);
            out += "（正しい問題の ";
            AppendFixed(share * 100.0, 1, out);
            out += "%）\n  行き詰まり: ";
            AppendNumber(totals.Stuck(), out);
            out += "\n  重複の表示: ";
            AppendNumber(totals.duplicate, out);
            out += "\n  矛盾: ";
            AppendNumber(totals.contradiction, out);
            out += "\n  巡: ";
            AppendNumber(totals.rounds, out);
            out += '\n';
            AppendTextCounts(totals.ruledOut, totals.placed, out);
            if (totals.counted > 0) {
                AppendSolutionTotals(totals, out);
            }
            AppendTextRunTime(totals, seconds, jobs, out);
            if (totals.rated) {
                out += "  レベル:";
                // The loop runs one level past highestLevel so that the puzzles without a level,
                // counted in levels[0], come last.
                for (int level = lowestLevel; level <= highestLevel + 1; ++level) {
                    // The puzzles without a level last.
                    const int shown = level > highestLevel ? 0 : level;
                    out += level == lowestLevel ? " " : "、";
                    out += LevelText(shown) + " ";
                    AppendNumber(totals.levels[static_cast<std::size_t>(shown)], out);
                }
                out += '\n';
            }
            break;
        case Format::Csv:
        case Format::Json: {
            // The fields before and after the buttons' counts, as written.
            const auto number = [](std::int64_t value) {
                std::string text;
                AppendNumber(value, text);
                return text;
            };
            const auto fixed = [](double value, int decimals) {
                std::string text;
                AppendFixed(value, decimals, text);
                return text;
            };
            // CSV and JSON share these names and values; the buttons' counts go between before and
            // after.
            const std::pair<const char*, std::string> before[] = {
                {"puzzles", number(totals.puzzles)},
                {"bad", number(totals.bad)},
                {"solved", number(totals.solved)},
                {"stuck", number(totals.Stuck())},
                {"solved_share", fixed(share, 4)},
                {"duplicate", number(totals.duplicate)},
                {"contradiction", number(totals.contradiction)},
                {"rounds", number(totals.rounds)}};
            std::vector<std::pair<const char*, std::string>> after = {
                {"seconds", fixed(seconds, 3)},
                {"puzzles_per_second", fixed(rate, 1)},
                {"jobs", number(jobs)}};
            // The solution buckets are added, under solutionKeys in bucket order, only when at
            // least one puzzle was counted.
            if (totals.counted > 0) {
                for (std::size_t k = 0; k < solutionKeys.size(); ++k) {
                    after.emplace_back(solutionKeys[k], number(totals.bySolutions[k]));
                }
            }
            // CSV builds the header line in out and the values in a second string, then writes the
            // values as the one row under the header.
            if (format == Format::Csv) {
                std::string names, values;
                for (const auto& [name, value] : before) {
                    names += (names.empty() ? "" : ",") + std::string(name);
                    values += (values.empty() ? "" : ",") + value;
                }
                out += names;
                AppendCsvButtonColumns(out);
                for (const RoundButton& button : RoundButtons()) {
                    values += ',';
                    AppendNumber(CountOf(button, totals.ruledOut, totals.placed), values);
                }
                for (const auto& [name, value] : after) {
                    out += std::string(",") + name;
                    values += "," + value;
                }
                if (totals.rated) {
                    for (int level = lowestLevel; level <= highestLevel; ++level) {
                        out += ",level_" + std::to_string(level);
                        values += "," + number(totals.levels[static_cast<std::size_t>(level)]);
                    }
                    out += ",no_level";
                    values += "," + number(totals.levels[0]);
                }
                // The header line is ended here, then the single row of values follows with its
                // own line end.
                out += '\n' + values + '\n';
                break;
            }
            // In JSON each before key ends in a comma because the buttons array follows; each
            // after key starts with one.
            out += "{\"summary\":{";
            for (const auto& [name, value] : before) {
                out += std::string("\"") + name + "\":" + value + ",";
            }
            AppendJsonButtons(totals.ruledOut, totals.placed, out);
            for (const auto& [name, value] : after) {
                out += std::string(",\"") + name + "\":" + value;
            }
            if (totals.rated) {
                out += ",\"levels\":{";
                for (int level = lowestLevel; level <= highestLevel; ++level) {
                    out += (level == lowestLevel ? "\"" : ",\"") + std::to_string(level) + "\":";
                    AppendNumber(totals.levels[static_cast<std::size_t>(level)], out);
                }
                // The level counts go into a nested object keyed by level number, with no_level
                // beside it.
                out += "},\"no_level\":" + number(totals.levels[0]);
            }
            out += "}}\n";
            break;
        }
    }
}

void AppendGeneratedCsvHeader(std::string& out) {
    // The column order matches the CSV row of AppendGenerated.
    out += "number,puzzle,solution,level,level_name,symmetry,seed\n";
}

void AppendGenerated(Format format, bool rate, std::uint64_t number,
                     const puzzle_generator::GeneratedPuzzle& puzzle,
                     puzzle_generator::Symmetry symmetry, std::uint64_t seed, std::string& out) {
    switch (format) {
        case Format::Text:
            // Text is the puzzle line alone, followed by its level only when rate is set.
            out += puzzle_files::WritePuzzleLine(puzzle.givens);
            if (rate) {
                out += ' ';
                out += LevelText(puzzle.level);
            }
            break;
        case Format::Csv:
            AppendNumber(number, out);
            out += ',';
            out += puzzle_files::WritePuzzleLine(puzzle.givens);
            out += ',';
            out += puzzle_files::WritePuzzleLine(puzzle.solution);
            // CSV and JSON always write the level fields, with or without rate.
            AppendCsvLevel(puzzle.level, out);
            out += ',';
            out += puzzle_generator::SymmetryName(symmetry);
            out += ',';
            AppendNumber(seed, out);
            break;
        case Format::Json:
            out += "{\"number\":";
            AppendNumber(number, out);
            out += ",\"puzzle\":\"";
            out += puzzle_files::WritePuzzleLine(puzzle.givens);
            out += "\",\"solution\":\"";
            out += puzzle_files::WritePuzzleLine(puzzle.solution);
            out += '"';
            AppendJsonLevel(puzzle.level, out);
            out += ",\"symmetry\":\"";
            out += puzzle_generator::SymmetryName(symmetry);
            // The seed as a number and, since a reader that reads numbers as
            // doubles rounds those beyond 2^53, as a string too.
            out += "\",\"seed\":";
            AppendNumber(seed, out);
            out += ",\"seed_text\":\"";
            AppendNumber(seed, out);
            out += "\"}";
            break;
    }
    // The line end is added once here for all three formats.
    out += '\n';
}

}  // namespace marvik::solve_cli
