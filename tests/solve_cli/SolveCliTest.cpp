// marvik-solve: the command line, and the built program run on the fixture
// puzzles in every output format (each read back and checked against the
// button rounds run here), on bad input, on standard input and on several
// threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "JsonValue.h"
#include "hints/ButtonTexts.h"
#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"
#include "solution_path/SolutionPath.h"
#include "solve_cli/SolveOptions.h"
#include "solving/ButtonRounds.h"
#include "solving/PressEffect.h"
#include "solving/Rating.h"
#include "tests/support/CommandRun.h"
#include "tests/support/Puzzles.h"
#include "tests/support/Sanitized.h"
#include "tests/support/WrongAnswers.h"

namespace marvik::testing {
namespace {

using solve_cli::Format;
using solve_cli::ParseCommandLine;
using solve_cli::Summary;

// ---- The command line

TEST(SolveCommandLine, ReadsOptionsAndFilesInAnyOrder) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
        Format format;
        Summary summary;
        bool stuckOnly;
        int jobs;
    } cases[] = {
        {{}, {"-"}, Format::Text, Summary::None, false, 0},
        {{"a.txt", "--csv", "-", "b.kvr"},
         {"a.txt", "-", "b.kvr"},
         Format::Csv,
         Summary::None,
         false,
         0},
        {{"--json", "--summary", "--stuck-only"},
         {"-"},
         Format::Json,
         Summary::AfterResults,
         true,
         0},
        {{"--summary", "--summary-only"}, {"-"}, Format::Text, Summary::Only, false, 0},
        {{"--summary-only", "--summary"}, {"-"}, Format::Text, Summary::Only, false, 0},
        {{"--csv", "--csv"}, {"-"}, Format::Csv, Summary::None, false, 0},
        {{"-j3", "x"}, {"x"}, Format::Text, Summary::None, false, 3},
        {{"-j", "3"}, {"-"}, Format::Text, Summary::None, false, 3},
        {{"--jobs=12"}, {"-"}, Format::Text, Summary::None, false, 12},
        {{"--jobs", "1024", "--jobs", "1"}, {"-"}, Format::Text, Summary::None, false, 1},
        {{"--", "--csv", "-j2"}, {"--csv", "-j2"}, Format::Text, Summary::None, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto parsed = ParseCommandLine(c.arguments);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.options.files, c.files);
        EXPECT_EQ(parsed.options.format, c.format);
        EXPECT_EQ(parsed.options.summary, c.summary);
        EXPECT_EQ(parsed.options.stuckOnly, c.stuckOnly);
        EXPECT_EQ(parsed.options.jobs, c.jobs);
        EXPECT_FALSE(parsed.options.help || parsed.options.version);
    }
    EXPECT_FALSE(ParseCommandLine({"--json"}).options.path);
    EXPECT_TRUE(ParseCommandLine({"--json", "--path", "--summary"}).options.path);
    EXPECT_FALSE(ParseCommandLine({"--path", "--rate"}).options.explain);
    EXPECT_TRUE(ParseCommandLine({"--explain", "x", "--path"}).options.explain);
    EXPECT_TRUE(ParseCommandLine({"--csv", "--explain", "--rate"}).options.explain);
    EXPECT_TRUE(ParseCommandLine({"x", "-h"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
}

TEST(SolveCommandLine, RefusesWhatItDoesNotKnow) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--jobs"}, "--jobs の後に数がありません。"},
        {{"x", "-j"}, "-j の後に数がありません。"},
        {{"--jobs", "0"}, ": '0'"},
        {{"--jobs=1025"}, ": '1025'"},
        {{"-jx"}, ": 'x'"},
        {{"--jobs", "2x"}, ": '2x'"},
        {{"--jobs", "-1"}, ": '-1'"},
        {{"--csv", "--json"}, "--json は他の出力形式と一緒には使えません。"},
        {{"--json", "--text"}, "--text は他の出力形式と"},
        {{"--frobnicate"}, "不明なオプションです: --frobnicate"},
        {{"-x", "a.txt"}, "不明なオプションです: -x"},
        {{"--jobsx"}, "不明なオプションです: --jobsx"},
        {{"--solution"}, "--solution は --count-only と一緒に使います。"},
        {{"--count", "--solution"}, "--solution は --count-only と"},
        {{"--count-only", "--stuck-only"}, "--stuck-only は --count-only と一緒には使えません。"},
        {{"--path", "--csv"}, "--path は --csv と一緒には使えません。"},
        {{"--csv", "x", "--path"}, "--path は --csv と一緒には使えません。"},
        {{"--summary-only", "--path"}, "--path は --summary-only と一緒には使えません。"},
        {{"--count-only", "--path"}, "--path は --count-only と一緒には使えません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto parsed = ParseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(SolveCommandLine, ReadsTheCountOptions) {
    const struct {
        std::vector<std::string> arguments;
        bool count, countOnly, solution;
    } cases[] = {
        {{"x"}, false, false, false},
        {{"--count", "x"}, true, false, false},
        {{"--count-only", "--solution"}, false, true, true},
        {{"--solution", "--csv", "--count-only"}, false, true, true},
        {{"--count", "--count-only", "--summary"}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto parsed = ParseCommandLine(c.arguments);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.options.count, c.count);
        EXPECT_EQ(parsed.options.countOnly, c.countOnly);
        EXPECT_EQ(parsed.options.solution, c.solution);
    }
}

// ---- Runs of the built program

// One puzzle's result as any output format tells it.
struct Result {
    std::string file;
    int line = 0;
    std::string board;
    std::string status;
    int rounds = 0;
    bool duplicate = false;
    bool contradiction = false;
    std::map<int, int> counts;  // by button number: ruled out, or placed by a fill
    friend bool operator==(const Result&, const Result&) = default;
};

std::ostream& operator<<(std::ostream& out, const Result& r) {
    out << r.file << ':' << r.line << ' ' << r.board << ' ' << r.status << ' ' << r.rounds
        << (r.duplicate ? " duplicate" : "") << (r.contradiction ? " contradiction" : "");
    for (const auto& [number, count] : r.counts) {
        out << ' ' << number << '=' << count;
    }
    return out;
}

std::map<int, int> NoCounts() {
    std::map<int, int> counts;
    for (const Button button : roundButtons) {
        counts[NumberOf(button)] = 0;
    }
    return counts;
}

// The button rounds on the givens, entered here as the user enters them.
Result Expected(const Puzzle& puzzle, const std::string& file, int line) {
    Board board = PartlySolved(puzzle, 0);
    const SolveReport report = PressButtonsToTheEnd(board);
    Result result{file,
                  line,
                  puzzle_files::WritePuzzleLine(board.cellDigit),
                  report.solved ? "solved" : "stuck",
                  report.rounds,
                  report.duplicateShown,
                  report.emptyCellWithoutCandidate,
                  NoCounts()};
    for (const Button button : roundButtons) {
        const int n = NumberOf(button);
        result.counts[n] = IsFillButton(button) ? report.placed[n] : report.ruledOut[n];
    }
    return result;
}

// The number of the round button with this caption and name.
int ButtonNumberOf(const std::string& caption, const std::string& name) {
    for (const Button button : roundButtons) {
        if (TextOf(button).caption == caption && TextOf(button).name == name) {
            return NumberOf(button);
        }
    }
    ADD_FAILURE() << "no button " << caption << " (" << name << ")";
    return 0;
}

// The default format: a header line, the board, the ruled-out and placed
// lines, which name each button by its caption and what it does.
std::vector<Result> ReadText(const std::string& out) {
    static const std::regex header(
        R"((.*):(\d+): (解けた|行き詰まり)、(\d+) 巡(、重複)?(、矛盾)?)");
    // The regular expression reads bytes: the caption is what follows the
    // separator up to the first "（", the name what follows up to "）".
    static const std::regex count(R"((?: |、)([^ ]+?)（(.+?)）(\d+))");
    std::vector<Result> results;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, header)) {
            ADD_FAILURE() << "not a result header: " << line;
            return results;
        }
        Result result{match[1],
                      std::stoi(match[2]),
                      "",
                      match[3] == "解けた" ? "solved" : "stuck",
                      std::stoi(match[4]),
                      match[5].matched,
                      match[6].matched,
                      NoCounts()};
        std::string board, ruledOut, placed;
        std::getline(lines, board);
        std::getline(lines, ruledOut);
        std::getline(lines, placed);
        EXPECT_TRUE(board.starts_with("  ")) << board;
        result.board = board.substr(std::min<std::size_t>(2, board.size()));
        EXPECT_TRUE(ruledOut.starts_with("  消した候補: ")) << ruledOut;
        EXPECT_TRUE(placed.starts_with("  埋めたマス: ")) << placed;
        for (const std::string& counts : {ruledOut, placed}) {
            for (std::sregex_iterator it(counts.begin(), counts.end(), count), end; it != end;
                 ++it) {
                result.counts[ButtonNumberOf((*it)[1], (*it)[2])] = std::stoi((*it)[3]);
            }
        }
        results.push_back(result);
    }
    return results;
}

