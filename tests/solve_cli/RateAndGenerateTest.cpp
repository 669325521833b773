// marvik-solve's levels and new puzzles: --rate on puzzles of every level
// and without one, the level added at the end of each format with the rest
// byte for byte as without it, and the totals by level; --generate in every
// format, each puzzle with one solution, the level and the symmetry asked
// for, the same from the same seed on any number of threads, a random seed
// told, bad arguments, the progress line and results that cannot be
// written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "JsonValue.h"
#include "exact_solver/ExactSolver.h"
#include "puzzle_files/PuzzleText.h"
#include "puzzle_generator/Symmetry.h"
#include "solve_cli/SolveOptions.h"
#include "solve_cli/SolveRun.h"
#include "solving/Rating.h"
#include "tests/support/CommandRun.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

// std::getline drops each '\n' and adds no empty entry after a final newline, so the counts in the
// size checks below equal the number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Only the givens of the parsed line are kept, for the solver and the rating.
puzzle_files::DigitGrid Digits(const std::string& cells) {
    return puzzle_files::ReadPuzzleText(cells).givens;
}

// Puzzles of every level, and two without a level.
std::vector<LevelPuzzle> RatedPuzzles() {
    std::vector<LevelPuzzle> puzzles = LevelPuzzles();
    // Level 0 marks a puzzle that gets no level; a grid with no givens has many solutions.
    puzzles.push_back({"empty", std::string(81, '.'), 0});
    // (0,8) sees 1 to 8 in its row and 9 in its column: no solution, although
    // no given clashes.
    puzzles.push_back({"no digit for a cell", "12345678.........9" + std::string(63, '.'), 0});
    return puzzles;
}

// Each test gets its own directory under /tmp, made by mkdtemp and removed with everything in it
// by the destructor, so files never leak between tests.
class RateAndGenerate : public ::testing::Test {
  protected:
    RateAndGenerate() {
        char pattern[] = "/tmp/marvik-rate-test-XXXXXX";
        // mkdtemp fills in the X's of the local array, which is copied into dir_ before the array
        // goes out of scope.
        dir_ = ::mkdtemp(pattern);
    }
    ~RateAndGenerate() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to the program; binary mode keeps the text byte for byte.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // One puzzle per line in the order of rated_, so line i + 1 of the file is rated_[i]; the
    // "path:N:" prefixes checked below rely on this.
    std::string WriteRatedPuzzles() {
        std::string text;
        for (const LevelPuzzle& puzzle : rated_) {
            text += puzzle.givens + "\n";
        }
        return Write("rated.txt", text);
    }
    static CommandOutput Run(const std::vector<std::string>& arguments) {
        return RunCommand(MARVIK_SOLVE, arguments);
    }

    std::string dir_;
    // Built once per test; its order decides both the file's lines and the indices the tests
    // compare against.
    const std::vector<LevelPuzzle> rated_ = RatedPuzzles();
};

// ---- --rate

