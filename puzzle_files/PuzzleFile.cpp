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

// The items are read byte by byte: an item is a decimal number with blanks
// around it, ended by a comma, a line end (CR LF, LF or CR) or the end of the
// text.
struct PuzzleFileReader::State {
    enum class Phase {
        beforeNumber,  // blanks before the item
        inNumber,
        afterNumber,  // blanks after the number
        afterReturn,  // the item ended in CR: a LF right after it is part of its line end
    };
    Phase phase = Phase::beforeNumber;
    int value = 0;
    int items = 0;  // items read
    PuzzleData puzzle;

    // The largest number item index may hold: the mode first, then digit,
    // filled and given flags of each cell.
    static int LimitOf(int item) {
        if (item == 0) {
            return 2;
        }
        return (item - 1) % 3 == 0 ? 9 : 1;
    }

    // Stores the item just read; the cells come column by column.
    void EndItem() {
        const auto number = static_cast<std::uint8_t>(value);
        if (items == 0) {
            puzzle.inputMode = number;
        } else {
            const int cell = (items - 1) / 3;
            const int r = cell % 9;
            const int c = cell / 9;
            DigitGrid* const fields[] = {&puzzle.cellDigit, &puzzle.cellFilled, &puzzle.cellGiven};
            (*fields[(items - 1) % 3])[r][c] = number;
        }
        ++items;
        value = 0;
    }

    // Takes one byte; false when the text is no puzzle file.
    bool Take(char ch) {
        const bool blank = ch == ' ' || ch == '\t';
        const bool digit = ch >= '0' && ch <= '9';
        const bool separator = ch == ',' || ch == '\n' || ch == '\r';
        switch (phase) {
            case Phase::afterReturn:
                phase = Phase::beforeNumber;
                if (ch == '\n') {
                    return true;
                }
                return Take(ch);
            case Phase::beforeNumber:
                if (blank) {
                    return true;
                }
                if (!digit) {
                    return false;
                }
                phase = Phase::inNumber;
                return AddDigit(ch);
            case Phase::inNumber:
                if (digit) {
                    return AddDigit(ch);
                }
                [[fallthrough]];
            case Phase::afterNumber:
                if (blank) {
                    phase = Phase::afterNumber;
                    return true;
                }
                if (!separator) {
                    return false;
                }
                EndItem();
                phase = ch == '\r' ? Phase::afterReturn : Phase::beforeNumber;
                return true;
        }
        return false;
    }

    bool AddDigit(char ch) {
        value = value * 10 + (ch - '0');
        return value <= LimitOf(items);
    }
};

PuzzleFileReader::PuzzleFileReader() : state_(std::make_unique<State>()) {}
PuzzleFileReader::~PuzzleFileReader() = default;

void PuzzleFileReader::Read(std::string_view piece) {
    for (const char ch : piece) {
        if (decided_) {
            return;
        }
        if (!state_->Take(ch)) {
            decided_ = true;
        } else if (state_->items == itemCount) {
            decided_ = true;
            puzzle_ = state_->puzzle;
        }
    }
}

void PuzzleFileReader::Finish() {
    if (decided_) {
        return;
    }
    decided_ = true;
    // The end of the text ends a number in its last item.
    const State::Phase phase = state_->phase;
    if (state_->items == itemCount - 1 &&
        (phase == State::Phase::inNumber || phase == State::Phase::afterNumber)) {
        state_->EndItem();
        puzzle_ = state_->puzzle;
    }
}

std::optional<PuzzleData> ReadPuzzleFile(std::string_view text) {
    PuzzleFileReader reader;
    reader.Read(text);
    reader.Finish();
    return reader.Puzzle();
}

}  // namespace puzzle_files
