// Puzzles read from text: every layout that is taken, the reasons for what is
// refused, files of many puzzles, and writing one line.
#include "puzzle_files/PuzzleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace puzzle_files {
namespace {

// Rows 0 to 8, '.' for an empty cell.
constexpr std::string_view kPuzzle =
    "5.7.9...4"
    "........8"
    "64..72..."
    "8..95...."
    ".9......."
    ".15.67..."
    ".....5..."
    ".6.4...2."
    "..2..641.";

constexpr std::string_view kSdk =
    "5.7.9...4\n........8\n64..72...\n8..95....\n.9.......\n"
    ".15.67...\n.....5...\n.6.4...2.\n..2..641.\n";

constexpr std::string_view kSs =
    "5.7|.9.|..4\n...|...|..8\n64.|.72|...\n"
    "-----------\n"
    "8..|95.|...\n.9.|...|...\n.15|.67|...\n"
    "-----------\n"
    "...|..5|...\n.6.|4..|.2.\n..2|..6|41.\n";

constexpr std::string_view kFramed =
    "+-------+-------+-------+\n"
    "| 5 . 7 | . 9 . | . . 4 |\n"
    "| . . . | . . . | . . 8 |\n"
    "| 6 4 . | . 7 2 | . . . |\n"
    "+-------+-------+-------+\n"
    "| 8 . . | 9 5 . | . . . |\n"
    "| . 9 . | . . . | . . . |\n"
    "| . 1 5 | . 6 7 | . . . |\n"
    "+=======+=======+=======+\n"
    "| . . . | . . 5 | . . . |\n"
    "| . 6 . | 4 . . | . 2 . |\n"
    "| . . 2 | . . 6 | 4 1 . |\n"
    "+-------+-------+-------+\n";

// kPuzzle as a pencil-mark grid of another solver, with '.', ':' and '\''
// at the corners: every cell lists what the givens leave it.
constexpr std::string_view kPencilMarks =
    ".------------------.------------------.-----------------------.\n"
    "| 5     238  7     | 1368  9     138  | 1236    36     4      |\n"
    "| 1239  23   139   | 1356  134   134  | 1235679 35679  8      |\n"
    "| 6     4    1389  | 1358  7     2    | 1359    359    1359   |\n"
    ":------------------+------------------+-----------------------:\n"
    "| 8     237  346   | 9     5     134  | 12367   3467   12367  |\n"
    "| 2347  9    346   | 1238  12348 1348 | 1235678 345678 123567 |\n"
    "| 234   1    5     | 238   6     7    | 2389    3489   239    |\n"
    ":------------------+------------------+-----------------------:\n"
    "| 13479 378  13489 | 12378 1238  5    | 36789   36789  3679   |\n"
    "| 1379  6    1389  | 4     138   1389 | 35789   2      3579   |\n"
    "| 379   3578 2     | 378   38    6    | 4       1      3579   |\n"
    "'------------------'------------------'-----------------------'\n";

DigitGrid GridOf(std::string_view cells) {
    DigitGrid grid{};
    for (int i = 0; i < 81; ++i) {
        if (cells[i] >= '1' && cells[i] <= '9') {
            grid[i / 9][i % 9] = static_cast<std::uint8_t>(cells[i] - '0');
        }
    }
    return grid;
}

// What the givens leave each cell: a given its digit alone, an empty cell
// every digit that no given of its row, column or box holds.
CandidateGrid CandidatesLeftBy(const DigitGrid& givens) {
    CandidateGrid candidates{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (givens[r][c] != 0) {
                candidates[r][c] = static_cast<std::uint16_t>(1u << (givens[r][c] - 1));
                continue;
            }
            unsigned left = 0x1FF;
            for (int k = 0; k < 9; ++k) {
                for (const int held :
                     {givens[r][k], givens[k][c], givens[r / 3 * 3 + k / 3][c / 3 * 3 + k % 3]}) {
                    left &= held != 0 ? ~(1u << (held - 1)) : ~0u;
                }
            }
            candidates[r][c] = static_cast<std::uint16_t>(left);
        }
    }
    return candidates;
}

// A candidate line of the candidates, `empty` for a digit that is none.
std::string CandidateLineOf(const CandidateGrid& candidates, char empty) {
    std::string line;
    for (const auto& row : candidates) {
        for (const std::uint16_t set : row) {
            for (int d = 1; d <= 9; ++d) {
                line += (set >> (d - 1) & 1) != 0 ? static_cast<char>('0' + d) : empty;
            }
        }
    }
    return line;
}

std::string WithEmpty(char empty) {
    std::string cells(kPuzzle);
    std::replace(cells.begin(), cells.end(), '.', empty);
    return cells;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    for (std::size_t at = 0; (at = result.find(from, at)) != std::string::npos; at += to.size()) {
        result.replace(at, from.size(), to);
    }
    return result;
}