TEST_F(RateAndGenerate, RateAddsTheLevelAtTheEndOfEveryFormat) {
    const std::string path = WriteRatedPuzzles();
    // Text: each block as without --rate, then a line with the level.
    {
        const CommandOutput plain = Run({path});
        const CommandOutput rated = Run({"--rate", path});
        ASSERT_EQ(rated.status, 0) << rated.err;
        EXPECT_EQ(rated.err, "");
        const std::vector<std::string> plainLines = Lines(plain.out);
        const std::vector<std::string> ratedLines = Lines(rated.out);
        // Each plain result is a block of four lines and each rated one has five, so block i
        // starts at 4 * i in one and 5 * i in the other.
        ASSERT_EQ(plainLines.size(), 4 * rated_.size());
        ASSERT_EQ(ratedLines.size(), 5 * rated_.size());
        for (std::size_t i = 0; i < rated_.size(); ++i) {
            SCOPED_TRACE(rated_[i].name);
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_EQ(ratedLines[5 * i + k], plainLines[4 * i + k]);
            }
            const int level = rated_[i].level;
            // Level 0 prints "なし"; any other level prints its number and LevelName.
            EXPECT_EQ(ratedLines[5 * i + 4],
                      "  レベル: " + (level == 0 ? std::string("なし")
                                                 : std::to_string(level) + " " +
                                                       std::string(LevelName(level))));
        }
        // Level 6 says nothing of being stuck: marvik-solve solves the
        // fourth puzzle.
        ASSERT_EQ(rated_[3].name, "quints");
        EXPECT_TRUE(ratedLines[15].starts_with(path + ":4: 解けた、")) << ratedLines[15];
        EXPECT_EQ(ratedLines[19], "  レベル: 6 超難問");
    }
    // CSV: two more columns, empty for no level.
    {
        const auto plain = ReadCsv(Run({"--csv", path}).out);
        const auto rated = ReadCsv(Run({"--csv", "--rate", path}).out);
        // One row per puzzle plus the header row.
        ASSERT_EQ(plain.size(), rated_.size() + 1);
        ASSERT_EQ(rated.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            std::vector<std::string> expected = plain[i];
            if (i == 0) {
                expected.insert(expected.end(), {"level", "level_name"});
            } else {
                const int level = rated_[i - 1].level;
                expected.push_back(level == 0 ? "" : std::to_string(level));
                // The name column is LevelName(level) even for level 0, whose number column stays
                // empty.
                expected.emplace_back(LevelName(level));
            }
            EXPECT_EQ(rated[i], expected);
        }
    }
    // JSON: two more keys before the closing brace, null for no level.
    {
        const std::vector<std::string> plain = Lines(Run({"--json", path}).out);
        const std::vector<std::string> rated = Lines(Run({"--json", "--rate", path}).out);
        ASSERT_EQ(plain.size(), rated_.size());
        ASSERT_EQ(rated.size(), rated_.size());
        for (std::size_t i = 0; i < rated.size(); ++i) {
            SCOPED_TRACE(rated_[i].name);
            const int level = rated_[i].level;
            // For level 0 both keys are null; otherwise the level is a bare number and its name a
            // quoted string.
            const std::string keys = level == 0 ? R"(,"level":null,"level_name":null})"
                                                : R"(,"level":)" + std::to_string(level) +
                                                      R"(,"level_name":")" +
                                                      std::string(LevelName(level)) + "\"}";
            // Dropping the plain line's closing '}' and appending the keys proves that everything
            // before them is unchanged.
            EXPECT_EQ(rated[i], plain[i].substr(0, plain[i].size() - 1) + keys);
            // Parsing as well confirms that the line is valid JSON and that the level has the
            // right kind.
            const JsonValue object = ReadJson(rated[i]);
            EXPECT_EQ(object["level"].kind,
                      level == 0 ? JsonValue::Kind::Null : JsonValue::Kind::Number);
        }
    }
}

// With --count or --path as well, each result is the counted one or the
// path with the level after it, in every format; the totals hold both.
TEST_F(RateAndGenerate, WithCountOrPathTheLevelComesLast) {
    const std::string path = WriteRatedPuzzles();
    const auto counted = ReadCsv(Run({"--csv", "--count", path}).out);
    const auto both = ReadCsv(Run({"--csv", "--count", "--rate", path}).out);
    const auto rated = ReadCsv(Run({"--csv", "--rate", path}).out);
    ASSERT_EQ(counted.size(), rated_.size() + 1);
    ASSERT_EQ(both.size(), counted.size());
    ASSERT_EQ(rated.size(), counted.size());
    for (std::size_t i = 0; i < both.size(); ++i) {
        std::vector<std::string> expected = counted[i];
        // The last two columns of the --rate run are appended to the --count row, so the count
        // columns stay first and the level columns come last.
        expected.insert(expected.end(), rated[i].end() - 2, rated[i].end());
        EXPECT_EQ(both[i], expected);
    }
    EXPECT_EQ(both[0].back(), "level_name");
    // With both options, the solutions column sits just before level and level_name.
    EXPECT_EQ(both[0][both[0].size() - 3], "solutions");

    const std::vector<std::string> countedJson = Lines(Run({"--json", "--count", path}).out);
    const std::vector<std::string> bothJson = Lines(Run({"--json", "--count", "--rate", path}).out);
    ASSERT_EQ(bothJson.size(), rated_.size());
    for (std::size_t i = 0; i < bothJson.size(); ++i) {
        SCOPED_TRACE(rated_[i].name);
        const JsonValue object = ReadJson(bothJson[i]);
        EXPECT_EQ(object["solutions"].kind, JsonValue::Kind::Number);
        // Only a prefix is compared: the --count object minus its '}' must be followed at once by
        // the level key.
        EXPECT_TRUE(bothJson[i].starts_with(countedJson[i].substr(0, countedJson[i].size() - 1) +
                                            R"(,"level":)"))
            << bothJson[i];
    }

    // The path's lines, then the level's line.
    const std::vector<std::string> pathLines = Lines(Run({"--path", path}).out);
    const std::vector<std::string> pathRated = Lines(Run({"--path", "--rate", path}).out);
    std::vector<std::string> withoutLevels;
    std::size_t levelLines = 0;
    // Level lines are pulled out; each must be the last line or be followed by the start of the
    // next result, which begins with the file's path.
    for (std::size_t i = 0; i < pathRated.size(); ++i) {
        if (pathRated[i].starts_with("  レベル: ")) {
            ++levelLines;
            EXPECT_TRUE(i + 1 == pathRated.size() || pathRated[i + 1].starts_with(path + ":"))
                << pathRated[i + 1];
        } else {
            withoutLevels.push_back(pathRated[i]);
        }
    }
    EXPECT_EQ(levelLines, rated_.size());
    // With the level lines removed, the output matches --path alone line for line.
    EXPECT_EQ(withoutLevels, pathLines);

    const JsonValue totals =
        ReadJson(Run({"--json", "--summary-only", "--count", "--rate", path}).out);
    EXPECT_EQ(totals["summary"]["one_solution"].kind, JsonValue::Kind::Number);
    EXPECT_EQ(totals["summary"]["levels"].kind, JsonValue::Kind::Object);
}

