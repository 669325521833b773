/*
 * Turns marvik-solve's arguments into SolveOptions and writes its help and version texts.
 * ParseCommandLine walks the arguments once, in order, and stops at the first error. It reads the
 * formats, summaries, counts and jobs itself, and hands the options of new puzzles to
 * ReadPuzzleOption, which notes in lonely the first of them that needs --generate. Only after the
 * loop are the options checked against one another, in a fixed order, so the message names the
 * first conflict in that order. HelpText and LevelsHelp pad captions and level names to columns
 * with DisplayWidth.
 */
#include "solve_cli/SolveOptions.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>

#include "hints/ButtonTexts.h"
#include "puzzle_files/Utf8.h"
#include "solving/ButtonRounds.h"
#include "solving/Rating.h"

namespace marvik::solve_cli {

namespace {

// The most threads -j and --jobs accept, as the error message says.
constexpr int maxJobs = 1024;

// A whole decimal number from low to high.
template <typename Number>
bool ReadNumber(const std::string& text, Number low, Number high, Number& number) {
    // from_chars must read the whole text, with no leading space or '+', and the value must lie in
    // low to high; so "12x", "" and " 3" fail, as does a number too big for Number. On failure
    // number is left as it was.
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < low || value > high) {
        return false;
    }
    number = value;
    return true;
}

// A whole decimal number 1 to maxJobs.
bool ReadJobs(const std::string& text, int& jobs) {
    // Example: "8" gives 8; "0" and "1025" fail the range and leave jobs unchanged.
    return ReadNumber(text, 1, maxJobs, jobs);
}

// The options of new puzzles, which take a value as "--name VALUE" or
// "--name=VALUE", and --rate. False when the argument at i is none of them;
// else i is moved past its value, and error says what is wrong with it.
// lonely names the first option given that is only for --generate.
bool ReadPuzzleOption(const std::vector<std::string>& arguments, std::size_t& i,
                      SolveOptions& options, std::string& lonely, std::string& error) {
    // --rate takes no value and, unlike the other four, is not recorded in lonely, since it also
    // rates solved puzzles.
    const std::string& argument = arguments[i];
    if (argument == "--rate") {
        options.rate = true;
        return true;
    }
    // Each name is tried in turn; the '=' check keeps a longer argument such as "--levels" from
    // being read as "--level" with a value.
    for (const std::string_view name : {"--generate", "--level", "--seed", "--symmetry"}) {
        std::string value;
        if (argument == name) {
            // A name with nothing after it still counts as recognised: the error is set and true
            // returned, so the caller does not also call it unknown.
            if (i + 1 == arguments.size()) {
                error = argument + (name == "--symmetry" ? " の後に名前がありません。"
                                                         : " の後に数がありません。");
                return true;
            }
            // The next argument is taken as the value whatever it looks like, so "--seed --csv"
            // reports '--csv' as a bad seed.
            value = arguments[++i];
        } else if (argument.starts_with(name) && argument.size() > name.size() &&
                   argument[name.size()] == '=') {
            value = argument.substr(name.size() + 1);
        } else {
            continue;
        }
        // Only the first generator option is remembered, for GenerateConflict's message when
        // --generate is missing.
        if (name != "--generate" && lonely.empty()) {
            lonely = name;
        }
        if (name == "--generate") {
            if (!ReadNumber<std::uint64_t>(value, 1, maxGenerate, options.generate)) {
                error = "作る問題の数は 1 から " + std::to_string(maxGenerate) +
                        " までの整数で指定してください: '" + value + "'";
            }
        } else if (name == "--level") {
            // Level 0 is accepted and means any level, as the message tells.
            if (!ReadNumber(value, 0, highestLevel, options.level)) {
                error = "レベルは 1 から " + std::to_string(highestLevel) +
                        " までの整数（どのレベルでもよいときは 0）で指定してください: '" + value +
                        "'";
            }
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            // The full range of std::uint64_t is allowed; options.seed is set only when the text
            // reads, so a bad seed leaves it as before.
            if (ReadNumber<std::uint64_t>(value, 0, UINT64_MAX, seed)) {
                options.seed = seed;
            } else {
                error = "シードは 0 から " + std::to_string(UINT64_MAX) +
                        " までの整数で指定してください: '" + value + "'";
            }
        } else if (const auto symmetry = puzzle_generator::SymmetryFromName(value)) {
            options.symmetry = *symmetry;
        } else {
            error =
                "対称性は none, half, quarter, mirror のどれかで指定してください: '" + value + "'";
        }
        // True even when error was set; the caller's loop stops on that error.
        return true;
    }
    // None of the names matched; the caller reports the argument as unknown.
    return false;
}

// What a run that writes new puzzles cannot be asked for; empty when it is
// not asked for anything of that.
std::string GenerateConflict(const SolveOptions& options, const std::string& lonely) {
    // Without --generate the only conflict is a generator option given alone: "--seed 5" gives
    // "--seed は --generate と一緒に使ってください。". With it, the checks below return the first conflict
    // found, naming the first file when files were given.
    if (options.generate == 0) {
        return lonely.empty() ? "" : lonely + " は --generate と一緒に使ってください。";
    }
    if (!options.files.empty()) {
        return "--generate は問題のファイルと一緒には使えません: " + options.files.front();
    }
    if (options.stuckOnly) {
        return "--generate は --stuck-only と一緒には使えません。";
    }
    if (options.summary != Summary::None) {
        return "--generate は --summary, --summary-only と一緒には使えません。";
    }
    if (options.count || options.countOnly) {
        return "--generate は --count, --count-only と一緒には使えません。";
    }
    if (options.path) {
        return "--generate は --path と一緒には使えません。";
    }
    if (options.explain) {
        return "--generate は --explain と一緒には使えません。";
    }
    return {};
}

// Columns on a terminal: two for a character beyond U+07FF (the Japanese
// ones here), one for any other.
int DisplayWidth(std::string_view text) {
    int width = 0;
    while (!text.empty()) {
        // If Utf8SequenceLength gives 0, counting one byte keeps the loop moving, and min keeps a
        // sequence cut short at the end from reaching past the text. Example: "中級" is two 3-byte
        // sequences, so width 4.
        const std::size_t length = std::max<std::size_t>(1, puzzle_files::Utf8SequenceLength(text));
        width += length >= 3 ? 2 : 1;
        text.remove_prefix(std::min(length, text.size()));
    }
    return width;
}

// The levels of --rate and --level, each with the buttons it adds to the
// level before it.
std::string LevelsHelp() {
    std::string text =
        "レベル: 問題を解き終えられる、いちばん小さいボタンの組。組はレベルごとに\n"
        "ボタンが増えます（--rate、--level）。\n";
    for (const Level& level : levels) {
        text += "  " + std::to_string(level.number) + " ";
        text += level.name;
        // Names are padded to 8 columns with at least one space, so "中級", 4 columns wide, gets 4
        // spaces.
        text.append(static_cast<std::size_t>(std::max(1, 8 - DisplayWidth(level.name))), ' ');
        // The lowest level lists all its buttons; any other lists only those beyond the level
        // below, read at index number - 2, which is that level only while levels holds level n at
        // index n - 1.
        const ButtonSet added = level.number == lowestLevel
                                    ? level.buttons
                                    : level.buttons - levels[level.number - 2].buttons;
        // A level that adds no buttons gets this note in place of captions, since the loop below
        // then adds nothing.
        if (added.Empty()) {
            text += "解はひとつですが、" + std::to_string(highestButtonLevel) +
                    " までのボタンでは解き終えられません（marvik-solve は横5と\n"
                    "            縦5も押すので、解けることがあります）";
        }
        bool first = true;
        // Captions follow roundButtons, so they appear in pressing order.
        for (const Button button : roundButtons) {
            if (added.Contains(button)) {
                // The lowest level's first caption has no prefix, another level's first gets "+ ",
                // and later ones are joined by "、", e.g. "+ A、B" for a level adding two buttons.
                text += first ? (level.number == lowestLevel ? "" : "+ ") : "、";
                text += TextOf(button).caption;
                first = false;
            }
        }
        text += '\n';
    }
    return text + '\n';
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    SolveOptions& options = parsed.options;
    bool formatChosen = false;
    // Repeating the same format is allowed; a different one sets the error naming the later
    // option, e.g. "--csv --json" names --json.
    const auto chooseFormat = [&](Format format, const std::string& option) {
        if (formatChosen && options.format != format) {
            parsed.error = option + " は他の出力形式と一緒には使えません。";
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
    std::string lonely;
    // The loop ends at the first error, so later arguments are neither read nor checked.
    for (std::size_t i = 0; i < arguments.size() && parsed.ok(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" means standard input and is kept as a file; after "--" every argument is a
        // file, even "--csv".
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
        } else if (argument == "--count") {
            options.count = true;
        } else if (argument == "--count-only") {
            options.countOnly = true;
        } else if (argument == "--solution") {
            options.solution = true;
        } else if (argument == "--path") {
            options.path = true;
        } else if (argument == "--explain") {
            options.explain = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--jobs" || argument == "-j") {
            // -j or --jobs as the last argument has no value; break ends the loop at once.
            if (i + 1 == arguments.size()) {
                parsed.error = argument + " の後に数がありません。";
                break;
            }
            jobsText = arguments[++i];
            jobsGiven = true;
        } else if (argument.starts_with("--jobs=")) {
            // Seven characters is the length of "--jobs="; an empty value, as in "--jobs=", then
            // fails ReadJobs.
            jobsText = argument.substr(7);
            jobsGiven = true;
        } else if (argument.starts_with("-j")) {
            // "-j4" gives "4"; any other text after -j, as in "-jx", is read as a thread count and
            // rejected.
            jobsText = argument.substr(2);
            jobsGiven = true;
        } else if (!ReadPuzzleOption(arguments, i, options, lonely, parsed.error)) {
            parsed.error = "不明なオプションです: " + argument;
        }
        // Example: "-j 0" reads "0", outside 1 to 1024, and gives this message quoting '0'.
        if (jobsGiven && !ReadJobs(jobsText, options.jobs)) {
            parsed.error = "スレッドの数は 1 から " + std::to_string(maxJobs) +
                           " までの整数で指定してください: '" + jobsText + "'";
        }
    }
    // These checks see all the options at once, so their order on the command line does not
    // matter; each runs only while there is no error, so the first conflict in this order is the
    // one reported.
    if (parsed.ok() && options.solution && !options.countOnly) {
        parsed.error = "--solution は --count-only と一緒に使います。";
    }
    if (parsed.ok() && options.stuckOnly && options.countOnly) {
        parsed.error = "--stuck-only は --count-only と一緒には使えません。";
    }
    // The path is a puzzle's lines: no CSV column, and nothing to print
    // beside the totals alone.
    if (parsed.ok() && options.path && options.format == Format::Csv) {
        parsed.error = "--path は --csv と一緒には使えません。";
    } else if (parsed.ok() && options.path && options.summary == Summary::Only) {
        parsed.error = "--path は --summary-only と一緒には使えません。";
    } else if (parsed.ok() && options.path && options.countOnly) {
        parsed.error = "--path は --count-only と一緒には使えません。";
    }
    // Rating needs the buttons pressed, which --count-only skips.
    if (parsed.ok() && options.rate && options.countOnly) {
        parsed.error = "--rate は --count-only と一緒には使えません。";
    }
    // What --explain adds is the path's steps and the level's hardest
    // strategy: nothing without them, nothing beside the totals alone.
    if (parsed.ok() && options.explain && !options.path && !options.rate) {
        parsed.error = "--explain は --path か --rate と一緒に使います。";
    } else if (parsed.ok() && options.explain && options.summary == Summary::Only) {
        parsed.error = "--explain は --summary-only と一緒には使えません。";
    }
    if (parsed.ok()) {
        // GenerateConflict's empty string stands for no conflict, so this assignment leaves the
        // parse without error when nothing conflicts.
        parsed.error = GenerateConflict(options, lonely);
    }
    // With no file named and nothing to generate, standard input is read, as "-" stands for it; a
    // run with --generate and files has already failed above.
    if (parsed.ok() && options.files.empty() && options.generate == 0) {
        options.files.push_back("-");
    }
    return parsed;
}

// The CPUs the affinity mask lets this process run on, which may be fewer than the machine's; when
// that call fails or counts none, hardware_concurrency, and 1 when that too reports 0.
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
    // NP_VERSION is joined to the literals at compile time, so it must be a string literal macro.
    return "marvik-solve " NP_VERSION "\n";
}

std::string HelpText() {
    std::string text = R"(使い方: marvik-solve [オプション]... [ファイル]...
  または: marvik-solve --generate N [--level L] [--seed S] [--symmetry S] [オプション]...
9×9 のナンバープレースを Kivaro (marvik) のボタンと同じ手順で解き、ボタンが
それぞれの問題に何をしたかを書き出します。--generate では、そのボタンで測った
レベルの新しい問題を作ります。

問題ごとに、問題の数字を Kivaro と同じ置き方の検査付きで「問題入力」で入れ、
「答え入力」を選んでから、次のボタンをこの順に一巡ずつ押します。一巡で何も
変わらなくなるまで続けます。

)";
    // One line per round button: its caption padded to 8 columns as in LevelsHelp, then what it
    // does.
    for (const Button button : roundButtons) {
        const ButtonText& entry = TextOf(button);
        text += "  ";
        text += entry.caption;
        text.append(static_cast<std::size_t>(std::max(1, 8 - DisplayWidth(entry.caption))), ' ');
        text += entry.name;
        text += '\n';
    }
    text += R"(
ファイルを指定しないとき、またはファイルが - のときは標準入力を読みます。

入力:
  Kivaro の問題ファイル（*.kvr。名前ではなく中身で見分けます）は 1 問です:
  各マスの数字と、問題の数字かどうかの印。それ以外のファイルは問題のテキスト
  で、何問あっても構いません: 1 行に 81 マスの問題、または 9 マスの行 9 行の
  盤面（.sdk, .ss）。マスは 1 から 9 の数字、空きマスは . 0 * _ - のどれか
  です。マスの間の空白、| と + は読み飛ばし、空行、- = + | だけの行と # で
  始まる行も読み飛ばします。
  候補付きの問題も読みます: 候補を並べた盤面（Kivaro の「候補付きでコピー」
  の形。1 マスに候補の数字を小さい順に、129 のように）、または 1 行 729 マス
  の候補の並び（1 マスに 9 文字、k 文字目は候補なら k、でなければ . か 0）。
  候補が 1 つのマスは問題の数字です。候補のないマスと、候補がすべて同じ行・
  列・ブロックの問題の数字にあるマスは不正です。ボタンの巡も --path、
  --count、--count-only、--solution、--rate も、書かれた候補から始めます。

出力（標準出力に、入力の順に）:
  (指定なし)      1 問に 1 ブロック: 「ファイル:行: 解けた」または
                  「行き詰まり」、巡の数、重複の表示が出たときは「重複」、
                  空きマスの候補がすべて消えたときは「矛盾」; 最後の盤面を
                  81 文字で（空きマスは '.'）; 技のボタンが消した候補の数と
                  埋めるボタンが埋めたマスの数を、ボタンの表示とその働きで
                  （何かしたボタンだけ）
  --csv           見出しの行のあと、1 問に 1 行、1 ボタンに 1 列
  --json          1 行に 1 つの JSON オブジェクト
  --text          既定の 1 問 1 ブロック
  --stuck-only    解けなかった問題だけを書き出す
  --path          最後の盤面と数の代わりに、解き方を 1 行に 1 手で書き出す:
                  「3. 複合1（…） r4c1 r4c7: 3 9 を除外」「4. *（…） r2c5 = 7」、
                  最後に「完成」または「ここから先はボタンでは進めません
                  （残り N マス）」。Kivaro の「解き方」と同じ行です（JSON では
                  キー "path" の配列。--csv、--summary-only、--count-only とは
                  使えません）
  --summary       結果のあとに合計を書き出す: 問題の数、不正な問題の数、
                  解けた数とその割合、行き詰まりの数、「重複」の表示の数、
                  矛盾の数、巡の数、ボタンごとの数、かかった時間と毎秒の問題数
                  （CSV では空行のあとの 2 つ目の表、JSON ではキー "summary" の
                  最後のオブジェクト）
  --summary-only  合計だけを書き出す
  --rate          結果ごとに問題のレベル（下の表）を書き加える: テキストでは
                  最後の行「レベル: 3 中級」、CSV では最後の列 level と
                  level_name、JSON ではキー "level" と "level_name"。解が
                  ひとつでない問題にはレベルがなく、「なし」、空の欄、null。
                  候補付きの問題は、候補に合う解がひとつのとき、その候補の
                  盤面からボタンで測る（候補に合う解がなければレベルなし）。
                  合計にはレベルごとの問題の数が加わる
  --explain       --path か --rate と一緒に使う。--path では、ボタンで進め
                  なくなったところで、いちばん簡単な戦略の手をひとつ入れ、
                  またボタンで進める。これを最後まで続ける。戦略の手は
                  「14. X-Wing: 2 行目、6 行目 の 4 は…から 4 を除外」の
                  ように手の番号、戦略の名前、説明の 1 行（フォーシングの
                  枝は字下げした次の行から 1 行に 1 つ）。最後の行は「完成」、
                  「ここから先はボタンでも戦略でも進めません（残り N マス）」
                  または「盤面に矛盾があるので、ここから先は進めません
                  （残り N マス）」。ボタンだけで解ける問題は --path と同じ。
                  一意性を使う戦略は、解がひとつと確かめられた問題にだけ
                  使う。JSON では "path" の手が 1 手 1 つのオブジェクト
                  （"by" は "button" か "strategy"、"name"、戦略の "id" と
                  "score"、"placed" と "ruled_out" は [行, 列, 数字] の
                  リスト、"text"、テキストの行 "line"）になり、そのあとに
                  "path_end"（"status"、"board"、"line"）が続く。見出しの行と
                  ボタンの数はボタンだけの結果のまま。--rate では、レベル 6
                  の問題に手順で使った最も難しい戦略と難易度を加える:
                  テキストでは「最も難しい戦略: X-Wing（x-wing、難易度 36）」
                  の行、CSV では最後の列 hardest_strategy_id、
                  hardest_strategy_name、hardest_strategy_score、JSON では
                  同じ名前のキー。戦略なしで解けるか、戦略でも解き終えられ
                  ないときは「なし」、空の欄、null。合計は変わらない。
                  --summary-only、--generate とは使えない

解の数（ボタンの手順ではなく、すべてのマスを試す探索で 2 つまで数えます。
候補付きの問題では、候補に合う解だけを数えます）:
  --count         問題ごとに解の数を結果の最後に加える: テキストでは
                  「解の数 0」「解の数 1」「解の数 2+」（2+ は 2 つ以上）、CSV
                  では列 solutions、JSON ではキー "solutions"（2 は 2 つ以上）。
                  解のない問題は「解なし」（no_solution）、解が 2 つ以上ある
                  問題は「解が複数」（multiple_solutions）と、ボタンが何を
                  しても書き出す。合計には解の数ごとの問題の数が加わる。
                  問題の数字が重複している問題は、ボタンを押せないので
                  --count なしと同じく不正
  --count-only    ボタンを押さずに、問題ごとに解の数だけを書き出す:
                  「ファイル:行: 解の数 N」、CSV では file,line,solutions、
                  JSON ではキー file、line、solutions。問題の数字が重複して
                  いても（テキストでも問題ファイルでも）不正ではなく、解の数
                  0 になる
  --solution      --count-only と一緒に: 解がひとつの問題はその解も 81 文字で
                  書き出す（テキストでは次の行、CSV では列 solution、JSON では
                  キー "solution"、解がひとつでなければ空または null）

新しい問題:
  --generate N    ファイルを読む代わりに、解がひとつの新しい問題を N 問作って
                  書き出す。既定では 1 問 1 行の 81 文字（空きマスは '.'）、
                  --rate でそのあとに空白とレベル。--csv では見出しの行
                  number,puzzle,solution,level,level_name,symmetry,seed の
                  あとに 1 問 1 行、--json では 1 問 1 つのオブジェクトで、
                  それぞれ何問目か、問題、解、レベル、対称性、シード（JSON
                  では数 "seed" と、2^53 を超えても丸められない文字列
                  "seed_text" の両方）
  --level L       作る問題のレベル（1 から 6、既定の 0 はどのレベルでも）
  --seed S        作る問題のもとになる数（0 から 18446744073709551615）。
                  同じシードと同じ --level、--symmetry からは、スレッドの数に
                  よらず同じ問題が同じ順に出る（N 問目までは N によらない）。
                  指定しないときは乱数で選び、標準エラーに書き出す
  --symmetry S    問題の数字の置き方の対称性: half（既定、180 度の回転）、
                  quarter（90 度の回転）、mirror（左右の鏡映）、none（なし）

@LEVELS@
実行:
  -j, --jobs N    N 個のスレッドで解く、または作る（既定: このプロセスが使える
                  すべてのコア）。結果は入力の順のまま、前の問題が済みしだい
                  出ます
  -h, --help      この説明を書き出して終わる
      --version   版を書き出して終わる

不正な問題は標準エラーに「ファイル:行: 理由」と書き出し、他の問題は続けて
解きます。問題のテキストでないとき、または置き方の検査が問題の数字を取り消す
とき、その問題は不正です（--count-only では、問題の数字の重複は不正ではなく
解の数 0 です）。標準エラーが端末で、実行が 1 秒より長くかかるときは、そこに
進み具合の行を出します。

終了ステータス:
  0  すべての問題が正しかった
  1  不正な問題があった、または問題のない入力があった
  2  使い方の誤り、または読めない入力があった（他の入力は解きます）
  3  結果を書き込めなかった（ディスクがいっぱい、ファイルの大きさの上限など。
     それまでに書き込んだ分だけが残ります）
)";
    // The placeholder "@LEVELS@\n" is 9 characters and appears in the text above, so find succeeds
    // and only it is replaced by the level table.
    const std::size_t levelsAt = text.find("@LEVELS@\n");
    text.replace(levelsAt, 9, LevelsHelp());
    return text;
}

}  // namespace marvik::solve_cli