// The column names of the buttons, in pressing order.
const std::vector<std::string> buttonColumns = {
    "11 複合1", "12 複合2", "13 口21", "14 横21",   "15 縦21", "16 口22", "17 横22",
    "18 縦22",  "19 口3",   "20 横3",  "21 縦3",    "22 横4",  "23 縦4",  "24 横5",
    "25 縦5",   "26 ＃4",   "28 変4",  "29 Tarsel", "10 *",    "9 口"};

std::vector<Result> ReadCsvResults(const std::string& out) {
    const auto records = ReadCsv(out);
    std::vector<Result> results;
    if (records.empty()) {
        ADD_FAILURE() << "no header";
        return results;
    }
    std::vector<std::string> header{"file",   "line",      "board",        "status",
                                    "rounds", "duplicate", "contradiction"};
    header.insert(header.end(), buttonColumns.begin(), buttonColumns.end());
    EXPECT_EQ(records[0], header);
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& row = records[i];
        if (row.size() != header.size()) {
            ADD_FAILURE() << "row " << i << " has " << row.size() << " fields";
            continue;
        }
        Result result{row[0],        std::stoi(row[1]), row[2], row[3], std::stoi(row[4]),
                      row[5] == "1", row[6] == "1",     {}};
        EXPECT_TRUE(row[5] == "0" || row[5] == "1");
        for (std::size_t k = 0; k < roundButtons.size(); ++k) {
            result.counts[NumberOf(roundButtons[k])] = std::stoi(row[7 + k]);
        }
        results.push_back(result);
    }
    return results;
}

std::map<int, int> JsonCounts(const JsonValue& buttons) {
    std::map<int, int> counts;
    std::vector<std::string> columns;
    for (const JsonValue& button : buttons.items) {
        const int number = button["command"].Int();
        const bool fill = IsFillButton(static_cast<Button>(number));
        counts[number] = button[fill ? "placed" : "ruled_out"].Int();
        columns.push_back(std::to_string(number) + " " + button["caption"].text);
        EXPECT_EQ(button["name"].text, TextOf(static_cast<Button>(number)).name);
    }
    EXPECT_EQ(columns, buttonColumns);
    return counts;
}

std::vector<Result> ReadJsonResults(const std::string& out) {
    std::vector<Result> results;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const JsonValue object = ReadJson(line);
        results.push_back({object["file"].text, object["line"].Int(), object["board"].text,
                           object["status"].text, object["rounds"].Int(),
                           object["duplicate"].boolean, object["contradiction"].boolean,
                           JsonCounts(object["buttons"])});
    }
    return results;
}

class SolveCli : public ::testing::Test {
  protected:
    SolveCli() {
        char pattern[] = "/tmp/marvik-solve-test-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        puzzles_ = ReadPuzzles();
    }
    ~SolveCli() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A puzzle file whose given 5 stands twice in row 4 (cells (3,0) and
    // (3,7)), in answer entry.
    std::string WriteClashingPuzzleFile() {
        puzzle_files::PuzzleData clash;
        clash.inputMode = 2;
        for (const int c : {0, 7}) {
            clash.cellDigit[3][c] = 5;
            clash.cellFilled[3][c] = 1;
            clash.cellGiven[3][c] = 1;
        }
        return Write("clash.kvr", puzzle_files::WritePuzzleFile(clash));
    }
    // The fixture puzzles' givens, one a line.
    std::string GivensText() const {
        std::string text;
        for (const Puzzle& puzzle : puzzles_) {
            text += puzzle.givens + "\n";
        }
        return text;
    }
    static CommandOutput Run(const std::vector<std::string>& arguments,
                             const std::string& input = "") {
        return RunCommand(MARVIK_SOLVE, arguments, input);
    }
    // Runs the shell command script, in which "$0" is the program and "$@"
    // the arguments.
    static CommandOutput RunInShell(const std::string& script,
                                    const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> shellArguments{"-c", script, MARVIK_SOLVE};
        shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
        return RunCommand("/bin/sh", shellArguments);
    }
    // Many copies of the fixture givens, a bad grid row after every seventh
    // and an unreadable line after every thirteenth: results well beyond what
    // any buffer holds, with messages among them.
    std::string ManyWithBadLines() const {
        std::string text;
        for (int copy = 0; copy < 60; ++copy) {
            for (std::size_t i = 0; i < puzzles_.size(); ++i) {
                const std::size_t n = copy * puzzles_.size() + i;
                text += puzzles_[i].givens + "\n";
                text += n % 7 == 0 ? "12345\n" : n % 13 == 0 ? "Puzzle\n" : "";
            }
        }
        return text;
    }

    std::string dir_;
    std::vector<Puzzle> puzzles_;
};

TEST_F(SolveCli, EveryFormatReadsBackAsTheButtonRounds) {
    ASSERT_GE(puzzles_.size(), 8u);
    // A comma and a quote in the name: the CSV field must be quoted, the JSON
    // string escaped.
    const std::string path = Write("fixture, \"givens\".txt", "# the fixtures\n" + GivensText());
    std::vector<Result> expected;
    int stuck = 0;
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
        expected.push_back(Expected(puzzles_[i], path, static_cast<int>(i) + 2));
        stuck += expected.back().status == "stuck" ? 1 : 0;
    }
    ASSERT_GT(stuck, 0);
    ASSERT_LT(stuck, static_cast<int>(puzzles_.size()));