// The totals count the good puzzles of each level, and those without one.
TEST_F(RateAndGenerate, RatedTotalsCountThePuzzlesOfEachLevel) {
    const std::string path = WriteRatedPuzzles();
    std::map<int, int> expected;
    for (const LevelPuzzle& puzzle : rated_) {
        // Key 0 counts the puzzles without a level.
        ++expected[puzzle.level];
    }
    // Seven keys, 1 to 6 and 0, show that the puzzles cover every level and the no-level case.
    ASSERT_EQ(expected.size(), 7u);

    const JsonValue json = ReadJson(Run({"--json", "--summary-only", "--rate", path}).out);
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(json["summary"]["levels"][std::to_string(level)].Int(), expected[level]) << level;
    }
    EXPECT_EQ(json["summary"]["no_level"].Int(), expected[0]);
    // Without --rate the summary has no "levels" object at all.
    EXPECT_EQ(
        ReadJson(Run({"--json", "--summary-only", path}).out)["summary"].members.count("levels"),
        0u);

    const auto csv = ReadCsv(Run({"--csv", "--summary-only", "--rate", path}).out);
    ASSERT_EQ(csv.size(), 2u);
    ASSERT_EQ(csv[0].size(), csv[1].size());
    // The level totals are the last seven columns of the CSV summary.
    const std::vector<std::string> lastNames(csv[0].end() - 7, csv[0].end());
    EXPECT_EQ(lastNames, (std::vector<std::string>{"level_1", "level_2", "level_3", "level_4",
                                                   "level_5", "level_6", "no_level"}));
    // Column size - 8 + level runs from level_1 (level 1, size - 7) to no_level (level 7, size -
    // 1); level % 7 turns 7 into key 0 for that last column.
    for (int level = 1; level <= 7; ++level) {
        EXPECT_EQ(csv[1][csv[1].size() - 8 + static_cast<std::size_t>(level)],
                  std::to_string(expected[level % 7]));
    }

    const std::vector<std::string> text = Lines(Run({"--summary-only", "--rate", path}).out);
    ASSERT_FALSE(text.empty());
    // The totals line joins "number name count" for each level with "、", then ends with the
    // no-level count.
    std::string levels = "  レベル:";
    for (int level = 1; level <= 6; ++level) {
        levels += (level == 1 ? " " : "、") + std::to_string(level) + " " +
                  std::string(LevelName(level)) + " " + std::to_string(expected[level]);
    }
    EXPECT_EQ(text.back(), levels + "、なし " + std::to_string(expected[0]));
}

// ---- --generate

struct Generated {
    // Fields in the order of the CSV columns; only the number is parsed, the rest is compared as
    // text.
    int number;
    std::string puzzle;
    std::string solution;
    std::string level;
    std::string levelName;
    std::string symmetry;
    std::string seed;
};