// The first n lines of a text.
std::string FirstLines(std::string_view text, int n) {
    std::size_t end = 0;
    for (int i = 0; i < n; ++i) {
        end = text.find('\n', end) + 1;
    }
    return std::string(text.substr(0, end));
}

TEST(PuzzleText, ReadsEveryLayout) {
    const std::string line(kPuzzle);
    const struct {
        const char* what;
        std::string text;
        int line;
    } cases[] = {
        {"one line, '.' empty", line, 1},
        {"one line, '0' empty", WithEmpty('0'), 1},
        {"one line, '*' empty", WithEmpty('*'), 1},
        {"one line, '_' empty", WithEmpty('_'), 1},
        {"one line, '-' empty", WithEmpty('-'), 1},
        {"one line, empties mixed", "5-7*9_0.4" + line.substr(9), 1},
        {"one line with a line end", line + "\n", 1},
        {"one line, boxes marked", Replaced(Replaced(kSs, "-----------\n", ""), "\n", " | "), 1},
        {"sdk grid", std::string(kSdk), 1},
        {"sdk grid without the last line end", std::string(kSdk.substr(0, kSdk.size() - 1)), 1},
        {"ss grid", std::string(kSs), 1},
        {"framed grid", std::string(kFramed), 2},
        {"comments and blank lines first", "# from the paper\n\n  # level 3\n" + line, 4},
        {"comments and blank lines inside a grid",
         Replaced(kSs, "-----------\n", "\n# next band\n\t\n"), 1},
        {"CR LF", Replaced(kSs, "\n", "\r\n"), 1},
        {"CR alone", Replaced(kSdk, "\n", "\r"), 1},
        {"byte order mark", "\xEF\xBB\xBF" + line + "\r\n", 1},
        {"byte order mark before a comment", "\xEF\xBB\xBF# title\r\n" + std::string(kSdk), 2},
        {"blanks before and after", "  \t" + line + " \t \n   \n", 1},
        {"trailing blanks on grid rows", Replaced(kSdk, "\n", "  \n"), 1},
        {"blank lines after", std::string(kSdk) + "\n\n  \n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextPuzzle read = ReadPuzzleText(c.text);
        EXPECT_EQ(read.reason, "");
        EXPECT_TRUE(read.ok());
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(read.givens, GridOf(kPuzzle));
    }
}

// A text the reader refuses: the line it names and the reason.
struct Refusal {
    const char* what;
    std::string text;
    int line;
    const char* reason;
};

// Each text is refused with its line and reason, and gives neither givens nor
// candidates.
void ExpectRefused(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const TextPuzzle read = ReadPuzzleText(c.text);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(read.givens, DigitGrid{});
        EXPECT_FALSE(read.candidates.has_value());
    }
}