    const struct {
        const char* option;
        std::vector<Result> (*read)(const std::string&);
    } formats[] = {{"--text", ReadText}, {"--csv", ReadCsvResults}, {"--json", ReadJsonResults}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.option);
        const CommandOutput run = Run({format.option, path});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(format.read(run.out), expected);

        // Only the puzzles the buttons did not solve.
        const CommandOutput stuckOnly = Run({format.option, "--stuck-only", path});
        std::vector<Result> expectedStuck;
        for (const Result& result : expected) {
            if (result.status == "stuck") {
                expectedStuck.push_back(result);
            }
        }
        EXPECT_EQ(format.read(stuckOnly.out), expectedStuck);
    }
}

// --path: each puzzle's header line as in the text results, then the path's
// lines as the window shows them; in JSON the same lines as "path", the rest
// of the object as without it.
TEST_F(SolveCli, PathPrintsTheWindowsLinesAfterEachHeader) {
    const std::string path = Write("givens.txt", GivensText());
    std::vector<Result> expected;
    std::vector<std::vector<std::string>> lines;
    std::string text;
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
        expected.push_back(Expected(puzzles_[i], path, static_cast<int>(i) + 1));
        lines.push_back(PathLines(FindPath(PartlySolved(puzzles_[i], 0))));
        text += path + ":" + std::to_string(i + 1) + ": " +
                (expected.back().status == "solved" ? "解けた" : "行き詰まり") + "、" +
                std::to_string(expected.back().rounds) + " 巡\n";
        for (const std::string& line : lines.back()) {
            text += line + "\n";
        }
    }
    const CommandOutput run = Run({"--path", "--jobs", "3", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, text);

    const CommandOutput json = Run({"--json", "--path", path});
    EXPECT_EQ(ReadJsonResults(json.out), expected);
    std::istringstream objects(json.out);
    std::string object;
    for (std::size_t i = 0; std::getline(objects, object); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> array;
        const JsonValue read = ReadJson(object);
        for (const JsonValue& line : read["path"].items) {
            array.push_back(line.text);
        }
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(array, lines[i]);
    }
    // Without --path, no "path".
    EXPECT_EQ(Run({"--json", path}).out.find("\"path\""), std::string::npos);

    // The stuck ones alone, then the totals as without the path.
    const CommandOutput stuck = Run({"--path", "--stuck-only", "--summary", path});
    EXPECT_EQ(stuck.out.find("完成"), std::string::npos);
    EXPECT_NE(stuck.out.find("ここから先はボタンでは進めません"), std::string::npos);
    const std::string totals = Run({"--summary-only", path}).out;
    const auto timeLine = [](const std::string& out) {
        return out.substr(0, out.find("  時間: "));
    };
    ASSERT_NE(stuck.out.find("合計\n"), std::string::npos);
    EXPECT_EQ(timeLine(stuck.out.substr(stuck.out.find("合計\n"))), timeLine(totals));
}

// The totals in each format, read back: the sums of the results.
TEST_F(SolveCli, SummaryAddsTheResultsUp) {
    const std::string good = Write("givens.txt", GivensText());
    // One bad line: counted, never solved.
    const std::string bad = Write("bad.txt", "1234\n");
    std::map<int, int> counts = NoCounts();
    int solved = 0, rounds = 0;
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
        const Result result = Expected(puzzles_[i], good, static_cast<int>(i) + 1);
        solved += result.status == "solved" ? 1 : 0;
        rounds += result.rounds;
        for (const auto& [number, count] : result.counts) {
            counts[number] += count;
        }
    }
    const int total = static_cast<int>(puzzles_.size()) + 1;
    const int stuck = total - 1 - solved;

    const CommandOutput json = Run({"--json", "--summary", "--jobs", "3", good, bad});
    EXPECT_EQ(json.status, 1);
    std::istringstream lines(json.out);
    std::string line, last;
    int resultLines = 0;
    while (std::getline(lines, line)) {
        resultLines += line.starts_with("{\"file\"") ? 1 : 0;
        last = line;
    }
    EXPECT_EQ(resultLines, total - 1);
    const JsonValue summary = ReadJson(last)["summary"];
    EXPECT_EQ(summary["puzzles"].Int(), total);
    EXPECT_EQ(summary["bad"].Int(), 1);
    EXPECT_EQ(summary["solved"].Int(), solved);
    EXPECT_EQ(summary["stuck"].Int(), stuck);
    EXPECT_NEAR(summary["solved_share"].number, static_cast<double>(solved) / (total - 1), 1e-4);
    EXPECT_EQ(summary["rounds"].Int(), rounds);
    EXPECT_EQ(summary["duplicate"].Int(), 0);
    EXPECT_EQ(JsonCounts(summary["buttons"]), counts);
    EXPECT_GT(summary["puzzles_per_second"].number, 0);
    EXPECT_EQ(summary["jobs"].Int(), 3);

    // CSV: the results, a blank line, then the totals' header and row.
    const CommandOutput csv = Run({"--csv", "--summary", "--jobs", "2", good, bad});
    const auto records = ReadCsv(csv.out);
    ASSERT_EQ(records.size(), puzzles_.size() + 4);
    EXPECT_EQ(records[puzzles_.size() + 1], std::vector<std::string>{""});
    const auto& names = records[puzzles_.size() + 2];
    const auto& values = records[puzzles_.size() + 3];
    ASSERT_EQ(names.size(), values.size());
    std::map<std::string, std::string> row;
    for (std::size_t k = 0; k < names.size(); ++k) {
        row[names[k]] = values[k];
    }
    EXPECT_EQ(row["puzzles"], std::to_string(total));
    EXPECT_EQ(row["solved"], std::to_string(solved));
    EXPECT_EQ(row["stuck"], std::to_string(stuck));
    EXPECT_EQ(row["rounds"], std::to_string(rounds));
    EXPECT_EQ(row["jobs"], "2");
    EXPECT_EQ(row["10 *"], std::to_string(counts[10]));
    EXPECT_EQ(row["11 複合1"], std::to_string(counts[11]));

    // Alone: the totals and nothing else, in each format.
    const CommandOutput text = Run({"--summary-only", good});
    EXPECT_TRUE(
        text.out.starts_with("合計\n  問題: " + std::to_string(total - 1) + "（うち不正 0）\n"))
        << text.out;
    EXPECT_NE(text.out.find("\n  解けた: " + std::to_string(solved) + "（"), std::string::npos);
    EXPECT_EQ(text.out.find(good + ":"), std::string::npos);
    const CommandOutput csvOnly = Run({"--csv", "--summary-only", good});
    EXPECT_EQ(ReadCsv(csvOnly.out).size(), 2u);
    const CommandOutput jsonOnly = Run({"--json", "--summary-only", good});
    EXPECT_EQ(ReadJson(jsonOnly.out)["summary"]["puzzles"].Int(), total - 1);
}

