#include "puzzle_files/PuzzleText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "puzzle_files/Utf8.h"

namespace puzzle_files {

namespace {

constexpr int kGridSize = 9;
constexpr int kCellCount = kGridSize * kGridSize;
// Lines of at least this many cells are one-line puzzles, shorter ones grid rows.
constexpr int kOneLineCells = (kCellCount + kGridSize) / 2;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}
bool IsCellSeparator(char ch) {
    return IsBlank(ch) || ch == '|' || ch == '+';
}
bool IsSeparatorLineChar(char ch) {
    return IsCellSeparator(ch) || ch == '-' || ch == '=';
}
bool IsEmptyCell(char ch) {
    return ch == '.' || ch == '0' || ch == '*' || ch == '_' || ch == '-';
}
bool IsDigit(char ch) {
    return ch >= '1' && ch <= '9';
}

// Comments, blank lines and separator lines hold no cells.
bool IsSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] == '#') {
        return true;
    }
    for (const char ch : line) {
        if (!IsSeparatorLineChar(ch)) {
            return false;
        }
    }
    return true;
}

// One cell of a line: a digit (0 for an empty cell) or the bytes of a
// character that is no cell.
struct Cell {
    std::uint8_t digit = 0;
    std::string_view unreadable;
};

// Walks the cells of a line, passing over separators. An unreadable
// character is a cell of its own, so that a line keeps its shape: a whole
// UTF-8 sequence when it is well formed, else a single byte.
class CellWalker {
  public:
    explicit CellWalker(std::string_view line) : line_(line) {}

    bool Next(Cell& cell) {
        while (pos_ < line_.size() && IsCellSeparator(line_[pos_])) {
            ++pos_;
        }
        if (pos_ == line_.size()) {
            return false;
        }
        const char ch = line_[pos_];
        cell = {};
        if (IsDigit(ch)) {
            cell.digit = static_cast<std::uint8_t>(ch - '0');
            ++pos_;
        } else if (IsEmptyCell(ch)) {
            ++pos_;
        } else {
            const std::size_t length =
                std::max<std::size_t>(Utf8SequenceLength(line_.substr(pos_)), 1);
            cell.unreadable = line_.substr(pos_, length);
            pos_ += length;
        }
        return true;
    }

  private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

// How many cells a line holds and its first unreadable character.
struct LineSurvey {
    int count = 0;
    std::string_view unreadable;
};

LineSurvey SurveyLine(std::string_view line) {
    LineSurvey survey;
    CellWalker walker(line);
    for (Cell cell; walker.Next(cell);) {
        if (survey.unreadable.empty()) {
            survey.unreadable = cell.unreadable;
        }
        ++survey.count;
    }
    return survey;
}

std::string AtLine(int line) {
    return std::to_string(line) + " 行目: ";
}

// Names an unreadable character: as it is when it can be shown, else by its
// byte value.
std::string UnreadableText(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    const bool control = character.size() == 1 && (first < 0x20 || first >= 0x7F);
    if (!control) {
        return "数字として読めない文字「" + std::string(character) + "」があります。";
    }
    constexpr char hex[] = "0123456789ABCDEF";
    return std::string("数字として読めないバイト 0x") + hex[first >> 4] + hex[first & 0xF] +
           " があります。";
}

// Collects one puzzle line by line and keeps the first fault: a one-line
// puzzle is one row of 81 cells, a grid nine rows of 9.
class PuzzleBuilder {
  public:
    PuzzleBuilder(int startLine, int rows) : rows_(rows) { puzzle_.line = startLine; }

