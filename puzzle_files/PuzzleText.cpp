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

// What reading a line needs to know of it, gathered as its bytes arrive and
// kept in the same small amount of memory however long the line is: whether
// it is skipped (a comment, a blank line or a separator line), how many cells
// it holds, its first character that is no cell and the digits of its first
// 81 cells. Separators between cells are passed over; a character that is no
// cell is a cell of its own, so that a line keeps its shape: a whole UTF-8
// sequence when it is well formed, else a single byte.
class LineScan {
  public:
    // The first line of a text may start with a UTF-8 byte order mark, which
    // is dropped.
    explicit LineScan(bool firstLine) : dropByteOrderMark_(firstLine) {}

    // The next bytes of the line. A UTF-8 sequence cut at their end is held
    // back until the bytes after it tell what it is.
    void Add(std::string_view bytes) {
        if (bytes.empty() || comment_) {
            return;
        }
        if (!held_.empty()) {
            // At most a whole sequence: the held bytes and what follows them.
            const std::size_t heldSize = held_.size();
            const std::size_t borrowed = std::min(bytes.size(), 4 - heldSize);
            std::string joined = held_ + std::string(bytes.substr(0, borrowed));
            held_.clear();
            const std::size_t taken = Take(joined, false);
            if (taken < heldSize) {
                held_ = joined.substr(taken);
                return;
            }
            bytes.remove_prefix(taken - heldSize);
        }
        held_ = bytes.substr(Take(bytes, false));
    }

    // The line ended: bytes still held are a cut sequence, taken byte by byte.
    void End() {
        const std::string held = std::move(held_);
        held_.clear();
        Take(held, true);
    }

    bool Skipped() const { return comment_ || separatorsOnly_; }
    std::int64_t Count() const { return count_; }
    // The first character that is no cell; empty when every cell is one.
    std::string_view Unreadable() const { return unreadable_; }
    // The digit of one of the first 81 cells, 0 for an empty cell.
    std::uint8_t Digit(int cell) const { return digits_[static_cast<std::size_t>(cell)]; }

  private:
    // Takes the characters of text from its start and returns the bytes
    // taken: all of them, but for a sequence cut at the end unless final.
    std::size_t Take(std::string_view text, bool final) {
        std::size_t pos = 0;
        while (pos < text.size() && !comment_) {
            const std::string_view rest = text.substr(pos);
            std::size_t length = 1;
            if (static_cast<unsigned char>(rest[0]) >= 0x80) {
                if (!final && Utf8SequenceCutShort(rest)) {
                    return pos;
                }
                length = std::max<std::size_t>(Utf8SequenceLength(rest), 1);
            }
            TakeCharacter(rest.substr(0, length));
            pos += length;
        }
        return text.size();
    }