// A puzzle file with clashing givens, bad lines among good ones: each bad
// one on standard error with its file and line, the good ones solved, and
// the exit status says so.
TEST_F(SolveCli, BadPuzzlesAreReportedWithTheirLinesAndTheOthersGoOn) {
    const std::string& first = puzzles_[0].givens;
    const std::string& second = puzzles_[1].givens;
    std::string sdk;
    for (int r = 0; r < 9; ++r) {
        sdk += second.substr(9 * r, 9) + "\n";
    }
    const std::string list = Write("list.txt", "# three good, three bad\n" +        // 1
                                                   first + "\n" +                   // 2
                                                   first.substr(1) + "\n" +         // 3
                                                   "\n" +                           // 4
                                                   sdk +                            // 5-13
                                                   "55" + first.substr(2) + "\n" +  // 14
                                                   sdk.substr(0, 30) +              // 15-17
                                                   first + "\n");                   // 18
    const std::string kvr = WriteClashingPuzzleFile();

    const CommandOutput run = Run({"--csv", list, kvr});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, list + ":3: 3 行目: 1 行の問題にはマスが 81 個必要ですが 80 個あります。\n" +
                           list + ":14: 14 行目: 数字 5 が同じ行に二つあります。\n" + list +
                           ":15: 15 行目から始まる盤面には 9 行必要ですが 3 行しかありません。\n" +
                           // The puzzle file's line of cell (3,7): after the mode,
                           // column by column.
                           kvr + ":" + std::to_string(2 + 9 * 7 + 3) +
                           ": 4 行 8 列の問題の数字 5 が他の問題の数字と重複しています。\n");
    const std::vector<Result> results = ReadCsvResults(run.out);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], Expected(puzzles_[0], list, 2));
    EXPECT_EQ(results[1], Expected(puzzles_[1], list, 5));
    EXPECT_EQ(results[2], Expected(puzzles_[0], list, 18));
}

TEST_F(SolveCli, ExitStatusSaysWhatWentWrong) {
    const std::string good = Write("good.txt", GivensText());
    const std::string empty = Write("empty.txt", "# nothing here\n\n");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        std::string err;  // a part of standard error
        bool solved;      // the good file's puzzles are printed
    } cases[] = {
        {"all good", {good}, 0, "", true},
        {"an input without a puzzle", {empty, good}, 1, empty + ": 問題がありません。", true},
        {"an empty standard input", {"-"}, 1, "marvik-solve: -: 問題がありません。", false},
        {"a missing file",
         {dir_ + "/missing.txt", good},
         2,
         "marvik-solve: " + dir_ +
             "/missing.txt: 読み込めませんでした (No such file or directory)。",
         true},
        {"a directory",
         {good, dir_},
         2,
         "marvik-solve: " + dir_ + ": 読み込めませんでした (Is a directory)。",
         true},
        {"an unknown option",
         {"--fast", good},
         2,
         "marvik-solve: 不明なオプションです: --fast\n詳しくは 'marvik-solve --help'",
         false},
        {"a bad number of jobs", {"--jobs", "0", good}, 2, "スレッドの数は", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandOutput run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(c.err.empty(), run.err.empty()) << run.err;
        EXPECT_EQ(run.out.find(good + ":1: ") != std::string::npos, c.solved);
    }
    const CommandOutput help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("使い方: marvik-solve [オプション]... [ファイル]...\n"));
    EXPECT_NE(help.out.find("終了ステータス:"), std::string::npos);
    // The buttons of a round, in pressing order, by caption and what they do.
    std::size_t at = 0;
    for (const Button button : roundButtons) {
        const std::string caption(TextOf(button).caption);
        at = help.out.find("\n  " + caption + " ", at);
        ASSERT_NE(at, std::string::npos) << caption;
        ++at;
        const std::string line = help.out.substr(at, help.out.find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(" " + std::string(TextOf(button).name))) << line;
    }
    EXPECT_EQ(help.out.find("Command"), std::string::npos);
    const CommandOutput version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("marvik-solve \\d+\\.\\d+\\.\\d+\n")));
}

