// marvik-solve --explain, run as the built program: without it every output
// is byte for byte what the program wrote before it existed; with --path, a
// puzzle the buttons finish prints its path unchanged, and one they do not
// goes on with strategy steps, every step's JSON object read back and its
// conclusions checked against every solution of the puzzle; with --rate, a
// level 6 puzzle gets the hardest strategy of its explained path in every
// format; the combinations it does not take are usage errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "JsonValue.h"
#include "hints/ButtonTexts.h"
#include "puzzle_files/PuzzleText.h"
#include "solution_path/ExplainedPath.h"
#include "solving/Rating.h"
#include "strategies/Strategy.h"
#include "tests/support/AllSolutions.h"
#include "tests/support/CommandRun.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Everything of a JSON result line before its path: the same with and
// without --explain.
std::string BeforePath(const std::string& line) {
    return line.substr(0, line.find(",\"path\":["));
}

// The givens of the fixture file's first puzzle (level 6), with given 5 of
// r9c8 left out: several solutions, on which, were the uniqueness strategies
// allowed, the second step of the explained path would be one of them.
const std::string severalSolutions =
    "5.7.9...4........864..72...8..95.....9........15.67.............6.4...2...2..641.";

// A puzzle with its candidates, as a line of 729 cells: its first five
// empty cells without the smallest digit other than their solution's (few
// enough that the buttons still stop on the first fixture puzzle).
std::string WithCandidates(const Puzzle& puzzle) {
    std::string cells;
    int empty = 0;
    for (std::size_t i = 0; i < 81; ++i) {
        const char given = puzzle.givens[i];
        const char dropped = given != '.' || empty++ >= 5 ? '0'
                             : puzzle.solution[i] == '1'  ? '2'
                                                          : '1';
        for (char d = '1'; d <= '9'; ++d) {
            const bool kept = given != '.' ? d == given : d != dropped;
            cells += kept ? d : '.';
        }
    }
    return cells;
}

class Explain : public ::testing::Test {
  protected:
    Explain() {
        char pattern[] = "/tmp/marvik-explain-test-XXXXXX";
        dir_ = ::mkdtemp(pattern);
    }
    ~Explain() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static CommandOutput Run(const std::vector<std::string>& arguments,
                             const std::string& input = "") {
        return RunCommand(MARVIK_SOLVE, arguments, input);
    }

    std::string dir_;
    const std::vector<Puzzle> fixtures_ = ReadPuzzles();
};