TEST(PuzzleText, RefusesWithTheLineAndTheReason) {
    const std::string line(kPuzzle);
    const std::string sdk(kSdk);
    ExpectRefused({
        {"nothing", "", 0, "問題が見つかりません。"},
        {"only comments, blanks and separators", "# a\n\n---+---\n  \n", 0,
         "問題が見つかりません。"},
        {"a letter", "# one\n\n" + line.substr(0, 40) + "x" + line.substr(41), 3,
         "3 行目: 数字として読めない文字「x」があります。"},
        {"a word", "Puzzle 1\n" + line, 1, "1 行目: 数字として読めない文字「P」があります。"},
        {"a full-width digit", "５" + line.substr(1), 1,
         "1 行目: 数字として読めない文字「５」があります。"},
        {"a byte order mark later", "\n\xEF\xBB\xBF" + line, 2,
         "2 行目: 数字として読めない文字「\xEF\xBB\xBF」があります。"},
        {"a control character", line.substr(0, 80) + "\x01", 1,
         "1 行目: 数字として読めないバイト 0x01 があります。"},
        {"a byte that is no UTF-8", line.substr(0, 80) + "\xFF", 1,
         "1 行目: 数字として読めないバイト 0xFF があります。"},
        {"a cut UTF-8 sequence", line.substr(0, 80) + "\xE3\x81", 1,
         "1 行目: 数字として読めないバイト 0xE3 があります。"},
        {"a '=' between cells", sdk.substr(0, 3) + "=" + sdk.substr(3), 1,
         "1 行目: 数字として読めない文字「=」があります。"},
        {"80 cells", line.substr(1), 1,
         "1 行目: 1 行の問題にはマスが 81 個必要ですが 80 個あります。"},
        {"82 cells", line + ".", 1, "1 行目: 1 行の問題にはマスが 81 個必要ですが 82 個あります。"},
        {"8 grid lines", FirstLines(kSdk, 8), 1,
         "1 行目から始まる盤面には 9 行必要ですが 8 行しかありません。"},
        {"6 grid lines after a comment", "# short\n" + FirstLines(kSdk, 6), 2,
         "2 行目から始まる盤面には 9 行必要ですが 6 行しかありません。"},
        {"10 grid lines", sdk + "1........\n", 1, "10 行目: 問題の後に余分な行があります。"},
        {"a row of '-' cells reads as a separator line", Replaced(sdk, "..2..641.", "---------"), 1,
         "1 行目から始まる盤面には 9 行必要ですが 8 行しかありません。"},
        {"a one-line puzzle inside a grid", FirstLines(kSdk, 3) + line + "\n", 1,
         "1 行目から始まる盤面には 9 行必要ですが 3 行しかありません。"},
        {"two puzzles", line + "\r\n\r\n" + line + "\r\n", 1,
         "3 行目: 問題の後に余分な行があります。"},
        {"a grid row of 8 cells", Replaced(sdk, "8..95....", "8..95..."), 1,
         "4 行目: 盤面の行にはマスが 9 個必要ですが 8 個あります。"},
        {"a grid row of 10 cells", Replaced(sdk, "8..95....", "8..95....."), 1,
         "4 行目: 盤面の行にはマスが 9 個必要ですが 10 個あります。"},
        {"a first grid row of 8 cells", sdk.substr(1), 1,
         "1 行目: 盤面の行にはマスが 9 個必要ですが 8 個あります。"},
        {"a digit twice in a row of one line", "557" + line.substr(3), 1,
         "1 行目: 数字 5 が同じ行に二つあります。"},
        {"a digit twice in a grid row", Replaced(sdk, "8..95....", "8..95..9."), 1,
         "4 行目: 数字 9 が同じ行に二つあります。"},
        {"a digit twice in a grid column", Replaced(sdk, ".9.......", ".97......"), 1,
         "5 行目: 数字 7 が同じ列に二つあります。"},
        {"a digit twice in a grid box", Replaced(sdk, ".....5...", "2....5..."), 1,
         "9 行目: 数字 2 が同じブロックに二つあります。"},
        {"a digit twice in an ss box", Replaced(kSs, "...|..5|...", "..6|..5|..."), 1,
         "10 行目: 数字 6 が同じブロックに二つあります。"},
        {"the first fault wins",
         Replaced(Replaced(sdk, "..2..641.", "..2..x41."), "........8", "........88"), 1,
         "2 行目: 盤面の行にはマスが 9 個必要ですが 10 個あります。"},
    });
}

// The rows of a pencil-mark grid without its frame: lines of cells parted by
// blanks, with line ends as given.
std::string RowsOnly(std::string_view text, std::string_view lineEnd = "\n") {
    std::string rows;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.front() == '|') {
            rows += Replaced(line, "|", " ") + std::string(lineEnd);
        }
    }
    return rows;
}

// The frame of another solver's grid drawn with + at every corner.
std::string PlusCorners(std::string_view text) {
    std::string framed(text);
    for (char& ch : framed) {
        ch = ch == '.' || ch == ':' || ch == '\'' ? '+' : ch;
    }
    return framed;
}

std::uint16_t SetOf(std::string_view digits) {
    std::uint16_t set = 0;
    for (const char d : digits) {
        set = static_cast<std::uint16_t>(set | 1u << (d - '1'));
    }
    return set;
}

TEST(PuzzleText, ReadsCandidatesOfEveryForm) {
    const DigitGrid givens = GridOf(kPuzzle);
    const CandidateGrid left = CandidatesLeftBy(givens);
    const std::string marks(kPencilMarks);
    // The solution in rows of single digits, but for two cells that list 6
    // and 8: a pencil-mark grid that writes candidates only in its last row.
    const std::string solution =
        "587691234129534678643872591874953162296148753315267849431725986768419325952386417";
    std::string solvedRows;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            solvedRows +=
                r == 8 && (c == 4 || c == 5) ? std::string("68") : solution.substr(9 * r + c, 1);
            solvedRows += c == 8 ? "\n" : c % 3 == 2 ? " | " : " ";
        }
    }
    const struct {
        const char* what;
        std::string text;
        int line;
        std::function<void(DigitGrid&, CandidateGrid&)> change;  // from kPuzzle and `left`
    } cases[] = {
        {"pencil marks of another solver", marks, 2, {}},
        {"pencil marks framed with +", PlusCorners(marks), 2, {}},
        {"bare rows with CR LF", "# marks\r\n" + RowsOnly(marks, "\r\n"), 2, {}},
        {"a cell ruled out beyond the givens", Replaced(marks, "| 5     238 ", "| 5     28  "), 2,
         [](DigitGrid&, CandidateGrid& c) { c[0][1] = SetOf("28"); }},
        {"a cell of one candidate is a given", Replaced(marks, "| 5     238 ", "| 5     3   "), 2,
         [](DigitGrid& g, CandidateGrid& c) {
             g[0][1] = 3;
             c[0][1] = SetOf("3");
         }},
        {"candidates only in the last row", solvedRows, 1,
         [&](DigitGrid& g, CandidateGrid& c) {
             g = GridOf(solution);
             g[8][4] = g[8][5] = 0;
             c = CandidatesLeftBy(GridOf(solution));
             c[8][4] = c[8][5] = SetOf("68");
         }},
        {"candidate line, '.' for none", CandidateLineOf(left, '.'), 1, {}},
        {"candidate line, '0' for none, after a comment",
         "# 729\n" + CandidateLineOf(left, '0'),
         2,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DigitGrid expectedGivens = givens;
        CandidateGrid expectedCandidates = left;
        if (c.change) {
            c.change(expectedGivens, expectedCandidates);
        }
        const TextPuzzle read = ReadPuzzleText(c.text);
        EXPECT_EQ(read.reason, "");
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(read.givens, expectedGivens);
        ASSERT_TRUE(read.candidates.has_value());
        EXPECT_EQ(*read.candidates, expectedCandidates);
    }
    // A grid of one character a cell writes no candidates, blanks or not.
    EXPECT_FALSE(ReadPuzzleText(kFramed).candidates.has_value());
    EXPECT_FALSE(ReadPuzzleText(kPuzzle).candidates.has_value());
}