// Results that cannot be written (a full disk, here /dev/full) are reported
// once with the reason, end the run and give an exit status of their own,
// whether they fail at the end, part-way or with a bad puzzle among them.
TEST_F(SolveCli, ResultsThatCannotBeWrittenAreReportedAndEndTheRun) {
    const std::string good = Write("good.txt", GivensText());
    const std::string many = Write("many.txt", ManyWithBadLines());
    const std::string message =
        "marvik-solve: 標準出力: 結果を書き込めませんでした (No space left on device)。\n";
    const struct {
        const char* what;
        std::vector<std::string> arguments;
    } cases[] = {
        {"a few results", {good}},
        {"the totals alone", {"--summary-only", good}},
        {"many results on one thread", {"--jobs", "1", many}},
        {"many results on three threads", {"--csv", "--jobs", "3", many}},
        {"the help", {"--help"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandOutput run = RunInShell(R"(exec "$0" "$@" > /dev/full)", c.arguments);
        EXPECT_EQ(run.status, 3);
        ASSERT_GE(run.err.size(), message.size()) << run.err;
        EXPECT_EQ(run.err.substr(run.err.size() - message.size()), message);
        EXPECT_EQ(run.err.find(message), run.err.size() - message.size()) << "said twice";
        EXPECT_EQ(run.err.find("問題がありません。"), std::string::npos) << run.err;
    }
}

// Under a file-size limit (ulimit -f) a write past it fails with "File too
// large" instead of ending the program by its signal: reported once at the
// end of standard error with exit status 3 as any write that fails, for
// results on one thread and on three, new puzzles and the help.
TEST_F(SolveCli, ResultsPastAFileSizeLimitAreReportedAndEndTheRun) {
    std::string text;
    for (int copy = 0; copy < 20; ++copy) {
        text += GivensText();
    }
    const std::string good = Write("good.txt", text);
    const std::string out = dir_ + "/out.txt";
    const std::string message =
        "marvik-solve: 標準出力: 結果を書き込めませんでした (File too large)。\n";
    const struct {
        const char* what;
        std::vector<std::string> arguments;
    } cases[] = {
        {"results on one thread", {"--jobs", "1", good}},
        {"results on three threads", {"--csv", "--jobs", "3", good}},
        {"new puzzles", {"--generate", "200", "--level", "1", "--seed", "1", "--jobs", "2"}},
        {"the help", {"--help"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A limit of one block: 512 bytes in dash, 1024 in bash.
        const CommandOutput run =
            RunInShell("ulimit -f 1 && exec \"$0\" \"$@\" > '" + out + "'", c.arguments);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, message);
        const auto written = std::filesystem::file_size(out);
        EXPECT_GT(written, 0u);
        EXPECT_LE(written, 1024u);
    }
}

// Standard output and standard error into one file: every message stands on
// a line of its own between the results of the puzzles before and after it,
// as on a terminal.
TEST_F(SolveCli, MessagesComeBetweenTheResultsInInputOrder) {
    const std::string path = Write("many.txt", ManyWithBadLines());
    // The line number of a result's first line or a message.
    const std::regex numbered(
        "^" + std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
        R"(:(\d+): .*)");
    // Splits text into items at each numbered line, keyed by that number.
    const auto items = [&](const std::string& text, std::multimap<int, std::string>& into) {
        std::istringstream lines(text);
        std::string item;
        int number = 0;
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_match(line, match, numbered)) {
                if (!item.empty()) {
                    into.emplace(number, item);
                }
                number = std::stoi(match[1]);
                item.clear();
            }
            item += line + "\n";
        }
        into.emplace(number, item);
    };
    for (const char* jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        const CommandOutput apart = Run({"--jobs", jobs, path});
        ASSERT_EQ(apart.status, 1);
        ASSERT_GT(apart.out.size(), 64u << 10);
        std::multimap<int, std::string> expected;
        items(apart.out, expected);
        items(apart.err, expected);
        std::string merged;
        for (const auto& [number, item] : expected) {
            merged += item;
        }
        const CommandOutput together = RunInShell(R"(exec "$0" "$@" 2>&1)", {"--jobs", jobs, path});
        EXPECT_EQ(together.status, 1);
        EXPECT_TRUE(together.out == merged)
            << "first difference at byte "
            << std::mismatch(merged.begin(), merged.end(), together.out.begin(), together.out.end())
                       .first -
                   merged.begin();
    }
}

// AddressSanitizer reserves far more address space at start than a limit for
// the program could allow, and runs unoptimised: the sanitizer build reads a
// smaller input without the limit.
#ifdef MARVIK_SANITIZED
constexpr const char* addressSpaceLimit = "";
constexpr int longLineBytes = 20'000'000;
#else
constexpr const char* addressSpaceLimit = "ulimit -v 65536 && ";
constexpr int longLineBytes = 200'000'000;
#endif

// An input the size of a large file in one endless line, in a line that
// reads as a separator, or in many lines: read in the same little memory
// (the address space limited to 64 MiB).
TEST_F(SolveCli, MemoryStaysFlatWhateverTheInput) {
    const std::string& givens = puzzles_[0].givens;
    std::string lines;
    for (int i = 0; i < 1'000'000; ++i) {
        lines += i % 1000 == 0 ? givens : i % 3 == 0 ? "# a note" : i % 3 == 1 ? "---+---" : "";
        lines += "\n";
    }
    const std::string many = Write("many.txt", lines);
    const std::string run = std::string(addressSpaceLimit) + R"(exec "$0" --jobs 1 --csv)";
    const std::string longLine =
        "head -c " + std::to_string(longLineBytes) + " /dev/zero | tr '\\0' ";
    const struct {
        const char* what;
        std::string script;
        int status;
        std::string err;
        std::size_t results;
    } cases[] = {
        {"cells without a line end", longLine + "1 | (" + run + " -)", 1,
         "-:1: 1 行目: 1 行の問題にはマスが 81 個必要ですが " + std::to_string(longLineBytes) +
             " 個あります。\n",
         0},
        {"a separator line without an end", longLine + "- | (" + run + " -)", 1,
         "marvik-solve: -: 問題がありません。\n", 0},
        {"a million lines", run + R"( "$1")", 0, "", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandOutput result = RunInShell(c.script, {many});
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(ReadCsvResults(result.out).size(), c.results);
    }
}

// Every number an option takes that is out of its range, no whole decimal
// number, or missing ends the program before it reads or writes anything,
// with the usage error and exit status 2.
TEST_F(SolveCli, EveryBadNumberIsAUsageError) {
    const std::string good = Write("good.txt", GivensText());
    const std::vector<std::vector<std::string>> cases = {
        {"--jobs", "0", good},
        {"--jobs", "1025", good},
        {"--jobs=-1", good},
        {"-j+2", good},
        {"-j", "2.5", good},
        {"--jobs", "", good},
        {"--jobs", " 2", good},
        {good, "--jobs"},
        {"--generate", "0"},
        {"--generate", "1000000001"},
        {"--generate=0x10"},
        {"--generate", "1e3"},
        {"--generate"},
        {"--generate", "2", "--level", "7"},
        {"--generate", "2", "--level=-1"},
        {"--generate", "2", "--level", "one"},
        {"--generate", "2", "--level"},
        {"--generate", "2", "--seed", "18446744073709551616"},
        {"--generate", "2", "--seed", "-1"},
        {"--generate", "2", "--seed", "99999999999999999999999"},
        {"--generate", "2", "--seed="},
        {"--generate", "2", "--seed"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandOutput run = Run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("marvik-solve: ")) << run.err;
        EXPECT_TRUE(run.err.ends_with("\n詳しくは 'marvik-solve --help' を見てください。\n"))
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    }
}

// Many puzzles with bad ones among them: the same output, in input order,
// on one thread as on several, in every format and with every addition.
TEST_F(SolveCli, JobsDoNotChangeTheOutput) {
    const auto write = [&](const std::string& name, int copies) {
        std::string text;
        for (int copy = 0; copy < copies; ++copy) {
            for (std::size_t i = 0; i < puzzles_.size(); ++i) {
                text += puzzles_[(i + copy) % puzzles_.size()].givens + "\n";
                if ((i + copy) % 5 == 0) {
                    text += "12345\n";  // a bad grid row
                }
            }
        }
        return Write(name, text);
    };
    const std::string path = write("many.txt", 40);
    // The explained paths take longer: fewer puzzles, still many a thread.
    const std::string explained = write("explained.txt", 6);
    const struct {
        std::vector<std::string> options;
        const std::string& file;
    } requests[] = {
        {{"--text"}, path},
        {{"--csv"}, path},
        {{"--json", "--path", "--count", "--rate"}, path},
        {{"--csv", "--count", "--rate", "--stuck-only"}, path},
        {{"--count-only", "--solution"}, path},
        {{"--path", "--explain", "--rate"}, explained},
        {{"--json", "--path", "--explain", "--count"}, explained},
        {{"--csv", "--rate", "--explain"}, explained},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(::testing::PrintToString(request.options));
        const auto run = [&](const char* jobs) {
            std::vector<std::string> arguments = request.options;
            arguments.insert(arguments.end(), {"--jobs", jobs, request.file});
            return Run(arguments);
        };
        const CommandOutput one = run("1");
        EXPECT_EQ(one.status, 1);
        for (const char* jobs : {"2", "5"}) {
            const CommandOutput many = run(jobs);
            EXPECT_EQ(many.status, one.status);
            EXPECT_TRUE(many.out == one.out) << "standard output differs with --jobs " << jobs;
            EXPECT_TRUE(many.err == one.err) << "standard error differs with --jobs " << jobs;
        }
    }
    const std::vector<Result> results = ReadCsvResults(Run({"--csv", "--jobs", "2", path}).out);
    ASSERT_EQ(results.size(), 40 * puzzles_.size());
    for (std::size_t i = 1; i < results.size(); ++i) {
        ASSERT_LT(results[i - 1].line, results[i].line);
    }
}

// Standard input, whether named "-" or not named at all, reads as a file of
// the same content does; a puzzle file on standard input too.
TEST_F(SolveCli, ReadsStandardInput) {
    const std::string path = Write("givens.txt", GivensText());
    std::vector<Result> expected;
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
        expected.push_back(Expected(puzzles_[i], "-", static_cast<int>(i) + 1));
    }
    EXPECT_EQ(ReadCsvResults(Run({"--csv"}, path).out), expected);
    EXPECT_EQ(ReadCsvResults(Run({"--csv", "-"}, path).out), expected);

    const puzzle_files::TextPuzzle read = puzzle_files::ReadPuzzleText(puzzles_[2].givens);
    const std::string kvr = Write(
        "p.kvr", puzzle_files::WritePuzzleFile(puzzle_files::PuzzleDataFromGivens(read.givens)));
    EXPECT_EQ(ReadCsvResults(Run({"--csv", path, "-"}, kvr).out).back(),
              Expected(puzzles_[2], "-", 1));
}

// A puzzle file by its content, whatever its name: its given cells are the
// puzzle, answers and other filled cells are not. A 9-line grid is the same
// puzzle as its one line.
TEST_F(SolveCli, PuzzleFilesAndGridsGiveTheSamePuzzle) {
    const Puzzle& puzzle = puzzles_[3];
    puzzle_files::PuzzleData file =
        puzzle_files::PuzzleDataFromGivens(puzzle_files::ReadPuzzleText(puzzle.givens).givens);
    // Answers in answer entry: filled, not given.
    int answered = 0;
    for (int i = 0; i < 81 && answered < 5; ++i) {
        if (puzzle.givens[i] == '.') {
            file.cellDigit[i / 9][i % 9] = static_cast<std::uint8_t>(puzzle.solution[i] - '0');
            file.cellFilled[i / 9][i % 9] = 1;
            ++answered;
        }
    }
    const std::string kvr = Write("answered.txt", puzzle_files::WritePuzzleFile(file));
    std::string grid = "+---+\n";
    for (int r = 0; r < 9; ++r) {
        grid += puzzle.givens.substr(9 * r, 3) + "|" + puzzle.givens.substr(9 * r + 3, 3) + "|" +
                puzzle.givens.substr(9 * r + 6, 3) + "\n";
    }
    const std::string sdk = Write("grid.sdk", grid);
    const CommandOutput run = Run({"--json", kvr, sdk});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadJsonResults(run.out),
              (std::vector<Result>{Expected(puzzle, kvr, 1), Expected(puzzle, sdk, 2)}));
}