// Failures are recorded with ADD_FAILURE and EXPECT rather than ASSERT, because gtest's fatal
// assertions only work in functions returning void.
std::vector<Generated> ReadGeneratedCsv(const std::string& out) {
    const auto records = ReadCsv(out);
    std::vector<Generated> puzzles;
    if (records.empty()) {
        ADD_FAILURE() << "no header";
        return puzzles;
    }
    EXPECT_EQ(records[0], (std::vector<std::string>{"number", "puzzle", "solution", "level",
                                                    "level_name", "symmetry", "seed"}));
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& r = records[i];
        if (r.size() != 7) {
            ADD_FAILURE() << "row " << i << " has " << r.size() << " fields";
            // A short or long row is reported and skipped, so the caller's size check fails rather
            // than the indexing below.
            continue;
        }
        // std::stoi throws on a number column that is not an integer, which fails the test.
        puzzles.push_back({std::stoi(r[0]), r[1], r[2], r[3], r[4], r[5], r[6]});
    }
    return puzzles;
}

// Each case asks for a level (0 for any), a symmetry and a count, always with seed 2024 on two
// threads.
TEST_F(RateAndGenerate, NewPuzzlesHaveOneSolutionTheLevelAndTheSymmetryAskedFor) {
    const struct {
        int level;  // 0: any
        const char* symmetry;
        int count;
    } cases[] = {{1, "half", 8},   {2, "none", 4}, {3, "quarter", 4}, {4, "half", 2},
                 {5, "mirror", 3}, {6, "half", 4}, {0, "quarter", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.symmetry);
        const CommandOutput run =
            Run({"--generate", std::to_string(c.count), "--level", std::to_string(c.level),
                 "--symmetry", c.symmetry, "--seed", "2024", "--jobs", "2", "--csv"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<Generated> puzzles = ReadGeneratedCsv(run.out);
        ASSERT_EQ(puzzles.size(), static_cast<std::size_t>(c.count));
        std::set<std::string> distinct;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const Generated& made = puzzles[i];
            // Numbers run 1, 2, ... in output order, whatever thread made each puzzle.
            EXPECT_EQ(made.number, static_cast<int>(i) + 1);
            EXPECT_EQ(made.symmetry, c.symmetry);
            EXPECT_EQ(made.seed, "2024");
            ASSERT_EQ(made.puzzle.size(), 81u);
            const puzzle_files::DigitGrid givens = Digits(made.puzzle);
            // The exact solver must find one solution, and its first solution must be the one the
            // program wrote.
            const exact_solver::Solutions solutions = exact_solver::CountSolutions(givens);
            EXPECT_EQ(solutions.count, 1) << made.puzzle;
            EXPECT_EQ(puzzle_files::WritePuzzleLine(exact_solver::ToDigitGrid(solutions.first)),
                      made.solution);
            // The puzzle is rated here independently; for level 0 only agreement with the printed
            // level is checked.
            const int level = RatePuzzle(givens).level;
            if (c.level != 0) {
                EXPECT_EQ(level, c.level) << made.puzzle;
            }
            EXPECT_EQ(made.level, std::to_string(level));
            EXPECT_EQ(made.levelName, LevelName(level));
            // SymmetryFromName is dereferenced, so every symmetry name in the cases must be one it
            // knows.
            EXPECT_TRUE(puzzle_generator::IsSymmetric(
                givens, *puzzle_generator::SymmetryFromName(c.symmetry)))
                << made.puzzle;
            distinct.insert(made.puzzle);
        }
        // No puzzle appears twice within a run.
        EXPECT_EQ(distinct.size(), puzzles.size());
    }
}

// Puzzle i comes from the seed and i alone: the same output on one thread as
// on several, the first puzzles of a longer run, another seed other puzzles;
// the text and JSON formats hold the same puzzles as the CSV.
TEST_F(RateAndGenerate, TheSameSeedGivesTheSameOutputOnAnyNumberOfThreads) {
    const std::vector<std::string> request{"--generate", "12", "--level", "2", "--seed", "42"};
    // Every run shares the same request and must exit with 0 and say nothing on standard error.
    const auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = request;
        arguments.insert(arguments.end(), more.begin(), more.end());
        const CommandOutput output = Run(arguments);
        EXPECT_EQ(output.status, 0) << output.err;
        EXPECT_EQ(output.err, "");
        return output.out;
    };
    const std::string csv = run({"--csv", "--jobs", "1"});
    const std::vector<Generated> puzzles = ReadGeneratedCsv(csv);
    ASSERT_EQ(puzzles.size(), 12u);
    for (const char* jobs : {"2", "3"}) {
        // The whole CSV must match byte for byte on two and three threads.
        EXPECT_TRUE(run({"--csv", "--jobs", jobs}) == csv) << "--jobs " << jobs;
    }

    const std::string text = run({"--jobs", "1"});
    EXPECT_EQ(run({"--jobs", "3"}), text);
    const std::vector<std::string> lines = Lines(text);
    const std::vector<std::string> rated = Lines(run({"--rate", "--jobs", "2"}));
    const std::vector<std::string> json = Lines(run({"--json", "--jobs", "2"}));
    ASSERT_EQ(lines.size(), puzzles.size());
    ASSERT_EQ(rated.size(), puzzles.size());
    ASSERT_EQ(json.size(), puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        EXPECT_EQ(lines[i], puzzles[i].puzzle);
        // With --rate the text format puts the level number and name after the puzzle on the same
        // line.
        EXPECT_EQ(rated[i], puzzles[i].puzzle + " 2 初級");
        const JsonValue object = ReadJson(json[i]);
        EXPECT_EQ(object["number"].Int(), static_cast<int>(i) + 1);
        EXPECT_EQ(object["puzzle"].text, puzzles[i].puzzle);
        EXPECT_EQ(object["solution"].text, puzzles[i].solution);
        EXPECT_EQ(object["level"].Int(), 2);
        EXPECT_EQ(object["level_name"].text, "初級");
        // No --symmetry was given, so the default half turn is reported.
        EXPECT_EQ(object["symmetry"].text, "half");
        EXPECT_EQ(object["seed"].Int(), 42);
    }

    const CommandOutput fewer = Run({"--generate", "5", "--level", "2", "--seed", "42"});
    // A shorter run with the same seed gives exactly the first five puzzles of the twelve.
    EXPECT_EQ(Lines(fewer.out), std::vector<std::string>(lines.begin(), lines.begin() + 5));
    const CommandOutput other = Run({"--generate", "5", "--level", "2", "--seed", "43"});
    // Inserting seed 43's puzzles into the set of seed 42's twelve fails on any repeat, whether of
    // seed 42's puzzles or among themselves.
    std::set<std::string> both(lines.begin(), lines.end());
    for (const std::string& line : Lines(other.out)) {
        EXPECT_TRUE(both.insert(line).second) << line;
    }
}