    void AddLine(int line, std::string_view text, const LineSurvey& survey) {
        const int cellsPerRow = kCellCount / rows_;
        const int row = rowsRead_++;
        if (!puzzle_.ok()) {
            return;
        }
        if (!survey.unreadable.empty()) {
            puzzle_.reason = AtLine(line) + UnreadableText(survey.unreadable);
            return;
        }
        if (survey.count != cellsPerRow) {
            puzzle_.reason = AtLine(line) +
                             (rows_ == 1 ? "1 行の問題にはマスが " : "盤面の行にはマスが ") +
                             std::to_string(cellsPerRow) + " 個必要ですが " +
                             std::to_string(survey.count) + " 個あります。";
            return;
        }
        CellWalker walker(text);
        Cell cell;
        for (int index = row * cellsPerRow; walker.Next(cell); ++index) {
            if (const char* unit = Place(index / kGridSize, index % kGridSize, cell.digit)) {
                puzzle_.reason = AtLine(line) + "数字 " + std::to_string(cell.digit) + " が同じ" +
                                 unit + "に二つあります。";
                return;
            }
        }
    }

    bool Complete() const { return rowsRead_ == rows_; }

    TextPuzzle Finish() {
        if (puzzle_.ok() && !Complete()) {
            puzzle_.reason = std::to_string(puzzle_.line) + " 行目から始まる盤面には " +
                             std::to_string(rows_) + " 行必要ですが " + std::to_string(rowsRead_) +
                             " 行しかありません。";
        }
        if (!puzzle_.ok()) {
            puzzle_.givens = {};
        }
        return puzzle_;
    }

  private:
    // Writes the digit into its cell; the unit that already holds it, if any.
    const char* Place(int r, int c, std::uint8_t digit) {
        if (digit == 0) {
            return nullptr;
        }
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        const int box = r / 3 * 3 + c / 3;
        if (rowDigits_[r] & bit) {
            return "行";
        }
        if (columnDigits_[c] & bit) {
            return "列";
        }
        if (boxDigits_[box] & bit) {
            return "ブロック";
        }
        rowDigits_[r] |= bit;
        columnDigits_[c] |= bit;
        boxDigits_[box] |= bit;
        puzzle_.givens[r][c] = digit;
        return nullptr;
    }

    int rows_;
    int rowsRead_ = 0;
    TextPuzzle puzzle_;
    std::array<std::uint16_t, kGridSize> rowDigits_{};
    std::array<std::uint16_t, kGridSize> columnDigits_{};
    std::array<std::uint16_t, kGridSize> boxDigits_{};
};

}  // namespace

struct PuzzleListReader::State {
    // The start of a line whose end has not arrived yet.
    std::string partial;
    // The last piece ended in CR: a LF at the start of the next one belongs to it.
    bool afterCarriageReturn = false;
    int number = 0;
    std::optional<PuzzleBuilder> grid;

    // One physical line without its line end.
    void TakeLine(std::string_view line, std::vector<TextPuzzle>& out) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (++number == 1 && line.starts_with(byteOrderMark)) {
            line.remove_prefix(byteOrderMark.size());
        }
        if (IsSkipped(line)) {
            return;
        }
        const LineSurvey survey = SurveyLine(line);
        const bool oneLine = survey.count >= kOneLineCells;
        if (grid && oneLine) {
            out.push_back(grid->Finish());
            grid.reset();
        }
        if (oneLine) {
            PuzzleBuilder single(number, 1);
            single.AddLine(number, line, survey);
            out.push_back(single.Finish());
            return;
        }
        if (!grid) {
            grid.emplace(number, kGridSize);
        }
        grid->AddLine(number, line, survey);
        if (grid->Complete()) {
            out.push_back(grid->Finish());
            grid.reset();
        }
    }
};

PuzzleListReader::PuzzleListReader() : state_(std::make_unique<State>()) {}
PuzzleListReader::~PuzzleListReader() = default;
PuzzleListReader::PuzzleListReader(PuzzleListReader&&) noexcept = default;
PuzzleListReader& PuzzleListReader::operator=(PuzzleListReader&&) noexcept = default;