// ---- Counting the solutions

// The fixture puzzles (one solution each), one more given that leaves none,
// and a first row alone (two or more), one a line, with their counts.
struct CountedPuzzles {
    std::string text;
    std::vector<int> counts;  // by line, from 1
    std::vector<std::string> solutions;
};

CountedPuzzles CountFixture(const std::vector<Puzzle>& puzzles) {
    CountedPuzzles counted;
    for (const Puzzle& puzzle : puzzles) {
        counted.text += puzzle.givens + "\n";
        counted.counts.push_back(1);
        counted.solutions.push_back(puzzle.solution);
    }
    counted.text += GivensWithoutSolution(puzzles[0]) + "\n";
    counted.counts.push_back(0);
    counted.solutions.emplace_back();
    counted.text += puzzles[1].solution.substr(0, 9) + std::string(72, '.') + "\n";
    counted.counts.push_back(2);
    counted.solutions.emplace_back();
    return counted;
}

std::string CountText(int count) {
    return count == 2 ? "2+" : std::to_string(count);
}

// What --count adds to the output of the same run without it: each result
// keeps every byte but the status of givens without exactly one solution,
// and gets its count last. counts: by result, in order.
std::string WithCounts(const std::string& plain, const std::string& option, const std::string& path,
                       const std::vector<int>& counts) {
    std::string out;
    std::istringstream lines(plain);
    int result = -1;
    for (std::string text; std::getline(lines, text);) {
        if (option == "--csv" && result == -1) {
            out += text + ",solutions\n";
            result = 0;
            continue;
        }
        // The text format's lines after the first of a result stay.
        if (option == "--text" && !text.starts_with(path + ":")) {
            out += text + "\n";
            continue;
        }
        const int count =
            counts.at(static_cast<std::size_t>(option == "--csv" ? result++ : ++result));
        const std::string around[3][2] = {{": ", "、"}, {",", ","}, {"\"status\":\"", "\""}};
        const auto& [before, after] = around[option == "--text" ? 0 : option == "--csv" ? 1 : 2];
        bool replaced = false;
        for (const char* status : {"解けた", "行き詰まり", "solved", "stuck"}) {
            const std::string old = before + status + after;
            const std::size_t at = text.find(old, option == "--json" ? 0 : path.size());
            if (at == std::string::npos || replaced) {
                continue;
            }
            const std::string word = count == 1           ? std::string(status)
                                     : option == "--text" ? (count == 0 ? "解なし" : "解が複数")
                                     : count == 0         ? "no_solution"
                                                          : "multiple_solutions";
            text.replace(at, old.size(), before + word + after);
            replaced = true;
        }
        EXPECT_TRUE(replaced) << "no status in " << text;
        if (option == "--json") {
            text.insert(text.size() - 1, ",\"solutions\":" + std::to_string(count));
        } else {
            text += (option == "--text" ? "、解の数 " : ",") + CountText(count);
        }
        out += text + "\n";
    }
    return out;
}

// --count keeps every byte and column of the results, names the givens
// without exactly one solution by their status whatever the buttons did,
// and adds the count last; the totals add the puzzles by count last.
TEST_F(SolveCli, CountJoinsEveryFormatAndNamesPuzzlesWithoutOneSolution) {
    const CountedPuzzles counted = CountFixture(puzzles_);
    const std::string path = Write("counted.txt", counted.text);
    for (const std::string option : {"--text", "--csv", "--json"}) {
        SCOPED_TRACE(option);
        const CommandOutput plain = Run({option, path});
        const CommandOutput withCount = Run({option, "--count", path});
        EXPECT_EQ(withCount.status, 0);
        EXPECT_EQ(withCount.err, "");
        EXPECT_EQ(withCount.out, WithCounts(plain.out, option, path, counted.counts));
    }
    // The buttons did not finish the puzzles without one solution.
    const std::vector<Result> results = ReadJsonResults(Run({"--json", path}).out);
    ASSERT_EQ(results.size(), counted.counts.size());
    EXPECT_EQ(results[puzzles_.size()].status, "stuck");
    EXPECT_EQ(results[puzzles_.size() + 1].status, "stuck");

    const JsonValue summary =
        ReadJson(Run({"--json", "--count", "--summary-only", path}).out)["summary"];
    EXPECT_EQ(summary["no_solution"].Int(), 1);
    EXPECT_EQ(summary["one_solution"].Int(), static_cast<int>(puzzles_.size()));
    EXPECT_EQ(summary["multiple_solutions"].Int(), 1);
    const auto csv = ReadCsv(Run({"--csv", "--count", "--summary-only", path}).out);
    ASSERT_EQ(csv.size(), 2u);
    const std::vector<std::string> last(csv[0].end() - 4, csv[0].end());
    EXPECT_EQ(last, (std::vector<std::string>{"jobs", "no_solution", "one_solution",
                                              "multiple_solutions"}));
    EXPECT_EQ(csv[1].back(), "1");
    const std::string text = Run({"--count", "--summary-only", path}).out;
    EXPECT_NE(text.find("\n  解なし: 1\n  解がひとつ: " + std::to_string(puzzles_.size()) +
                        "\n  解が複数: 1\n  時間: "),
              std::string::npos)
        << text;
    // Without --count the totals are as they were.
    EXPECT_EQ(Run({"--summary-only", path}).out.find("解なし"), std::string::npos);
}

