// The puzzle file text: exact bytes, round trip, and files that are refused.
#include "puzzle_files/PuzzleFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace puzzle_files {
namespace {

// Mode 2; column 0 holds the given 5 at the top and the answer 3 below it;
// (2, 1) holds the answer 7 and (8, 8) the given 9.
PuzzleData Sample() {
    // The written lines show every other cell as 0,0,0, so a default PuzzleData holds them all at
    // zero.
    PuzzleData puzzle;
    // answerEntry is written as mode 2, the file's first line.
    puzzle.inputMode = answerEntry;
    const struct {
        int r, c, digit, given;
    } cells[] = {{0, 0, 5, 1}, {1, 0, 3, 0}, {2, 1, 7, 0}, {8, 8, 9, 1}};
    for (const auto& cell : cells) {
        puzzle.cellDigit[cell.r][cell.c] = cell.digit;
        puzzle.cellFilled[cell.r][cell.c] = 1;
        puzzle.cellGiven[cell.r][cell.c] = cell.given;
    }
    return puzzle;
}

// Splits on CR LF only; a lone CR or LF stays inside a line, and bytes after the last CR LF fail
// the check instead of being returned.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

TEST(PuzzleFile, WritesEightyTwoLinesInColumnMajorOrder) {
    const std::string text = WritePuzzleFile(Sample());
    // The mode line takes 3 bytes and each of the first four cell lines of column 0 takes 7: 3 + 4
    // * 7 = 31.
    EXPECT_EQ(text.substr(0, 31), "2\r\n5,1,1\r\n3,1,0\r\n0,0,0\r\n0,0,0\r\n");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 82u);
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const std::string& line = lines[1 + 9 * c + r];
            if (r == 2 && c == 1) {
                EXPECT_EQ(line, "7,1,0");
            } else if (r == 8 && c == 8) {
                EXPECT_EQ(line, "9,1,1");
            } else if (c != 0 || r > 1) {
                EXPECT_EQ(line, "0,0,0") << r << "," << c;
            }
        }
    }
    // Each cell line is digit, comma, flag, comma, flag, CR LF, 7 bytes: 3 + 81 * 7 = 570.
    EXPECT_EQ(text.size(), 3u + 81u * 7u);
}

TEST(PuzzleFile, ReadsBackWhatWasWritten) {
    PuzzleData puzzle = Sample();
    for (const std::uint8_t mode : {noMode, problemEntry, answerEntry}) {
        puzzle.inputMode = mode;
        const auto read = ReadPuzzleFile(WritePuzzleFile(puzzle));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, puzzle);
    }
}

// The 244 numbers of Sample() joined by the given separators.
std::string Items(const std::string& separator, const std::string& lineEnd) {
    std::ostringstream out;
    const PuzzleData puzzle = Sample();
    // int{} makes the uint8_t fields print as numbers rather than characters.
    out << int{puzzle.inputMode} << lineEnd;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            out << int{puzzle.cellDigit[r][c]} << separator << int{puzzle.cellFilled[r][c]}
                << separator << int{puzzle.cellGiven[r][c]} << lineEnd;
        }
    }
    return out.str();
}

TEST(PuzzleFile, TakesCommasAndLineEndsAlike) {
    const std::string written = WritePuzzleFile(Sample());
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"LF line ends", Items(",", "\n")},
        {"CR line ends", Items(",", "\r")},
        {"all on one line", Items(",", ",")},
        {"one number a line", Items("\r\n", "\r\n")},
        {"blanks around numbers", Items(" ,\t", " \r\n ")},
        {"no final line end", written.substr(0, written.size() - 2)},
        {"more after the last number", written + "7,x,\r\n\r\nnot a puzzle"},
        {"leading zeros", "02" + written.substr(1)},
    };
    // Every layout must give the same PuzzleData: commas, CR, LF and blanks all part numbers, and
    // whatever follows the 244th number is not read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ReadPuzzleFile(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, Sample());
    }
}

// Replaces the index-th number (0 the mode, then three per cell) of the
// written sample with item.
std::string WithItem(int index, const std::string& item) {
    std::string text = WritePuzzleFile(Sample());
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = text.find_first_of(",\n", start) + 1;
    }
    const std::size_t end = text.find_first_of(",\r", start);
    return text.replace(start, end - start, item);
}

// Each case is one change to the written text; cutting its last 4 bytes, ",1\r\n", leaves 243
// numbers.
TEST(PuzzleFile, RefusesWhatIsNotAPuzzleFile) {
    const std::string written = WritePuzzleFile(Sample());
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"243 numbers", written.substr(0, written.size() - 4)},
        {"243 numbers and a line end", written.substr(0, written.size() - 4) + "\r\n"},
        {"mode 3", WithItem(0, "3")},
        {"digit 10", WithItem(1, "10")},
        {"digit 255", WithItem(4, "255")},
        {"filled flag 2", WithItem(2, "2")},
        {"given flag 2", WithItem(243, "2")},
        {"a letter", WithItem(100, "a")},
        {"a number with a letter", WithItem(243, "1x")},
        {"an empty item", WithItem(50, "")},
        {"a sign", WithItem(7, "+1")},
        {"a negative number", WithItem(7, "-1")},
        {"a decimal point", WithItem(1, "5.0")},
        {"a huge number", WithItem(1, "99999999999999999999999")},
        {"a blank line", "2\r\n\r\n" + written.substr(3)},
        {"a byte order mark", "\xEF\xBB\xBF" + written},
        {"a zero byte", WithItem(10, std::string("0\0", 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused text gives no value, never a partly read puzzle.
        EXPECT_FALSE(ReadPuzzleFile(c.text).has_value());
    }
}

}  // namespace
}  // namespace puzzle_files