TEST(PuzzleText, RefusesCandidatesWithTheLineAndTheReason) {
    const std::string marks(kPencilMarks);
    const std::string rows = RowsOnly(marks);
    const std::string afterFirstRow = rows.substr(rows.find('\n') + 1);
    const std::string line = CandidateLineOf(CandidatesLeftBy(GridOf(kPuzzle)), '.');
    const auto changed = [&](std::size_t at, char ch) {
        std::string text = line;
        text[at] = ch;
        return text;
    };
    std::string noCandidates = line;
    noCandidates.replace(9, 9, ".........");
    std::string fiveTwice = line;
    fiveTwice.replace(9, 9, "....5....");
    ExpectRefused({
        {"a cell without candidates", Replaced(marks, "| 5     238 ", "| 5     .   "), 2,
         "2 行目: 1 行 2 列のマスに候補がありません。"},
        {"two cells of one candidate that clash",
         Replaced(Replaced(marks, "| 5     238 ", "| 5     3   "), " 9     138  |",
                  " 9     3    |"),
         2, "2 行目: 数字 3 が同じ行に二つあります。"},
        {"a cell of one candidate that clashes with a given",
         Replaced(marks, "| 5     238 ", "| 5     7   "), 2,
         "2 行目: 数字 7 が同じ行に二つあります。"},
        {"digits out of order", Replaced(marks, "| 5     238 ", "| 5     283 "), 2,
         "2 行目: 候補のマスには 1 から 9 の数字を小さい順に一つずつ書きます。"},
        {"a digit twice in a cell", Replaced(marks, "| 5     238 ", "| 5     338 "), 2,
         "2 行目: 候補のマスには 1 から 9 の数字を小さい順に一つずつ書きます。"},
        {"a row of eight cells", Replaced(marks, "| 1368  9     138  |", "| 1368  138  |"), 2,
         "2 行目: 候補の盤面の行にはマスが 9 個必要ですが 8 個あります。"},
        {"a cell that is neither digits nor empty", Replaced(marks, "| 5     238 ", "| 5     2.8 "),
         2, "2 行目: 候補の盤面に、数字でも空きでもないマスがあります。"},
        {"a letter in a cell", Replaced(marks, "| 5     238 ", "| 5     23x "), 2,
         "2 行目: 数字として読めない文字「x」があります。"},
        {"a row of one character a cell before the candidates", "5.7.9...4\n" + afterFirstRow, 1,
         "2 行目: 候補を並べた行と、1 マス 1 文字の行が一つの盤面に混じっています。"},
        {"an empty cell before the candidates", "5 . 7 . 9 . . . 4\n" + afterFirstRow, 1,
         "1 行目: 1 行 2 列のマスに候補がありません。"},
        {"a row of one character a cell after the candidates",
         rows.substr(0, rows.rfind('\n', rows.size() - 2) + 1) + "..2..641.\n", 1,
         "9 行目: 候補の盤面の行にはマスが 9 個必要ですが 1 個あります。"},
        {"a candidate line's digit out of its place", changed(0, '5'), 1,
         "1 行目: 候補の並びの 1 文字目に置けるのは 1 か空きですが、5 があります。"},
        {"a candidate line's cell without candidates", noCandidates, 1,
         "1 行目: 1 行 2 列のマスに候補がありません。"},
        {"a candidate line whose givens clash", fiveTwice, 1,
         "1 行目: 数字 5 が同じ行に二つあります。"},
        {"728 places", line.substr(1), 1,
         "1 行目: 1 行の問題にはマスが 81 個必要ですが 728 個あります。"},
    });
}

