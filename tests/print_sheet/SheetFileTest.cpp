/*
 * Checks the text form of the 29 by 19 sheet of digits: the writer's fixed layout, a round trip
 * that keeps gap places, the lenient reader that takes comma-separated quoted fields and uses the
 * first 29, and the exact reader that takes only what the writer produces. File builds test texts
 * from blank rows with chosen lines replaced, so each case changes only what it tests.
 */
#include "print_sheet/SheetFile.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace pressik {
namespace {

// A quote, 19 pairs of blank and digit, and a quote make 40 bytes; with CR LF that is the 42 bytes
// of every written line.
const std::string emptyLine = "\" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\"";

// count lines, each emptyLine unless replaced, joined with eol.
std::string File(int count, const std::vector<std::pair<int, std::string>>& replaced = {},
                 const std::string& eol = "\r\n") {
    // Each index in replaced must lie below count, as lines is indexed without a check; a later
    // pair for the same index wins.
    std::vector<std::string> lines(count, emptyLine);
    for (const auto& [index, text] : replaced) {
        lines[index] = text;
    }
    std::string text;
    for (const auto& line : lines) {
        text += line + eol;
    }
    return text;
}

TEST(SheetFile, EmptySheetIs29IdenticalLinesOf42Bytes) {
    const std::string text = WriteSheetFile(SheetDigits{});
    // 29 lines of 42 bytes give 1218 bytes.
    EXPECT_EQ(text.size(), 29u * 42u);
    EXPECT_EQ(text, File(29));
}

TEST(SheetFile, WrittenFileReadsBackTheSameTableGapPlacesIncluded) {
    SheetDigits digits{};
    digits[0][0] = 1;
    digits[28][18] = 9;
    // Rows 9 and 19 and column 9 lie between grids, yet the writer and reader still carry their
    // digits.
    digits[9][4] = 7;    // gap row
    digits[13][9] = 3;   // gap column
    digits[19][12] = 5;  // gap row
    const std::string text = WriteSheetFile(digits);
    // Row 9 starts at byte 9 * 42 = 378, and its fifth digit place, column 4, holds the 7.
    EXPECT_EQ(text.substr(9 * 42, 42), "\" 0 0 0 0 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0\"\r\n");
    const auto read = ReadSheetFile(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, digits);
}

struct ReadCase {
    const char* name;
    std::string text;
    // (row, col, value) of every non-zero entry expected.
    std::vector<std::tuple<int, int, int>> expected;
};

// The expected tables put column k's digit at character 2k + 1 of a field's text, so a character
// at 0 is skipped, and a non-digit at a digit place reads as 0.
TEST(SheetFile, ReaderFollowsTheFieldRules) {
    const ReadCase cases[] = {
        {"more than 29 lines: the 30th is not used",
         File(30, {{0, "\" 4\""}, {29, "\" 9 9 9\""}}),
         {{0, 0, 4}}},
        {"a short quoted line reads its missing places as 0",
         File(29, {{2, "\" 5 3\""}}),
         {{2, 0, 5}, {2, 1, 3}}},
        {"letters and blanks at digit places read as 0",
         File(29, {{1, "\" a 6 x 8  \""}}),
         {{1, 1, 6}, {1, 3, 8}}},
        {"a comma outside quotes splits a line and shifts the rows below",
         File(29, {{0, "\" 1\",\" 2\""}, {1, "\" 3\""}}),
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}}},
        {"a comma inside quotes belongs to the field",
         File(29, {{0, "\" 1,2 3\""}}),
         {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}},
        {"an unquoted field loses its leading blanks",
         File(29, {{0, "   x5 6 7"}}),
         {{0, 0, 5}, {0, 1, 6}, {0, 2, 7}}},
        {"text after the closing quote is dropped",
         File(29, {{0, "\" 1\" 2 3"}, {1, "\" 4\""}}),
         {{0, 0, 1}, {1, 0, 4}}},
        {"line feeds alone end lines too",
         File(29, {{28, "\" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2\""}}, "\n"),
         {{28, 18, 2}}},
        {"no line end after the last line", File(28) + "\" 8\"", {{28, 0, 8}}},
        {"a digit in a gap place is kept",
         File(29, {{19, "\" 0 0 0 0 0 0 0 0 0 6\""}}),
         {{19, 9, 6}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadSheetFile(c.text);
        ASSERT_TRUE(read.has_value());
        SheetDigits expected{};
        for (const auto& [r, col, v] : c.expected) {
            expected[r][col] = static_cast<std::uint8_t>(v);
        }
        EXPECT_EQ(*read, expected);
    }
}

// A table comes only from 29 or more fields: File(28) gives 28 and the empty text none, so each
// reads as nothing rather than a partly zero sheet.
TEST(SheetFile, FewerThan29FieldsReadsNothing) {
    EXPECT_FALSE(ReadSheetFile(File(28)).has_value());
    EXPECT_FALSE(ReadSheetFile("").has_value());
    // A quote left open runs on to the next quote: two lines make one field.
    EXPECT_FALSE(ReadSheetFile("\" 1 2\r\n" + File(28)).has_value());
    // 28 lines and a comma make 29 fields: the last one is empty.
    EXPECT_TRUE(ReadSheetFile(File(27) + emptyLine + ",\r\n").has_value());
}

// The recovery file holds exactly what the writer writes: anything else is
// damaged there, though the reader of sheet files takes most of it.
TEST(SheetFile, ExactReadingTakesOnlyTheWritersText) {
    SheetDigits digits{};
    digits[0][0] = 1;
    digits[19][9] = 6;
    // A digit in the gap place (19, 9) must come back through the exact reader too.
    const std::string text = WriteSheetFile(digits);
    EXPECT_EQ(ReadExactSheetFile(text), digits);
    EXPECT_EQ(ReadExactSheetFile(File(29)), SheetDigits{});
    const struct {
        const char* name;
        std::string text;
    } damaged[] = {
        {"empty", ""},
        {"cut short", text.substr(0, text.size() - 5)},
        {"more after the end", text + "\" 0\"\r\n"},
        {"line feeds alone", File(29, {}, "\n")},
        {"a short line", File(29, {{4, "\" 0\""}})},
        {"a letter for a digit", File(29, {{4, "\" 0 x 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\""}})},
    };
    // Each damaged text differs from the writer's layout in length, line end or one field, and
    // must give nullopt.
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadExactSheetFile(c.text), std::nullopt);
    }
}

}  // namespace
}  // namespace pressik