// A seed beyond 2^53 is more than a JSON reader that reads numbers as
// doubles keeps: beside the number, each object holds the seed as a string,
// which every reader keeps exactly. Seeds 2^53 + 1 and 2^64 - 1 read back
// rounded as numbers, and as they were as strings.
TEST_F(RateAndGenerate, JsonHoldsTheSeedAsAStringTooThatReadsBackExactly) {
    // Seed 7 is small enough that both forms are exact; the other two exceed what a double holds.
    for (const std::string seed : {"9007199254740993", "18446744073709551615", "7"}) {
        SCOPED_TRACE(seed);
        const CommandOutput run = Run({"--generate", "2", "--json", "--seed", seed});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 2u);
        for (const std::string& line : lines) {
            // Checked on the raw line, since the reader below rounds: the digits must appear
            // exactly, between commas.
            EXPECT_NE(line.find(",\"seed\":" + seed + ","), std::string::npos) << line;
            const JsonValue object = ReadJson(line);
            EXPECT_EQ(object["seed_text"].text, seed);
            // std::stod rounds the same way the reader does, e.g. 9007199254740993 becomes
            // 9007199254740992.
            EXPECT_EQ(object["seed"].number, std::stod(seed));
        }
    }
}

// Without --seed: a random seed each run, told on standard error, with
// which the run can be made again.
TEST_F(RateAndGenerate, WithoutASeedARandomOneIsToldOnStandardError) {
    // regex_match needs the whole of standard error to be this one line, and both numbers in it
    // must agree.
    const std::regex told(
        R"(marvik-solve: シードは (\d+) です（--seed (\d+) で同じ問題をもう一度作れます）。\n)");
    std::vector<std::string> seeds;
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        const CommandOutput output = Run({"--generate", "3"});
        EXPECT_EQ(output.status, 0);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(output.err, match, told)) << output.err;
        EXPECT_EQ(match[1], match[2]);
        seeds.push_back(match[1]);
        outputs.push_back(output.out);
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(outputs[0], outputs[1]);
    // Rerunning with the told seed gives the same puzzles and, with the seed given, no line on
    // standard error.
    const CommandOutput again = Run({"--generate", "3", "--seed", seeds[1]});
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, outputs[1]);
}