// The outputs of tests/solve_cli/fixtures/unchanged were written by the
// program before --explain came, each by
//   marvik-solve OPTIONS --jobs 1 < puzzles.txt > NAME.out 2> messages.err
// Without --explain the program must write every byte the same.
TEST_F(Explain, WithoutItEveryOutputIsAsItWas) {
    const std::string folder = std::string(SOLVE_CLI_FIXTURES) + "/unchanged";
    const std::string input = folder + "/puzzles.txt";
    const std::string messages = ReadFile(folder + "/messages.err");
    ASSERT_FALSE(messages.empty());
    const struct {
        const char* name;
        std::vector<std::string> options;
    } cases[] = {
        {"text", {}},
        {"csv", {"--csv"}},
        {"json", {"--json"}},
        {"path", {"--path"}},
        {"path-json", {"--json", "--path"}},
        {"rate", {"--rate"}},
        {"rate-csv", {"--csv", "--rate"}},
        {"rate-json", {"--json", "--rate"}},
        {"path-rate-count", {"--path", "--rate", "--count"}},
        {"path-rate-count-json", {"--json", "--path", "--rate", "--count"}},
        {"stuck-only-path", {"--stuck-only", "--path"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = ReadFile(folder + "/" + c.name + ".out");
        ASSERT_FALSE(expected.empty());
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--jobs", "2"});
        const CommandOutput run = Run(arguments, input);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out == expected) << "standard output differs from " << c.name << ".out";
        EXPECT_EQ(run.err, messages);
    }
}

// A puzzle the buttons finish (levels 1 to 5, and a level 6 one that "横5"
// or "縦5" finishes): the text is --path's byte for byte; in JSON every step
// is a button's, its "line" the line --path writes, and the rest of the
// object as with --path.
TEST_F(Explain, APuzzleTheButtonsFinishKeepsItsPath) {
    std::string text;
    for (const LevelPuzzle& puzzle : LevelPuzzles()) {
        if (puzzle.level <= highestButtonLevel || puzzle.name == "quints") {
            text += puzzle.givens + "\n";
        }
    }
    const std::string path = Write("finished.txt", text);
    const CommandOutput plain = Run({"--path", path});
    const CommandOutput explained = Run({"--path", "--explain", path});
    ASSERT_EQ(explained.status, 0) << explained.err;
    EXPECT_EQ(explained.err, "");
    EXPECT_EQ(explained.out, plain.out);
    EXPECT_EQ(plain.out.find("ここから先"), std::string::npos) << "a puzzle was not finished";

    const std::vector<std::string> plainJson = Lines(Run({"--json", "--path", path}).out);
    const std::vector<std::string> explainedJson =
        Lines(Run({"--json", "--path", "--explain", path}).out);
    ASSERT_EQ(explainedJson.size(), Lines(text).size());
    ASSERT_EQ(plainJson.size(), explainedJson.size());
    for (std::size_t i = 0; i < plainJson.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BeforePath(explainedJson[i]), BeforePath(plainJson[i]));
        const JsonValue before = ReadJson(plainJson[i]);
        const JsonValue after = ReadJson(explainedJson[i]);
        std::vector<std::string> lines;
        for (const JsonValue& step : after["path"].items) {
            EXPECT_EQ(step["by"].text, "button");
            lines.push_back(step["line"].text);
        }
        EXPECT_EQ(after["path_end"]["status"].text, "solved");
        EXPECT_EQ(after["path_end"]["board"].text, after["board"].text);
        lines.push_back(after["path_end"]["line"].text);
        std::vector<std::string> expected;
        for (const JsonValue& line : before["path"].items) {
            expected.push_back(line.text);
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(lines.back(), "完成");
    }
}

// What a step of the explained path holds, checked against every solution
// of its puzzle: each digit placed is the one every solution has there, no
// digit ruled out is one a solution has there.
void CheckStep(const JsonValue& step, int number, const AllSolutions& truth) {
    SCOPED_TRACE("step " + std::to_string(number));
    EXPECT_EQ(step["number"].Int(), number);
    const std::string by = step["by"].text;
    ASSERT_TRUE(by == "button" || by == "strategy") << by;
    const std::string name = step["name"].text;
    if (by == "button") {
        const Button button = static_cast<Button>(step["command"].Int());
        EXPECT_NE(std::find(roundButtons.begin(), roundButtons.end(), button), roundButtons.end());
        EXPECT_EQ(name, TextOf(button).caption);
        EXPECT_GE(step["round"].Int(), 1);
        EXPECT_EQ(step["duplicate"].kind, JsonValue::Kind::Bool);
        EXPECT_EQ(step.members.count("id"), 0u);
    } else {
        const strategies::Strategy* strategy = strategies::StrategyById(step["id"].text);
        ASSERT_NE(strategy, nullptr) << step["id"].text;
        EXPECT_EQ(name, strategy->name);
        EXPECT_EQ(step["score"].Int(), strategy->score);
        EXPECT_EQ(step["family"].text, strategies::FamilyId(strategy->family));
        EXPECT_EQ(step.members.count("command"), 0u);
        // The number, the name, then the explanation, each further line of
        // it indented.
        std::string line = std::to_string(number) + ". " + name + ": ";
        for (const char ch : step["text"].text) {
            line += ch == '\n' ? std::string("\n    ") : std::string(1, ch);
        }
        EXPECT_EQ(step["line"].text, line);
    }
    EXPECT_FALSE(step["text"].text.empty());
    EXPECT_TRUE(step["line"].text.starts_with(std::to_string(number) + ". " + name));
    EXPECT_FALSE(step["placed"].items.empty() && step["ruled_out"].items.empty());
    for (const char* key : {"placed", "ruled_out"}) {
        for (const JsonValue& entry : step[key].items) {
            ASSERT_EQ(entry.items.size(), 3u);
            const int row = entry.items[0].Int();
            const int col = entry.items[1].Int();
            const int digit = entry.items[2].Int();
            ASSERT_TRUE(row >= 1 && row <= 9 && col >= 1 && col <= 9 && digit >= 1 && digit <= 9)
                << row << ' ' << col << ' ' << digit;
            const std::size_t cell = static_cast<std::size_t>(9 * (row - 1) + col - 1);
            if (std::string(key) == "placed") {
                EXPECT_EQ(truth.forced[cell], digit)
                    << by << " " << name << " placed " << digit << " in r" << row << "c" << col;
            } else {
                EXPECT_EQ(truth.possible[cell] & (1u << (digit - 1)), 0u)
                    << by << " " << name << " ruled out a solution's " << digit << " in r" << row
                    << "c" << col;
            }
        }
    }
}

// Puzzles the buttons do not finish, one with its candidates and one with
// several solutions: the path goes on with strategy steps; every step, in
// JSON, says who took it and what it placed and ruled out, which every
// solution keeps to; the text holds the same lines; the buttons' steps
// before the first strategy step are those of --path; a puzzle with one
// solution ends solved, the one with several stuck and without a
// uniqueness step.
TEST_F(Explain, StepsPastTheButtonsKeepToEverySolution) {
    ASSERT_EQ(fixtures_.size(), 8u);
    struct Case {
        std::string name;
        std::string input;               // as written to the file
        puzzle_files::DigitGrid givens;  // the digits the solutions start from
        std::array<std::uint16_t, 81> ruledOut{};
        bool oneSolution = true;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < 6; ++i) {
        cases.push_back({"fixture " + std::to_string(i + 1), fixtures_[i].givens,
                         puzzle_files::ReadPuzzleText(fixtures_[i].givens).givens});
    }
    {
        const puzzle_files::TextPuzzle read =
            puzzle_files::ReadPuzzleText(WithCandidates(fixtures_[0]));
        ASSERT_TRUE(read.candidates.has_value());
        Case withCandidates{"fixture 1 with candidates", WithCandidates(fixtures_[0]), read.givens};
        for (int cell = 0; cell < 81; ++cell) {
            withCandidates.ruledOut[static_cast<std::size_t>(cell)] =
                static_cast<std::uint16_t>(~(*read.candidates)[cell / 9][cell % 9] & 0x1FF);
        }
        cases.push_back(withCandidates);
    }
    cases.push_back({"several solutions",
                     severalSolutions,
                     puzzle_files::ReadPuzzleText(severalSolutions).givens,
                     {},
                     false});

    int strategySteps = 0;
    int uniquenessSteps = 0;
    int forcingSteps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteGrid digits{};
        for (int r = 0; r < 9; ++r) {
            for (int col = 0; col < 9; ++col) {
                digits[r][col] = c.givens[r][col];
            }
        }
        const AllSolutions truth = FindAllSolutions(digits, 1000, c.ruledOut);
        ASSERT_TRUE(truth.complete);
        ASSERT_EQ(truth.count == 1, c.oneSolution) << truth.count;

        const std::string path = Write("puzzle.txt", c.input + "\n");
        const CommandOutput json = Run({"--json", "--path", "--explain", path});
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(json.err, "");
        const JsonValue result = ReadJson(json.out);
        EXPECT_EQ(result["status"].text, "stuck");  // the buttons' own result
        const std::vector<JsonValue>& steps = result["path"].items;
        std::vector<std::string> lines;
        bool strategySeen = false;
        std::size_t buttonStepsFirst = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            CheckStep(steps[i], static_cast<int>(i) + 1, truth);
            lines.push_back(steps[i]["line"].text);
            if (steps[i]["by"].text == "strategy") {
                strategySeen = true;
                ++strategySteps;
                uniquenessSteps += steps[i]["family"].text == "uniqueness" ? 1 : 0;
                forcingSteps += steps[i]["family"].text == "forcing" ? 1 : 0;
                EXPECT_TRUE(c.oneSolution || steps[i]["family"].text != "uniqueness")
                    << steps[i]["line"].text;
            } else if (!strategySeen) {
                ++buttonStepsFirst;
            }
        }
        const JsonValue& end = result["path_end"];
        if (c.oneSolution) {
            EXPECT_TRUE(strategySeen);
            EXPECT_EQ(end["status"].text, "solved");
            std::string solution;
            for (const std::uint8_t digit : truth.forced) {
                solution += static_cast<char>('0' + digit);
            }
            EXPECT_EQ(end["board"].text, solution);
            EXPECT_EQ(end["line"].text, "完成");
        } else {
            EXPECT_EQ(end["status"].text, "stuck");
            EXPECT_EQ(end["line"].text,
                      "ここから先はボタンでも戦略でも進めません（残り " +
                          std::to_string(
                              std::count(end["board"].text.begin(), end["board"].text.end(), '.')) +
                          " マス）");
        }
        lines.push_back(end["line"].text);

        // The text: the header line as with --path, then the same lines.
        const std::vector<std::string> pathText = Lines(Run({"--path", path}).out);
        ASSERT_GE(pathText.size(), buttonStepsFirst + 2);
        std::string expected = pathText[0] + "\n";
        for (const std::string& line : lines) {
            expected += line + "\n";
        }
        EXPECT_EQ(Run({"--path", "--explain", path}).out, expected);
        // The buttons' steps up to where they stop are those of --path.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + buttonStepsFirst),
                  std::vector<std::string>(pathText.begin() + 1,
                                           pathText.begin() + 1 + buttonStepsFirst));
    }
    // The fixtures take the path through chains, forcing nets (lines of
    // branches) and a unique rectangle.
    EXPECT_GT(strategySteps, 20);
    EXPECT_GT(uniquenessSteps, 0);
    EXPECT_GT(forcingSteps, 0);

    // Allowed, the uniqueness strategies would take a step on the puzzle
    // with several solutions: leaving them out there is what kept it
    // right.
    bool uniquenessFound = false;
    WalkExplainedPath(BoardFromGivens(puzzle_files::ReadPuzzleText(severalSolutions).givens),
                      {true}, [&](ExplainedStep&& step) {
                          const auto* s = std::get_if<StrategyPathStep>(&step);
                          uniquenessFound =
                              s != nullptr &&
                              strategies::StrategyById(s->step.id)->NeedsUniqueSolution();
                          return !uniquenessFound;
                      });
    EXPECT_TRUE(uniquenessFound);
}