// A cell whose candidates the givens all rule out has none left, as a cell
// written without any: refused with its own line, whichever row the givens
// stand in and whether they are written as digits or as cells of one
// candidate. The window's paste and open read through the same reader.
TEST(PuzzleText, RefusesACellWhoseCandidatesTheGivensRuleOut) {
    const std::string marks(kPencilMarks);
    const std::string cell = "| 5     238 ";
    std::string line = CandidateLineOf(CandidatesLeftBy(GridOf(kPuzzle)), '.');
    line.replace(9, 9, "...4....9");  // cell (0, 1): 4 and 9, both givens of row 1
    ExpectRefused({
        {"digits that givens of its row hold", Replaced(marks, cell, "| 5     49  "), 2,
         "2 行目: 1 行 2 列のマスに候補がありません。"},
        {"a given of its column in a later row", Replaced(marks, cell, "| 5     19  "), 2,
         "2 行目: 1 行 2 列のマスに候補がありません。"},
        {"a cell of one candidate in a later row",
         Replaced(Replaced(marks, cell, "| 5     39  "), "| 1239  23   139 ", "| 1239  3    139 "),
         2, "2 行目: 1 行 2 列のマスに候補がありません。"},
        {"a cell of one candidate in an earlier row",
         Replaced(Replaced(marks, cell, "| 5     3   "), "| 1239  23   139 ", "| 1239  39   139 "),
         2, "3 行目: 2 行 2 列のマスに候補がありません。"},
        {"bare rows", RowsOnly(Replaced(marks, cell, "| 5     49  ")), 1,
         "1 行目: 1 行 2 列のマスに候補がありません。"},
        {"a candidate line", line, 1, "1 行目: 1 行 2 列のマスに候補がありません。"},
    });
    // A candidate that a given rules out, beside one that is left, is kept.
    const TextPuzzle kept = ReadPuzzleText(Replaced(marks, cell, "| 5     249 "));
    ASSERT_TRUE(kept.ok()) << kept.reason;
    EXPECT_EQ((*kept.candidates)[0][1], SetOf("249"));
}

// Givens that clash are the only fault of a text that is otherwise a puzzle,
// or one fault among others; the reason is the first fault either way.
TEST(PuzzleText, TellsGivensThatClashFromOtherFaults) {
    const std::string line(kPuzzle);
    const std::string sdk(kSdk);
    const struct {
        const char* what;
        std::string text;
        std::string reason;
        bool onlyClash;
    } cases[] = {
        {"one line", "557" + line.substr(3), "1 行目: 数字 5 が同じ行に二つあります。", true},
        {"a grid", Replaced(sdk, "8..95....", "8..95..9."),
         "4 行目: 数字 9 が同じ行に二つあります。", true},
        {"two clashes", Replaced(Replaced(sdk, "8..95....", "8..95..9."), ".9.......", ".97......"),
         "4 行目: 数字 9 が同じ行に二つあります。", true},
        {"a cell of one candidate", Replaced(kPencilMarks, "| 5     238 ", "| 5     7   "),
         "2 行目: 数字 7 が同じ行に二つあります。", true},
        {"a later letter",
         Replaced(Replaced(sdk, "8..95....", "8..95..9."), "..2..641.", "..2..x41."),
         "4 行目: 数字 9 が同じ行に二つあります。", false},
        {"a later row of 8 cells",
         Replaced(Replaced(sdk, "8..95....", "8..95..9."), "..2..641.", "..2..641"),
         "4 行目: 数字 9 が同じ行に二つあります。", false},
        {"a grid that ends early", FirstLines(Replaced(sdk, "8..95....", "8..95..9."), 6),
         "4 行目: 数字 9 が同じ行に二つあります。", false},
        {"an earlier letter",
         Replaced(Replaced(sdk, "8..95....", "8..95..9."), "64..72...", "64..x2..."),
         "3 行目: 数字として読めない文字「x」があります。", false},
        {"no clash", "x" + line.substr(1), "1 行目: 数字として読めない文字「x」があります。",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TextPuzzle> read = ReadPuzzleList(c.text);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].reason, c.reason);
        EXPECT_EQ(read[0].givensClash, c.onlyClash);
        EXPECT_EQ(read[0].givens, DigitGrid{});
    }
    EXPECT_FALSE(ReadPuzzleText(kPuzzle).givensClash);
}