// --count-only presses no button: each puzzle's count (and with --solution
// its one solution) in every format, on any number of threads. Givens that
// clash in a puzzle file have no solution; text that is no puzzle is still
// reported as bad.
TEST_F(SolveCli, CountOnlyPrintsTheCountsWithoutPressingAButton) {
    const CountedPuzzles counted = CountFixture(puzzles_);
    const std::string path =
        Write("counted.txt", counted.text + puzzles_[0].givens.substr(1) + "\n");
    const int bad = static_cast<int>(counted.counts.size()) + 1;
    const std::string kvr = WriteClashingPuzzleFile();

    std::string text, withSolutions, csv = "file,line,solutions\n",
                                     csvSolutions = "file,line,solutions,solution\n", json;
    for (std::size_t i = 0; i < counted.counts.size(); ++i) {
        const std::string line = std::to_string(i + 1);
        const std::string count = CountText(counted.counts[i]);
        const std::string& solution = counted.solutions[i];
        text += path + ":" + line + ": 解の数 " + count + "\n";
        withSolutions += path + ":" + line + ": 解の数 " + count + "\n" +
                         (solution.empty() ? "" : "  " + solution + "\n");
        csv += path + "," + line + "," + count + "\n";
        csvSolutions += path + "," + line + "," + count + "," + solution + "\n";
        json += "{\"file\":\"" + path + "\",\"line\":" + line +
                ",\"solutions\":" + std::to_string(counted.counts[i]) + "}\n";
    }
    text += kvr + ":1: 解の数 0\n";
    withSolutions += kvr + ":1: 解の数 0\n";
    csv += kvr + ",1,0\n";
    csvSolutions += kvr + ",1,0,\n";
    json += "{\"file\":\"" + kvr + "\",\"line\":1,\"solutions\":0}\n";
    const std::string err = path + ":" + std::to_string(bad) + ": " + std::to_string(bad) +
                            " 行目: 1 行の問題にはマスが 81 個必要ですが 80 個あります。\n";
    const struct {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{}, text},         {{"--solution"}, withSolutions},
        {{"--csv"}, csv},   {{"--csv", "--solution"}, csvSolutions},
        {{"--json"}, json}, {{"--count", "--jobs", "3"}, text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        std::vector<std::string> arguments{"--count-only"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {path, kvr});
        const CommandOutput run = Run(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(run.out, c.out);
    }
    const std::string firstLine = Run({"--count-only", "--json", "--solution", path}).out;
    const JsonValue solutions = ReadJson(firstLine.substr(0, firstLine.find('\n')));
    EXPECT_EQ(solutions["solution"].text, puzzles_[0].solution);
    const std::string lastLine = Run({"--count-only", "--json", "--solution", kvr}).out;
    EXPECT_EQ(ReadJson(lastLine)["solution"].kind, JsonValue::Kind::Null);

    const CommandOutput summary = Run({"--count-only", "--summary-only", path, kvr});
    EXPECT_TRUE(summary.out.starts_with(
        "合計\n  問題: " + std::to_string(bad + 1) + "（うち不正 1）\n  解なし: 2\n  解がひとつ: " +
        std::to_string(puzzles_.size()) + "\n  解が複数: 1\n  時間: "))
        << summary.out;
    const JsonValue totals =
        ReadJson(Run({"--count-only", "--json", "--summary-only", path, kvr}).out)["summary"];
    EXPECT_EQ(totals["puzzles"].Int(), bad + 1);
    EXPECT_EQ(totals["bad"].Int(), 1);
    EXPECT_EQ(totals["no_solution"].Int(), 2);
    EXPECT_EQ(totals["multiple_solutions"].Int(), 1);
    const auto csvTotals = ReadCsv(Run({"--count-only", "--csv", "--summary", path}).out);
    EXPECT_EQ(
        csvTotals[csvTotals.size() - 2],
        (std::vector<std::string>{"puzzles", "bad", "no_solution", "one_solution",
                                  "multiple_solutions", "seconds", "puzzles_per_second", "jobs"}));
}

// Candidates written with a puzzle are where its rounds start. The first
// fixture puzzle is stuck from its givens alone; with each empty cell
// listing its solution digit and one other digit the givens leave it, the
// rounds solve it, from the pencil-mark grid and the candidate line alike.
// A cell without candidates is reported with its line, as any bad puzzle.
// With --path, the path's rounds start there too.
TEST_F(SolveCli, CandidatesWithAPuzzleAreWhereTheRoundsStart) {
    const Puzzle& puzzle = puzzles_[0];
    ASSERT_EQ(Expected(puzzle, "-", 1).status, "stuck");
    const puzzle_files::DigitGrid givens = puzzle_files::ReadPuzzleText(puzzle.givens).givens;
    Board board = PartlySolved(puzzle, 0);
    const DigitSets left = RemainingCandidates(board);
    puzzle_files::CandidateGrid pairs{};
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9, c = i % 9;
        const auto truth = static_cast<std::uint16_t>(1u << (puzzle.solution[i] - '1'));
        const auto others = static_cast<std::uint16_t>(left[r][c] & ~truth);
        pairs[r][c] = givens[r][c] != 0 ? truth : truth | (others & -others);
    }
    std::string none = puzzle_files::WriteCandidateLine(givens, pairs);
    none.replace(9, 9, "000000000");  // cell (0, 1)
    const std::string path = Write(
        "marks.txt", puzzle_files::WritePencilMarkGrid(givens, pairs) +                   // 1-13
                         puzzle_files::WriteCandidateLine(givens, pairs) + "\n" + none);  // 14, 15
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--json"}, std::vector<std::string>{"--json", "--path"}}) {
        SCOPED_TRACE(options.back());
        std::vector<std::string> arguments = options;
        arguments.push_back(path);
        const CommandOutput run = Run(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, path + ":15: 15 行目: 1 行 2 列のマスに候補がありません。\n");
        const std::vector<Result> results = ReadJsonResults(run.out);
        ASSERT_EQ(results.size(), 2u);
        for (const Result& result : results) {
            EXPECT_EQ(result.status, "solved");
            EXPECT_EQ(result.board, puzzle.solution);
        }
        EXPECT_EQ(results[0].line, 2);
        EXPECT_EQ(results[1].line, 14);
    }
}