// A puzzle whose givens clash with no given (a cell without a digit) ends
// its explained path on the contradiction.
TEST_F(Explain, APathEndsOnAContradiction) {
    const std::string path = Write("clash.txt", "12345678.........9" + std::string(63, '.') + "\n");
    const CommandOutput text = Run({"--path", "--explain", path});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "盤面に矛盾があるので、ここから先は進めません（残り 72 マス）");
    const JsonValue json = ReadJson(Run({"--json", "--path", "--explain", path}).out);
    EXPECT_EQ(json["path_end"]["status"].text, "contradiction");
    EXPECT_EQ(json["path_end"]["line"].text, lines.back());
}

// --rate --explain: a level 6 puzzle gets the hardest strategy (the first
// of the highest score) of its explained path, which the path's own JSON
// shows; none when the buttons finish it. The rest is --rate's byte for
// byte, in every format.
TEST_F(Explain, RateAddsTheHardestStrategyOfALevelSixPuzzle) {
    std::vector<LevelPuzzle> puzzles = LevelPuzzles();
    puzzles.push_back({"several solutions", severalSolutions, 0});
    std::string text;
    for (const LevelPuzzle& puzzle : puzzles) {
        text += puzzle.givens + "\n";
    }
    const std::string path = Write("rated.txt", text);

    // The hardest strategy of each puzzle from its explained path.
    struct Hardest {
        std::string id, name;
        int score = 0;
    };
    std::vector<std::optional<Hardest>> hardest;
    const std::vector<std::string> explainedPaths =
        Lines(Run({"--json", "--path", "--explain", "--rate", path}).out);
    ASSERT_EQ(explainedPaths.size(), puzzles.size());
    int withHardest = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const JsonValue result = ReadJson(explainedPaths[i]);
        std::optional<Hardest> found;
        for (const JsonValue& step : result["path"].items) {
            if (step["by"].text == "strategy" && (!found || step["score"].Int() > found->score)) {
                found = Hardest{step["id"].text, step["name"].text, step["score"].Int()};
            }
        }
        if (puzzles[i].level != highestLevel || result["path_end"]["status"].text != "solved") {
            found.reset();
        }
        withHardest += found ? 1 : 0;
        hardest.push_back(found);
    }
    EXPECT_GE(withHardest, 4);
    ASSERT_EQ(puzzles[3].name, "quints");
    EXPECT_FALSE(hardest[3].has_value()) << "the buttons finish it";

    // Text: a line after the level of each level 6 puzzle.
    {
        const std::vector<std::string> plain = Lines(Run({"--rate", path}).out);
        const CommandOutput run = Run({"--rate", "--explain", path});
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> expected;
        std::size_t puzzle = 0;
        for (const std::string& line : plain) {
            expected.push_back(line);
            if (line.starts_with("  レベル: ")) {
                ASSERT_LT(puzzle, puzzles.size());
                if (puzzles[puzzle].level == highestLevel) {
                    const auto& h = hardest[puzzle];
                    expected.push_back(
                        "  最も難しい戦略: " +
                        (h ? h->name + "（" + h->id + "、難易度 " + std::to_string(h->score) + "）"
                           : std::string("なし")));
                }
                ++puzzle;
            }
        }
        EXPECT_EQ(puzzle, puzzles.size());
        EXPECT_EQ(Lines(run.out), expected);
    }
    // CSV: three more columns, empty but for level 6 puzzles with one.
    {
        const auto plain = ReadCsv(Run({"--csv", "--rate", path}).out);
        const auto rated = ReadCsv(Run({"--csv", "--rate", "--explain", path}).out);
        ASSERT_EQ(plain.size(), puzzles.size() + 1);
        ASSERT_EQ(rated.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            std::vector<std::string> expected = plain[i];
            if (i == 0) {
                expected.insert(expected.end(), {"hardest_strategy_id", "hardest_strategy_name",
                                                 "hardest_strategy_score"});
            } else if (const auto& h = hardest[i - 1]) {
                expected.insert(expected.end(), {h->id, h->name, std::to_string(h->score)});
            } else {
                expected.insert(expected.end(), {"", "", ""});
            }
            EXPECT_EQ(rated[i], expected);
        }
    }
    // JSON: three more keys last, null for none.
    {
        const std::vector<std::string> plain = Lines(Run({"--json", "--rate", path}).out);
        const std::vector<std::string> rated =
            Lines(Run({"--json", "--rate", "--explain", path}).out);
        ASSERT_EQ(plain.size(), puzzles.size());
        ASSERT_EQ(rated.size(), puzzles.size());
        for (std::size_t i = 0; i < rated.size(); ++i) {
            SCOPED_TRACE(puzzles[i].name);
            const auto& h = hardest[i];
            const std::string keys =
                h ? R"(,"hardest_strategy_id":")" + h->id + R"(","hardest_strategy_name":")" +
                        h->name + R"(","hardest_strategy_score":)" + std::to_string(h->score) + "}"
                  : std::string(R"(,"hardest_strategy_id":null,"hardest_strategy_name":null,)"
                                R"("hardest_strategy_score":null})");
            EXPECT_EQ(rated[i], plain[i].substr(0, plain[i].size() - 1) + keys);
            EXPECT_NO_THROW(ReadJson(rated[i]));
        }
    }
}

