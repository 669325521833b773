/*
 * Turns the digit table into the sheet file's text and back. WriteSheetFile emits one quoted line
 * per row. ReadSheetFile pulls the first sheetRows fields through FieldReader and takes every
 * other character of each as a digit. ReadExactSheetFile accepts only text that writing the parsed
 * table reproduces byte for byte.
 */
#include "print_sheet/SheetFile.h"

#include <vector>

namespace pressik {

std::string WriteSheetFile(const SheetDigits& digits) {
    std::string text;
    // Each line is 42 characters: two quotes, 19 blank-digit pairs and CR LF.
    text.reserve(sheetRows * 42);
    for (const auto& row : digits) {
        text += '"';
        for (const std::uint8_t value : row) {
            text += ' ';
            text += std::to_string(value);
        }
        text += "\"\r\n";
    }
    return text;
}

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Reads fields one by one from the text, in the way comma-separated items are
// read back from a sequential file.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    std::optional<std::string> Next() {
        // At the end of the text there is no field, which is how ReadSheetFile detects fewer than
        // 29 rows.
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
        std::string field;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            // An unclosed quote takes the rest of the text as the field.
            const std::size_t close = text_.find('"', pos_ + 1);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            field.assign(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = close == std::string_view::npos ? text_.size() : close + 1;
            // Whatever follows the closing quote up to the separator is dropped.
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                ++pos_;
            }
        } else {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                ++pos_;
            }
            field.assign(text_.substr(start, pos_ - start));
        }
        SkipSeparator();
        return field;
    }

  private:
    void SkipSeparator() {
        if (pos_ >= text_.size()) {
            return;
        }
        // Only one separator is consumed: a comma, CR LF, a lone CR or a lone LF. An empty line
        // therefore yields an empty field.
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') {
                ++pos_;
            }
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<SheetDigits> ReadSheetFile(std::string_view text) {
    FieldReader reader(text);
    std::vector<std::string> rows;
    rows.reserve(sheetRows);
    for (int r = 0; r < sheetRows; ++r) {
        auto field = reader.Next();
        if (!field) {
            return std::nullopt;
        }
        rows.push_back(std::move(*field));
    }
    SheetDigits digits{};
    for (int r = 0; r < sheetRows; ++r) {
        for (int c = 0; c < sheetCols; ++c) {
            // Digits sit at odd indexes because each column is written as a blank then a digit:
            // column 0 at index 1, column 18 at index 37.
            const std::size_t at = static_cast<std::size_t>(2 * c + 1);
            const char ch = at < rows[r].size() ? rows[r][at] : ' ';
            digits[r][c] = (ch >= '0' && ch <= '9') ? static_cast<std::uint8_t>(ch - '0') : 0;
        }
    }
    return digits;
}

std::optional<SheetDigits> ReadExactSheetFile(std::string_view text) {
    std::optional<SheetDigits> digits = ReadSheetFile(text);
    // The round trip rejects text the lenient reader accepts but the writer would not produce,
    // such as LF-only line ends or anything after the 29th line.
    if (!digits || WriteSheetFile(*digits) != text) {
        return std::nullopt;
    }
    return digits;
}

}  // namespace pressik