TEST(GenerateCommandLine, ReadsTheOptionsOfNewPuzzles) {
    // Both option forms are read, "--generate=5" and "--level 3", and the largest 64-bit seed
    // fits.
    const auto parsed =
        solve_cli::ParseCommandLine({"--generate=5", "--level", "3", "--seed=18446744073709551615",
                                     "--symmetry", "mirror", "--rate", "--json"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.generate, 5u);
    EXPECT_EQ(parsed.options.level, 3);
    EXPECT_EQ(parsed.options.seed, UINT64_MAX);
    EXPECT_EQ(parsed.options.symmetry, puzzle_generator::Symmetry::Mirror);
    EXPECT_TRUE(parsed.options.rate);
    EXPECT_TRUE(parsed.options.files.empty());
    // The defaults: any level, a half turn, a random seed.
    const auto defaults = solve_cli::ParseCommandLine({"--generate", "1"});
    ASSERT_TRUE(defaults.ok());
    EXPECT_EQ(defaults.options.level, 0);
    EXPECT_EQ(defaults.options.symmetry, puzzle_generator::Symmetry::HalfTurn);
    EXPECT_FALSE(defaults.options.seed.has_value());
    EXPECT_FALSE(defaults.options.rate);
    // --rate without --generate still takes file names.
    EXPECT_EQ(solve_cli::ParseCommandLine({"--rate", "a.txt"}).options.files,
              std::vector<std::string>{"a.txt"});
}

TEST_F(RateAndGenerate, BadArgumentsOfNewPuzzlesAreUsageErrors) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--generate"}, "--generate の後に数がありません。"},
        {{"--generate", "0"}, "作る問題の数は 1 から 1000000000 までの整数で指定してください: '0'"},
        {{"--generate=1000000001"}, ": '1000000001'"},
        {{"--generate", "-3"}, ": '-3'"},
        {{"--generate", "ten"}, ": 'ten'"},
        {{"--generate", "2", "--level", "7"},
         "レベルは 1 から 6 までの整数（どのレベルでもよいときは 0）で指定してください: '7'"},
        {{"--generate", "2", "--level=-1"}, ": '-1'"},
        {{"--generate", "2", "--level"}, "--level の後に数がありません。"},
        {{"--generate", "2", "--seed", "18446744073709551616"},
         "シードは 0 から 18446744073709551615 までの整数で指定してください: "
         "'18446744073709551616'"},
        {{"--generate", "2", "--seed", "x"}, ": 'x'"},
        {{"--generate", "2", "--symmetry", "diagonal"},
         "対称性は none, half, quarter, mirror のどれかで指定してください: 'diagonal'"},
        {{"--generate", "2", "--symmetry"}, "--symmetry の後に名前がありません。"},
        {{"--level", "3"}, "--level は --generate と一緒に使ってください。"},
        {{"--seed=1", "a.txt"}, "--seed は --generate と一緒に使ってください。"},
        {{"--symmetry", "none"}, "--symmetry は --generate と一緒に使ってください。"},
        {{"--generate", "2", "a.txt"}, "--generate は問題のファイルと一緒には使えません: a.txt"},
        {{"--generate", "2", "-"}, "一緒には使えません: -"},
        {{"--generate", "2", "--stuck-only"}, "--generate は --stuck-only と一緒には使えません。"},
        {{"--summary-only", "--generate", "2"}, "--generate は --summary, --summary-only と"},
        {{"--generate=2", "--rates"}, "不明なオプションです: --rates"},
        {{"--generate", "2", "--count"}, "--generate は --count, --count-only と"},
        {{"--generate", "2", "--count-only"}, "--generate は --count, --count-only と"},
        {{"--count-only", "--rate", "a.txt"}, "--rate は --count-only と一緒には使えません。"},
        {{"--generate", "2", "--path"}, "--generate は --path と一緒には使えません。"},
    };
    // Each error is matched as a substring, so the cases that give only ": '…'" check the quoted
    // value of a message whose start an earlier case has checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto parsed = solve_cli::ParseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
    // Through the program a usage error exits with 2, writes nothing to standard output and adds a
    // line pointing to --help.
    const CommandOutput run = Run({"--generate", "2", "--level", "9"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "marvik-solve: レベルは 1 から 6 までの整数（どのレベルでもよいときは 0）で指定して"
              "ください: '9'\n詳しくは 'marvik-solve --help' を見てください。\n");
}

