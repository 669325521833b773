#include "puzzle_files/PuzzleFile.h"

namespace puzzle_files {

std::string WritePuzzleFile(const PuzzleData& puzzle) {
    std::string text = std::to_string(puzzle.inputMode) + "\r\n";
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            text += std::to_string(puzzle.cellDigit[r][c]) + ',' +
                    std::to_string(puzzle.cellFilled[r][c]) + ',' +
                    std::to_string(puzzle.cellGiven[r][c]) + "\r\n";
        }
    }
    return text;
}

namespace {

// Reads the items of the text one by one.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    // The next item as a number no larger than limit; nothing when the text
    // has no further item, the item is not a decimal number or is too large.
    std::optional<std::uint8_t> Next(int limit) {
        if (finished_) {
            return std::nullopt;
        }
        SkipBlanks();
        int value = 0;
        std::size_t digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            if (value > limit) {
                return std::nullopt;
            }
            ++pos_;
            ++digits;
        }
        SkipBlanks();
        if (digits == 0 || !SkipSeparator()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(value);
    }

  private:
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    // A comma, a line end or the end of the text ends an item.
    bool SkipSeparator() {
        if (pos_ == text_.size()) {
            finished_ = true;
            return true;
        }
        switch (text_[pos_]) {
            case ',':
            case '\n':
                ++pos_;
                return true;
            case '\r':
                ++pos_;
                if (pos_ < text_.size() && text_[pos_] == '\n') {
                    ++pos_;
                }
                return true;
            default:
                return false;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool finished_ = false;
};

}  // namespace

std::optional<PuzzleData> ReadPuzzleFile(std::string_view text) {
    ItemReader items(text);
    PuzzleData puzzle;
    const auto mode = items.Next(2);
    if (!mode) {
        return std::nullopt;
    }
    puzzle.inputMode = *mode;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const auto digit = items.Next(9);
            const auto filled = items.Next(1);
            const auto given = items.Next(1);
            if (!digit || !filled || !given) {
                return std::nullopt;
            }
            puzzle.cellDigit[r][c] = *digit;
            puzzle.cellFilled[r][c] = *filled;
            puzzle.cellGiven[r][c] = *given;
        }
    }
    return puzzle;
}

}  // namespace puzzle_files