// What the window copies reads back as it was: in both forms, every cell
// with a digit (a given or an answer) as a given, every other cell with its
// candidates. The pencil-mark grid is laid out as other solvers lay it out.
TEST(PuzzleText, CandidatesWrittenReadBack) {
    const DigitGrid givens = GridOf(kPuzzle);
    EXPECT_EQ(WritePencilMarkGrid(givens, CandidatesLeftBy(givens)), PlusCorners(kPencilMarks));

    DigitGrid digits = givens;
    digits[0][1] = 3;  // an answer
    CandidateGrid candidates = CandidatesLeftBy(digits);
    candidates[1][1] = SetOf("2");  // a single not filled in yet
    candidates[8][0] = SetOf("37");
    candidates[0][0] = SetOf("12");  // under a digit: the digit is written
    for (const auto& [form, text] :
         {std::pair{"pencil marks", WritePencilMarkGrid(digits, candidates)},
          std::pair{"candidate line", WriteCandidateLine(digits, candidates)}}) {
        SCOPED_TRACE(form);
        const TextPuzzle read = ReadPuzzleText(text);
        ASSERT_TRUE(read.ok()) << read.reason;
        // Every cell of one candidate is a given: the answer made some.
        CandidateGrid expected = candidates;
        expected[0][0] = SetOf("5");
        DigitGrid expectedGivens{};
        for (int i = 0; i < 81; ++i) {
            for (int d = 1; d <= 9; ++d) {
                if (expected[i / 9][i % 9] == 1u << (d - 1)) {
                    expectedGivens[i / 9][i % 9] = static_cast<std::uint8_t>(d);
                }
            }
        }
        EXPECT_EQ(expectedGivens[1][1], 2);
        EXPECT_EQ(read.givens, expectedGivens);
        ASSERT_TRUE(read.candidates.has_value());
        EXPECT_EQ(*read.candidates, expected);
    }
    // A cell without candidates is written, and refused when read back.
    candidates[8][0] = 0;
    EXPECT_EQ(ReadPuzzleText(WritePencilMarkGrid(digits, candidates)).reason,
              "12 行目: 9 行 1 列のマスに候補がありません。");
}

// A text file opens its first puzzle with the candidates it writes.
TEST(PuzzleText, AFileOfCandidatesOpensWithThem) {
    PuzzleFileOrTextReader reader;
    reader.Read(kPencilMarks);
    reader.Finish();
    EXPECT_EQ(reader.Puzzle(), PuzzleDataFromGivens(GridOf(kPuzzle)));
    EXPECT_EQ(reader.Candidates(), CandidatesLeftBy(GridOf(kPuzzle)));
    PuzzleFileOrTextReader plain;
    plain.Read(kSdk);
    plain.Finish();
    EXPECT_TRUE(plain.Puzzle().has_value());
    EXPECT_FALSE(plain.Candidates().has_value());
}

// A file of one-line puzzles and grids with bad ones among them: every puzzle
// comes back in order with its line, and reading goes on after a bad one.
TEST(PuzzleText, ListReadsOnAfterABadPuzzle) {
    const std::string line(kPuzzle);
    const std::string other = std::string(kPuzzle.substr(9)) + "1........";
    const std::string text = "# collection\r\n" +                                           // 1
                             line + "\r\n" +                                                // 2
                             line.substr(0, 80) + "\r\n" +                                  // 3
                             other + "\r\n" +                                               // 4
                             "\r\n" +                                                       // 5
                             Replaced(Replaced(kSs, "64.|.72", "64.|.76"), "\n", "\r\n") +  // 6-16
                             Replaced(kSdk, "\n", "\r\n") +                                 // 17-25
                             "Puzzle 9\r\n" +                                               // 26
                             other;                                                         // 27
    const std::vector<TextPuzzle> puzzles = ReadPuzzleList(text);
    const struct {
        int line;
        std::string reason;
        DigitGrid givens;
    } expected[] = {
        {2, "", GridOf(kPuzzle)},
        {3, "3 行目: 1 行の問題にはマスが 81 個必要ですが 80 個あります。", {}},
        {4, "", GridOf(other)},
        {6, "8 行目: 数字 6 が同じ行に二つあります。", {}},
        {17, "", GridOf(kPuzzle)},
        {26, "26 行目: 数字として読めない文字「P」があります。", {}},
        {27, "", GridOf(other)},
    };
    ASSERT_EQ(puzzles.size(), std::size(expected));
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(puzzles[i].line, expected[i].line);
        EXPECT_EQ(puzzles[i].reason, expected[i].reason);
        EXPECT_EQ(puzzles[i].givens, expected[i].givens);
    }
}