// New puzzles that cannot be written (here to /dev/full) are reported once,
// at the end of standard error, with exit status 3: a few, and so many that
// they fail part-way.
TEST_F(RateAndGenerate, NewPuzzlesThatCannotBeWrittenAreReported) {
    const std::string message =
        "marvik-solve: 標準出力: 結果を書き込めませんでした (No space left on device)。\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--generate", "3", "--seed", "1"},
          std::vector<std::string>{"--generate", "3"},
          std::vector<std::string>{"--generate", "3000", "--level", "1", "--seed", "1", "--jobs",
                                   "2", "--json"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        // The shell sends standard output to /dev/full, where every write fails for lack of space,
        // and exec makes the exit status the program's own; $0 is MARVIK_SOLVE and "$@" the
        // arguments.
        std::vector<std::string> shell{"-c", R"(exec "$0" "$@" > /dev/full)", MARVIK_SOLVE};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        const CommandOutput run = RunCommand("/bin/sh", shell);
        EXPECT_EQ(run.status, 3);
        ASSERT_GE(run.err.size(), message.size()) << run.err;
        // find returns the first match, so finding the message exactly at the end shows it is
        // written once and last, after anything else, such as a told seed.
        EXPECT_EQ(run.err.find(message), run.err.size() - message.size()) << run.err;
    }
}

// The text a stream took, read back from its start.
std::string ReadBack(std::FILE* file) {
    // Writes still in the buffer reach the file before it is rewound and read from its start.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    return text;
}

// On a terminal a progress line counts the puzzles made out of the whole
// and is taken away at the end; elsewhere nothing but the results is
// written.
TEST(GenerateRun, ShowsAProgressLineOnlyWhenAsked) {
    const std::vector<std::string> arguments{"--generate", "3000", "--level", "1",
                                             "--seed",     "5",    "--jobs",  "2"};
    for (const bool progress : {false, true}) {
        SCOPED_TRACE(progress);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_NE(out, nullptr);
        ASSERT_NE(err, nullptr);
        // The third member is set from progress, so the same in-process run is checked with the
        // progress line on and off, using temporary files for both streams.
        solve_cli::RunStreams streams{out, err, progress, false, std::chrono::milliseconds(0)};
        EXPECT_EQ(solve_cli::SolveMain(arguments, streams), 0);
        const std::string results = ReadBack(out);
        const std::string said = ReadBack(err);
        std::fclose(out);
        std::fclose(err);
        EXPECT_EQ(Lines(results).size(), 3000u);
        if (!progress) {
            EXPECT_EQ(said, "");
            continue;
        }
        // Each redraw starts with '\r' and shows a bar of 30 '#' or '.' cells, the percent, the
        // count made and the rate per second.
        const std::regex line(R"(\r\[[#.]{30}\] +(\d+)%  (\d+) 問  毎秒 \d+ 問 )");
        int shown = 0;
        for (std::sregex_iterator it(said.begin(), said.end(), line), end; it != end; ++it) {
            const int percent = std::stoi((*it)[1]);
            const int puzzles = std::stoi((*it)[2]);
            // The percent must be within 1 of count * 100 / 3000, e.g. 1500 puzzles made gives 50.
            EXPECT_NEAR(percent, puzzles * 100 / 3000, 1);
            ++shown;
        }
        EXPECT_GT(shown, 0) << said;
        // Taken away: blanks over the line, the cursor back at its start.
        EXPECT_TRUE(std::regex_search(said, std::regex(R"(\r +\r$)"))) << said;
    }
}

}  // namespace
}  // namespace marvik::testing
