#include "solve_cli/SolveOptions.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>

#include "hints/ButtonTexts.h"
#include "puzzle_files/Utf8.h"
#include "solving/ButtonRounds.h"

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

// Columns on a terminal: two for a character beyond U+07FF (the Japanese
// ones here), one for any other.
int DisplayWidth(std::string_view text) {
    int width = 0;
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(1, puzzle_files::Utf8SequenceLength(text));
        width += length >= 3 ? 2 : 1;
        text.remove_prefix(std::min(length, text.size()));
    }
    return width;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    SolveOptions& options = parsed.options;
    bool formatChosen = false;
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
        } else if (argument == "--count") {
            options.count = true;
        } else if (argument == "--count-only") {
            options.countOnly = true;
        } else if (argument == "--solution") {
            options.solution = true;
        } else if (argument == "--path") {
            options.path = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--jobs" || argument == "-j") {
            if (i + 1 == arguments.size()) {
                parsed.error = argument + " の後に数がありません。";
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
            parsed.error = "不明なオプションです: " + argument;
        }
        if (jobsGiven && !ReadJobs(jobsText, options.jobs)) {
            parsed.error = "スレッドの数は 1 から " + std::to_string(maxJobs) +
                           " までの整数で指定してください: '" + jobsText + "'";
        }
    }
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
    std::string text = R"(使い方: marvik-solve [オプション]... [ファイル]...
9×9 のナンバープレースを Kivaro (marvik) のボタンと同じ手順で解き、ボタンが
それぞれの問題に何をしたかを書き出します。

問題ごとに、問題の数字を Kivaro と同じ置き方の検査付きで「問題入力」で入れ、
「答え入力」を選んでから、次のボタンをこの順に一巡ずつ押します。一巡で何も
変わらなくなるまで続けます。

)";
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

解の数（ボタンの手順ではなく、すべてのマスを試す探索で 2 つまで数えます）:
  --count         問題ごとに解の数を結果の最後に加える: テキストでは
                  「解の数 0」「解の数 1」「解の数 2+」（2+ は 2 つ以上）、CSV
                  では列 solutions、JSON ではキー "solutions"（2 は 2 つ以上）。
                  解のない問題は「解なし」（no_solution）、解が 2 つ以上ある
                  問題は「解が複数」（multiple_solutions）と、ボタンが何を
                  しても書き出す。合計には解の数ごとの問題の数が加わる
  --count-only    ボタンを押さずに、問題ごとに解の数だけを書き出す:
                  「ファイル:行: 解の数 N」、CSV では file,line,solutions、
                  JSON ではキー file、line、solutions。問題の数字が重複して
                  いても不正ではなく、解の数 0 になる
  --solution      --count-only と一緒に: 解がひとつの問題はその解も 81 文字で
                  書き出す（テキストでは次の行、CSV では列 solution、JSON では
                  キー "solution"、解がひとつでなければ空または null）

実行:
  -j, --jobs N    N 個のスレッドで解く（既定: このプロセスが使えるすべての
                  コア）。結果は入力の順のまま、前の問題が済みしだい出ます
  -h, --help      この説明を書き出して終わる
      --version   版を書き出して終わる

不正な問題は標準エラーに「ファイル:行: 理由」と書き出し、他の問題は続けて
解きます。問題のテキストでないとき、または置き方の検査が問題の数字を取り消す
とき、その問題は不正です。標準エラーが端末で、実行が 1 秒より長くかかるとき
は、そこに進み具合の行を出します。

終了ステータス:
  0  すべての問題が正しかった
  1  不正な問題があった、または問題のない入力があった
  2  使い方の誤り、または読めない入力があった（他の入力は解きます）
  3  結果を書き込めなかった（それまでに書き込んだ分だけが残ります）
)";
    return text;
}

}  // namespace marvik::solve_cli