// The same puzzles, lines and reasons whether a text is read whole or in
// pieces cut anywhere: inside a line, between CR and LF, inside the byte
// order mark or a UTF-8 sequence, or one byte at a time.
TEST(PuzzleText, PiecesReadAsTheWholeText) {
    const std::string line(kPuzzle);
    const std::string texts[] = {
        "\xEF\xBB\xBF# list\r\n" + line + "\r\n\r\n" + Replaced(kSs, "\n", "\r\n") +
            line.substr(0, 80) + "\xE3\x81\x82\r" + Replaced(kSdk, "\n", "\r") +
            FirstLines(kSdk, 4),
        line + "\r" + "\n\r\n\r" + line + "\n557" + line.substr(3),
        std::string(kPencilMarks) + CandidateLineOf(CandidatesLeftBy(GridOf(kPuzzle)), '.') +
            "\r\n" + RowsOnly(kPencilMarks, "\r"),
    };
    const auto same = [](const std::vector<TextPuzzle>& read,
                         const std::vector<TextPuzzle>& expected) {
        if (read.size() != expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (read[i].line != expected[i].line || read[i].reason != expected[i].reason ||
                read[i].givens != expected[i].givens ||
                read[i].candidates != expected[i].candidates ||
                read[i].givensClash != expected[i].givensClash) {
                return false;
            }
        }
        return true;
    };
    for (const std::string& text : texts) {
        const std::vector<TextPuzzle> whole = ReadPuzzleList(text);
        ASSERT_GE(whole.size(), 2u);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            std::vector<TextPuzzle> read;
            PuzzleListReader reader;
            reader.Read(std::string_view(text).substr(0, cut), read);
            reader.Read(std::string_view(text).substr(cut), read);
            reader.Finish(read);
            EXPECT_TRUE(same(read, whole)) << "cut at " << cut;
        }
        std::vector<TextPuzzle> read;
        PuzzleListReader reader;
        for (const char ch : text) {
            reader.Read(std::string_view(&ch, 1), read);
            reader.Read({}, read);
        }
        reader.Finish(read);
        EXPECT_TRUE(same(read, whole)) << "byte by byte";
    }
}

