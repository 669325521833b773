// The sheet file: 29 lines, one per row of sheetDigits, each a quoted string
// of 19 blank-and-digit pairs. Pure text in, table out and back; no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pressik {

constexpr int sheetRows = 29;
constexpr int sheetCols = 19;

// sheetDigits: one byte per cell place, indexed [row][col]; 0 = empty.
using SheetDigits = std::array<std::array<std::uint8_t, sheetCols>, sheetRows>;

// The file text: 29 lines of a quote, " d" for each column, a quote, CR LF.
std::string WriteSheetFile(const SheetDigits& digits);

// Reads the first 29 fields of text. A field ends at a comma or a line end; a
// quoted field is everything between its quotes, an unquoted one has its
// leading blanks dropped. Column c of row r is the character at index 2c+1
// of field r; anything but a decimal digit there, or a field too short, reads
// as 0. Nothing when the text holds fewer than 29 fields.
std::optional<SheetDigits> ReadSheetFile(std::string_view text);

// The sheet when text is exactly what WriteSheetFile writes for it, as the
// program's own recovery file must be; nothing for any other text.
std::optional<SheetDigits> ReadExactSheetFile(std::string_view text);

}  // namespace pressik