void PuzzleListReader::Read(std::string_view piece, std::vector<TextPuzzle>& out) {
    State& state = *state_;
    if (state.afterCarriageReturn && !piece.empty()) {
        state.afterCarriageReturn = false;
        if (piece.front() == '\n') {
            piece.remove_prefix(1);
        }
    }
    while (!piece.empty()) {
        const std::size_t end = piece.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            state.partial.append(piece);
            return;
        }
        if (state.partial.empty()) {
            state.TakeLine(piece.substr(0, end), out);
        } else {
            state.partial.append(piece.substr(0, end));
            state.TakeLine(state.partial, out);
            state.partial.clear();
        }
        std::size_t next = end + 1;
        if (piece[end] == '\r') {
            if (next == piece.size()) {
                state.afterCarriageReturn = true;
            } else if (piece[next] == '\n') {
                ++next;
            }
        }
        piece.remove_prefix(next);
    }
}

void PuzzleListReader::Finish(std::vector<TextPuzzle>& out) {
    State& state = *state_;
    if (!state.partial.empty()) {
        state.TakeLine(state.partial, out);
        state.partial.clear();
    }
    if (state.grid) {
        out.push_back(state.grid->Finish());
        state.grid.reset();
    }
}

namespace {

// The puzzles of the text in order, up to the first `most` of them: the text
// is read in pieces and reading stops once that many are complete.
std::vector<TextPuzzle> ReadPuzzles(std::string_view text, std::size_t most) {
    constexpr std::size_t pieceSize = 4096;
    std::vector<TextPuzzle> puzzles;
    PuzzleListReader reader;
    for (std::size_t at = 0; at < text.size() && puzzles.size() < most; at += pieceSize) {
        reader.Read(text.substr(at, pieceSize), puzzles);
    }
    if (puzzles.size() < most) {
        reader.Finish(puzzles);
    }
    if (puzzles.size() > most) {
        puzzles.resize(most);
    }
    return puzzles;
}

}  // namespace

std::vector<TextPuzzle> ReadPuzzleList(std::string_view text) {
    std::vector<TextPuzzle> puzzles;
    PuzzleListReader reader;
    reader.Read(text, puzzles);
    reader.Finish(puzzles);
    return puzzles;
}

TextPuzzle ReadPuzzleText(std::string_view text) {
    // The second puzzle, if there is one, only tells where the extra lines start.
    std::vector<TextPuzzle> puzzles = ReadPuzzles(text, 2);
    if (puzzles.empty()) {
        return {.reason = "問題が見つかりません。"};
    }
    TextPuzzle& first = puzzles.front();
    if (first.ok() && puzzles.size() > 1) {
        first.givens = {};
        first.reason = AtLine(puzzles[1].line) + "問題の後に余分な行があります。";
    }
    return first;
}

std::string WritePuzzleLine(const DigitGrid& givens) {
    std::string line;
    line.reserve(kCellCount);
    for (const auto& row : givens) {
        for (const std::uint8_t digit : row) {
            line += digit >= 1 && digit <= 9 ? static_cast<char>('0' + digit) : '.';
        }
    }
    return line;
}

PuzzleData PuzzleDataFromGivens(const DigitGrid& givens) {
    PuzzleData puzzle;
    puzzle.inputMode = answerEntry;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            const std::uint8_t digit = givens[r][c];
            if (digit >= 1 && digit <= 9) {
                puzzle.cellDigit[r][c] = digit;
                puzzle.cellFilled[r][c] = 1;
                puzzle.cellGiven[r][c] = 1;
            }
        }
    }
    return puzzle;
}

std::optional<PuzzleData> ReadPuzzleFileOrText(std::string_view text) {
    if (std::optional<PuzzleData> file = ReadPuzzleFile(text)) {
        return file;
    }
    const std::vector<TextPuzzle> first = ReadPuzzles(text, 1);
    if (first.empty() || !first.front().ok()) {
        return std::nullopt;
    }
    return PuzzleDataFromGivens(first.front().givens);
}

DigitGrid GivensOf(const PuzzleData& puzzle) {
    DigitGrid givens{};
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            givens[r][c] = puzzle.cellGiven[r][c] != 0 ? puzzle.cellDigit[r][c] : 0;
        }
    }
    return givens;
}

}  // namespace puzzle_files