// Lines far longer than any puzzle, read in pieces as a file is: each reads
// as it would if it were short, a bad one with the reason its whole length
// gives, and the puzzles after it are read as usual.
TEST(PuzzleText, LongLinesReadWithTheirWholeLength) {
    const std::string line(kPuzzle);
    constexpr std::size_t length = 1'000'000;
    const struct {
        const char* what;
        std::string text;
        std::vector<std::pair<int, std::string>> read;  // line and reason of each puzzle
    } cases[] = {
        {"cells without a line end",
         std::string(length, '1'),
         {{1, "1 行目: 1 行の問題にはマスが 81 個必要ですが 1000000 個あります。"}}},
        {"too many cells, then a puzzle",
         std::string(length, '.') + "\r\n" + line,
         {{1, "1 行目: 1 行の問題にはマスが 81 個必要ですが 1000000 個あります。"}, {2, ""}}},
        {"a letter first",
         "x" + std::string(length, '2') + "\n" + line,
         {{1, "1 行目: 数字として読めない文字「x」があります。"}, {2, ""}}},
        {"a letter last",
         std::string(length, '3') + "\xE3\x81\x82\n",
         {{1, "1 行目: 数字として読めない文字「\xE3\x81\x82」があります。"}}},
        {"a separator line", std::string(length, '-') + "\n" + line, {{2, ""}}},
        {"a comment", "#" + std::string(length, '1') + "\n" + line, {{2, ""}}},
        {"blanks between the cells of a puzzle",
         line.substr(0, 40) + std::string(length, ' ') + line.substr(40),
         {{1, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        constexpr std::size_t pieceSize = 65536;
        std::vector<TextPuzzle> puzzles;
        PuzzleListReader reader;
        for (std::size_t at = 0; at < c.text.size(); at += pieceSize) {
            reader.Read(std::string_view(c.text).substr(at, pieceSize), puzzles);
        }
        reader.Finish(puzzles);
        ASSERT_EQ(puzzles.size(), c.read.size());
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            EXPECT_EQ(puzzles[i].line, c.read[i].first);
            EXPECT_EQ(puzzles[i].reason, c.read[i].second);
        }
        if (c.read.back().second.empty()) {
            EXPECT_EQ(puzzles.back().givens, GridOf(kPuzzle));
        }
    }
}

TEST(PuzzleText, WritesOneLineThatReadsBack) {
    EXPECT_EQ(WritePuzzleLine(GridOf(kPuzzle)), kPuzzle);
    DigitGrid outOfRange = GridOf(kPuzzle);
    outOfRange[0][0] = 10;
    outOfRange[8][8] = 255;
    EXPECT_EQ(WritePuzzleLine(outOfRange), "." + std::string(kPuzzle.substr(1)));

    const std::string solved =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    for (const std::string_view cells : {kPuzzle, std::string_view(solved), std::string_view()}) {
        const DigitGrid givens = cells.empty() ? DigitGrid{} : GridOf(cells);
        const std::string written = WritePuzzleLine(givens);
        ASSERT_EQ(written.size(), 81u);
        const TextPuzzle read = ReadPuzzleText(written);
        EXPECT_TRUE(read.ok()) << read.reason;
        EXPECT_EQ(read.givens, givens) << written;
    }
}

TEST(PuzzleText, GivensOpenAsAnAnswerEntryPuzzle) {
    DigitGrid givens{};
    givens[0][0] = 5;
    givens[8][8] = 9;
    givens[4][4] = 10;  // no digit: stays empty
    PuzzleData expected;
    expected.inputMode = answerEntry;
    for (const auto& [r, c] : {std::pair{0, 0}, std::pair{8, 8}}) {
        expected.cellDigit[r][c] = givens[r][c];
        expected.cellFilled[r][c] = 1;
        expected.cellGiven[r][c] = 1;
    }
    EXPECT_EQ(PuzzleDataFromGivens(givens), expected);

    const PuzzleData puzzle = PuzzleDataFromGivens(GridOf(kPuzzle));
    EXPECT_EQ(puzzle.inputMode, answerEntry);
    EXPECT_EQ(puzzle.cellDigit, GridOf(kPuzzle));
    std::string flags(kPuzzle);
    std::replace_if(
        flags.begin(), flags.end(), [](char ch) { return ch != '.'; }, '1');
    EXPECT_EQ(puzzle.cellFilled, GridOf(flags));
    EXPECT_EQ(puzzle.cellGiven, GridOf(flags));
}

// A file is told by its content: a puzzle file opens as it is, any other text
// opens its first puzzle in answer entry, and the givens of either are its
// given cells.
TEST(PuzzleText, AFileIsAPuzzleFileByContentElseItsFirstPuzzle) {
    PuzzleData file;  // problem entry with a given and an answer
    file.inputMode = problemEntry;
    file.cellDigit[0][0] = 5;
    file.cellFilled[0][0] = file.cellGiven[0][0] = 1;
    file.cellDigit[4][4] = 9;
    file.cellFilled[4][4] = 1;
    DigitGrid fileGivens{};
    fileGivens[0][0] = 5;
    const std::string line(kPuzzle);
    const std::string other = std::string(kPuzzle.substr(9)) + "1........";
    const PuzzleData text = PuzzleDataFromGivens(GridOf(kPuzzle));
    const struct {
        const char* what;
        std::string text;
        std::optional<PuzzleData> read;
    } cases[] = {
        {"puzzle file", WritePuzzleFile(file), file},
        {"one line", line, text},
        {"grid with separators", std::string(kSs), text},
        {"first of many", "# two\n" + line + "\n" + other + "\n", text},
        {"later puzzle refused", line + "\n" + line.substr(0, 80) + "\n", text},
        {"first puzzle refused", line.substr(0, 80) + "\n" + line + "\n", std::nullopt},
        {"puzzle file cut short", WritePuzzleFile(file).substr(0, 200), std::nullopt},
        {"puzzle file in mode 3", "3" + WritePuzzleFile(file).substr(1), std::nullopt},
        {"comments only", "# nothing\n\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadPuzzleFileOrText(c.text), c.read);
        // Read a byte at a time: the same answer.
        PuzzleFileOrTextReader reader;
        for (const char ch : c.text) {
            reader.Read(std::string_view(&ch, 1));
        }
        reader.Finish();
        EXPECT_TRUE(reader.Decided());
        EXPECT_EQ(reader.Puzzle(), c.read);
    }
    EXPECT_EQ(GivensOf(file), fileGivens);
    EXPECT_EQ(GivensOf(text), GridOf(kPuzzle));
}

// Read in pieces, a file is known for what it is as soon as the text read so
// far tells it: a puzzle file at the line end of its last number, puzzle text
// at the end of its first puzzle, whatever follows.
TEST(PuzzleText, AFileReadInPiecesIsKnownAtTheEndOfItsPuzzle) {
    PuzzleData file;
    file.inputMode = answerEntry;
    file.cellDigit[8][8] = 7;
    file.cellFilled[8][8] = 1;
    const std::string line(kPuzzle);
    const std::string rest = "\n" + std::string(100'000, '4') + "\n";
    const struct {
        const char* what;
        std::string first;  // read up to its last byte, the answer is known
        std::optional<PuzzleData> read;
    } cases[] = {
        // Up to the CR of its last line; the LF follows.
        {"puzzle file", WritePuzzleFile(file).substr(0, WritePuzzleFile(file).size() - 1), file},
        {"one line", "# list\n" + line + "\n", PuzzleDataFromGivens(GridOf(kPuzzle))},
        {"grid", std::string(kSdk), PuzzleDataFromGivens(GridOf(kPuzzle))},
        {"a refused first puzzle", line + "1\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.first + rest;
        PuzzleFileOrTextReader reader;
        std::size_t read = 0;
        while (read < text.size() && !reader.Read(std::string_view(text).substr(read, 1))) {
            ++read;
        }
        EXPECT_EQ(read + 1, c.first.size());
        EXPECT_EQ(reader.Puzzle(), c.read);
    }
}

}  // namespace
}  // namespace puzzle_files