// Givens that clash have no solution, whatever form they come in: a line,
// a grid, a pencil-mark grid whose cell of one candidate is the second, a
// puzzle file. --count-only counts them 0 (with --solution, none); the
// buttons cannot start from them, so every other run reports them as a bad
// puzzle, --count too. Text that is bad beside its clash stays bad.
TEST_F(SolveCli, GivensThatClashCountNoSolutionInEveryForm) {
    const Puzzle& puzzle = puzzles_[0];
    const puzzle_files::DigitGrid givens = puzzle_files::ReadPuzzleText(puzzle.givens).givens;
    std::string line = puzzle.givens;
    line[1] = line[0];  // row 1 starts with its digit twice
    std::string grid;
    for (int r = 0; r < 9; ++r) {
        grid += line.substr(9 * static_cast<std::size_t>(r), 9) + "\n";
    }
    puzzle_files::CandidateGrid marks{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            marks[r][c] = givens[r][c] != 0 ? 1u << (givens[r][c] - 1) : 0x1FF;
        }
    }
    marks[0][1] = marks[0][0];  // a cell of one candidate: the digit of (0, 0)
    const struct {
        const char* what;
        std::string path;
        std::string reason;  // as any other run reports it
    } cases[] = {
        {"a line", Write("line.txt", line), ":1: 1 行目: 数字 5 が同じ行に二つあります。"},
        {"a grid", Write("grid.sdk", grid), ":1: 1 行目: 数字 5 が同じ行に二つあります。"},
        {"a pencil-mark grid", Write("marks.txt", puzzle_files::WritePencilMarkGrid(givens, marks)),
         ":2: 2 行目: 数字 5 が同じ行に二つあります。"},
        {"a puzzle file", WriteClashingPuzzleFile(),
         // The line of the second 5's cell in the file, which lists the
         // cells column by column.
         ":" + std::to_string(2 + 9 * 7 + 3) +
             ": 4 行 8 列の問題の数字 5 が他の問題の数字と重複しています。"},
    };
    ASSERT_EQ(line[0], '5');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandOutput counted = Run({"--count-only", c.path});
        EXPECT_EQ(counted.status, 0) << counted.err;
        EXPECT_EQ(counted.err, "");
        EXPECT_TRUE(counted.out.ends_with(": 解の数 0\n")) << counted.out;
        const CommandOutput solution = Run({"--count-only", "--solution", "--json", c.path});
        EXPECT_EQ(ReadJson(solution.out)["solutions"].Int(), 0);
        EXPECT_EQ(ReadJson(solution.out)["solution"].kind, JsonValue::Kind::Null);
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{}, std::vector<std::string>{"--count"},
              std::vector<std::string>{"--rate"}}) {
            SCOPED_TRACE(::testing::PrintToString(options));
            std::vector<std::string> arguments = options;
            arguments.push_back(c.path);
            const CommandOutput run = Run(arguments);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, c.path + c.reason + "\n");
        }
    }
    const std::string bad = Write("bad.txt", grid.substr(0, grid.size() - 2) + "x\n");
    const CommandOutput run = Run({"--count-only", bad});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, bad + ":1: 1 行目: 数字 5 が同じ行に二つあります。\n");
}

// The exact answers keep to the candidates written with a puzzle, as the
// rounds do: the first fixture puzzle (level 6 by its givens) with every
// empty cell listing its solution digit and one other has that one
// solution, and the buttons finish it from there (a level below 6); with
// the solution digit left out of one cell it has none, so no solution to
// print and no level. In both candidate forms.
TEST_F(SolveCli, CandidatesBoundTheCountTheSolutionAndTheLevel) {
    const Puzzle& puzzle = puzzles_[0];
    const puzzle_files::DigitGrid givens = puzzle_files::ReadPuzzleText(puzzle.givens).givens;
    const DigitSets left = RemainingCandidates(PartlySolved(puzzle, 0));
    puzzle_files::CandidateGrid pairs{};
    puzzle_files::CandidateGrid wrong{};
    int cut = -1;  // the cell whose solution digit is left out
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9, c = i % 9;
        const auto truth = static_cast<std::uint16_t>(1u << (puzzle.solution[i] - '1'));
        const auto others = static_cast<std::uint16_t>(left[r][c] & ~truth);
        pairs[r][c] = givens[r][c] != 0 ? truth : truth | (others & -others);
        wrong[r][c] = givens[r][c] != 0 ? truth : left[r][c];
        if (cut < 0 && givens[r][c] == 0 && std::popcount(others) >= 2) {
            cut = i;
            wrong[r][c] = others;
        }
    }
    ASSERT_GE(cut, 0);
    const std::string path =
        Write("marks.txt", puzzle_files::WritePencilMarkGrid(givens, pairs) +            // 1-13
                               puzzle_files::WritePencilMarkGrid(givens, wrong) +        // 14-26
                               puzzle_files::WriteCandidateLine(givens, pairs) + "\n" +  // 27
                               puzzle_files::WriteCandidateLine(givens, wrong) + "\n" +  // 28
                               puzzle.givens + "\n");                                    // 29
    const std::vector<int> lines{2, 15, 27, 28, 29};
    const std::vector<int> solutions{1, 0, 1, 0, 1};

    const auto objects = [&](const std::vector<std::string>& options) {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {"--json", path});
        const CommandOutput run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<JsonValue> read;
        std::istringstream in(run.out);
        for (std::string text; std::getline(in, text);) {
            read.push_back(ReadJson(text));
        }
        EXPECT_EQ(read.size(), lines.size());
        return read;
    };
    const std::vector<JsonValue> counted = objects({"--count"});
    const std::vector<JsonValue> only = objects({"--count-only", "--solution"});
    const std::vector<JsonValue> rated = objects({"--rate"});
    ASSERT_EQ(counted.size(), lines.size());
    ASSERT_EQ(only.size(), lines.size());
    ASSERT_EQ(rated.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(counted[i]["line"].Int(), lines[i]);
        EXPECT_EQ(counted[i]["solutions"].Int(), solutions[i]);
        EXPECT_EQ(counted[i]["status"].text, solutions[i] == 0 ? "no_solution"
                                             : lines[i] == 29  ? "stuck"
                                                               : "solved");
        EXPECT_EQ(only[i]["line"].Int(), lines[i]);
        EXPECT_EQ(only[i]["solutions"].Int(), solutions[i]);
        if (solutions[i] == 1) {
            EXPECT_EQ(only[i]["solution"].text, puzzle.solution);
        } else {
            EXPECT_EQ(only[i]["solution"].kind, JsonValue::Kind::Null);
        }
        if (solutions[i] == 0) {
            EXPECT_EQ(rated[i]["level"].kind, JsonValue::Kind::Null);
        } else if (lines[i] == 29) {
            EXPECT_EQ(rated[i]["level"].Int(), highestLevel);
        } else {
            EXPECT_GE(rated[i]["level"].Int(), lowestLevel);
            EXPECT_LE(rated[i]["level"].Int(), highestButtonLevel);
        }
    }
}

}  // namespace
}  // namespace marvik::testing