// What --explain cannot go with is a usage error: nothing on standard
// output, the reason and the pointer to --help on standard error.
TEST_F(Explain, CombinationsItDoesNotTakeAreUsageErrors) {
    const std::string path = Write("one.txt", fixtures_[0].givens + "\n");
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--explain", path}, "--explain は --path か --rate と一緒に使います。"},
        {{"--json", "--explain", path}, "--explain は --path か --rate と一緒に使います。"},
        {{"--count", "--explain", path}, "--explain は --path か --rate と一緒に使います。"},
        {{"--path", "--explain", "--csv", path}, "--path は --csv と一緒には使えません。"},
        {{"--rate", "--explain", "--summary-only", path},
         "--explain は --summary-only と一緒には使えません。"},
        {{"--rate", "--explain", "--count-only", path},
         "--rate は --count-only と一緒には使えません。"},
        {{"--generate", "2", "--rate", "--explain"},
         "--generate は --explain と一緒には使えません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandOutput run = Run(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("marvik-solve: ") + c.error +
                               "\n詳しくは 'marvik-solve --help' を見てください。\n");
    }
    // The totals after the results stay as they were.
    const auto totals = [](const std::string& out) {
        const std::string from = out.substr(out.find("合計\n"));
        return from.substr(0, from.find("  時間: "));
    };
    EXPECT_EQ(totals(Run({"--rate", "--explain", "--summary", path}).out),
              totals(Run({"--rate", "--summary", path}).out));
}

}  // namespace
}  // namespace marvik::testing