    void TakeCharacter(std::string_view character) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (dropByteOrderMark_) {
            dropByteOrderMark_ = false;
            if (character == byteOrderMark) {
                return;
            }
        }
        const char first = character[0];
        const bool single = character.size() == 1;
        if (!sawNonBlank_ && !IsBlank(first)) {
            sawNonBlank_ = true;
            if (first == '#') {
                comment_ = true;
                return;
            }
        }
        if (!single || !IsSeparatorLineChar(first)) {
            separatorsOnly_ = false;
        }
        if (single && IsCellSeparator(first)) {
            return;
        }
        const bool digit = single && IsDigit(first);
        if (count_ < kCellCount) {
            digits_[static_cast<std::size_t>(count_)] =
                digit ? static_cast<std::uint8_t>(first - '0') : 0;
        }
        if (unreadable_.empty() && !digit && !(single && IsEmptyCell(first))) {
            unreadable_ = character;
        }
        ++count_;
    }

    bool dropByteOrderMark_;
    bool sawNonBlank_ = false;
    bool comment_ = false;
    bool separatorsOnly_ = true;
    std::int64_t count_ = 0;
    std::string unreadable_;
    std::array<std::uint8_t, kCellCount> digits_{};
    std::string held_;
};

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

    void AddLine(int line, const LineScan& scan) {
        const int cellsPerRow = kCellCount / rows_;
        const int row = rowsRead_++;
        if (!puzzle_.ok()) {
            return;
        }
        if (!scan.Unreadable().empty()) {
            puzzle_.reason = AtLine(line) + UnreadableText(scan.Unreadable());
            return;
        }
        if (scan.Count() != cellsPerRow) {
            puzzle_.reason = AtLine(line) +
                             (rows_ == 1 ? "1 行の問題にはマスが " : "盤面の行にはマスが ") +
                             std::to_string(cellsPerRow) + " 個必要ですが " +
                             std::to_string(scan.Count()) + " 個あります。";
            return;
        }
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            const int index = row * cellsPerRow + cell;
            const std::uint8_t digit = scan.Digit(cell);
            if (const char* unit = Place(index / kGridSize, index % kGridSize, digit)) {
                puzzle_.reason = AtLine(line) + "数字 " + std::to_string(digit) + " が同じ" + unit +
                                 "に二つあります。";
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
    // The line whose end has not arrived yet.
    LineScan line{true};
    // The last piece ended in CR: a LF at the start of the next one belongs to it.
    bool afterCarriageReturn = false;
    // Bytes of the line have arrived.
    bool lineStarted = false;
    int number = 0;
    std::optional<PuzzleBuilder> grid;

    void AddToLine(std::string_view bytes) {
        line.Add(bytes);
        lineStarted = lineStarted || !bytes.empty();
    }

    // The line ended.
    void EndLine(std::vector<TextPuzzle>& out) {
        line.End();
        ++number;
        TakeLine(out);
        line = LineScan(false);
        lineStarted = false;
    }

    void TakeLine(std::vector<TextPuzzle>& out) {
        if (line.Skipped()) {
            return;
        }
        const bool oneLine = line.Count() >= kOneLineCells;
        if (grid && oneLine) {
            out.push_back(grid->Finish());
            grid.reset();
        }
        if (oneLine) {
            PuzzleBuilder single(number, 1);
            single.AddLine(number, line);
            out.push_back(single.Finish());
            return;
        }
        if (!grid) {
            grid.emplace(number, kGridSize);
        }
        grid->AddLine(number, line);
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
            state.AddToLine(piece);
            return;
        }
        state.AddToLine(piece.substr(0, end));
        state.EndLine(out);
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
    if (state.lineStarted) {
        state.EndLine(out);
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
    constexpr std::size_t pieceSize = 4096;
    PuzzleFileOrTextReader reader;
    for (std::size_t at = 0; at < text.size() && !reader.Decided(); at += pieceSize) {
        reader.Read(text.substr(at, pieceSize));
    }
    reader.Finish();
    return reader.Puzzle();
}

bool PuzzleFileOrTextReader::Read(std::string_view piece) {
    if (decided_) {
        return true;
    }
    file_.Read(piece);
    if (first_.empty()) {
        text_.Read(piece, first_);
    }
    Decide();
    return decided_;
}

void PuzzleFileOrTextReader::Finish() {
    if (decided_) {
        return;
    }
    file_.Finish();
    if (first_.empty()) {
        text_.Finish(first_);
    }
    Decide();
    decided_ = true;
}

// A puzzle file comes first; the text's first puzzle counts only once the
// text is known to be no puzzle file.
void PuzzleFileOrTextReader::Decide() {
    if (!file_.Decided()) {
        return;
    }
    if (file_.Puzzle()) {
        puzzle_ = file_.Puzzle();
        decided_ = true;
    } else if (!first_.empty()) {
        if (first_.front().ok()) {
            puzzle_ = PuzzleDataFromGivens(first_.front().givens);
        }
        decided_ = true;
    }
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
