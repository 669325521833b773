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
// A candidate line: nine places for each cell.
constexpr int kCandidateLineCells = kGridSize * kCellCount;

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
// Characters a frame line of a pencil-mark grid may hold besides blanks.
bool IsFrameChar(char ch) {
    return IsSeparatorLineChar(ch) || ch == '.' || ch == ':' || ch == '\'' || ch == '*';
}

int CountOf(std::uint16_t set) {
    int count = 0;
    for (; set != 0; set &= static_cast<std::uint16_t>(set - 1)) {
        ++count;
    }
    return count;
}

// The digit of a set of one.
int OnlyDigitOf(std::uint16_t set) {
    int digit = 1;
    while ((set >> (digit - 1)) != 1) {
        ++digit;
    }
    return digit;
}

// What reading a line needs to know of it, gathered as its bytes arrive and
// kept in the same small amount of memory however long the line is: whether
// it is skipped (a comment, a blank line or a separator line), how many cells
// it holds, its first character that is no cell, the digits of its first 81
// cells, the candidates its first 729 cells write as a candidate line, and
// its words (the runs of cells between separators) as cells of a pencil-mark
// row. Separators between cells are passed over; a character that is no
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
        EndWord();
    }

    bool Skipped() const {
        const bool frame = frameOnly_ && dashRun_ >= 3 &&
                           (frameCorner_ || (count_ != kGridSize && count_ != kCellCount));
        return comment_ || separatorsOnly_ || frame;
    }
    std::int64_t Count() const { return count_; }
    // The first character that is no cell; empty when every cell is one.
    std::string_view Unreadable() const { return unreadable_; }
    // The digit of one of the first 81 cells, 0 for an empty cell.
    std::uint8_t Digit(int cell) const { return digits_[static_cast<std::size_t>(cell)]; }

    // ---- As a candidate line
    // The candidates of cell 0 to 80 that its nine places write.
    std::uint16_t PlacedCandidates(int cell) const {
        return placed_[static_cast<std::size_t>(cell)];
    }
    // The first of the 729 places that holds a digit other than its own
    // (0-based), or -1; and that digit.
    std::int64_t MisplacedAt() const { return misplacedAt_; }
    int MisplacedDigit() const { return misplacedDigit_; }

    // ---- As a row of a pencil-mark grid
    // Nine words, each a candidate list or a lone empty cell.
    bool NineCellWords() const {
        return unreadable_.empty() && words_ == kGridSize && wordsAreCells_;
    }
    // A row that only a pencil-mark grid writes: a cell lists two digits or more.
    bool ListsCandidates() const { return NineCellWords() && longList_; }
    // A word lists two digits or more, as only a pencil-mark row writes.
    bool HasLongList() const { return unreadable_.empty() && longList_; }
    // Nine words, one of them digits that are no list ("21", "557").
    bool MisorderedList() const {
        return unreadable_.empty() && words_ == kGridSize && misordered_;
    }
    std::int64_t Words() const { return words_; }
    // The candidates of one of the first nine words; none for an empty cell.
    std::uint16_t WordCandidates(int word) const {
        return wordCandidates_[static_cast<std::size_t>(word)];
    }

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
        TakeFrameCharacter(single ? first : '\0');
        if (single && IsCellSeparator(first)) {
            EndWord();
            return;
        }
        const bool digit = single && IsDigit(first);
        const bool emptyCell = single && IsEmptyCell(first);
        if (count_ < kCellCount) {
            digits_[static_cast<std::size_t>(count_)] =
                digit ? static_cast<std::uint8_t>(first - '0') : 0;
        }
        if (digit && count_ < kCandidateLineCells) {
            const int place = static_cast<int>(count_ % kGridSize);
            if (first - '0' == place + 1) {
                auto& cell = placed_[static_cast<std::size_t>(count_ / kGridSize)];
                cell = static_cast<std::uint16_t>(cell | 1u << place);
            } else if (misplacedAt_ < 0) {
                misplacedAt_ = count_;
                misplacedDigit_ = first - '0';
            }
        }
        if (unreadable_.empty() && !digit && !emptyCell) {
            unreadable_ = character;
        }
        TakeWordCharacter(digit ? first - '0' : 0, emptyCell);
        ++count_;
    }

    // Watches for a frame line: only frame characters, with a run of three
    // '-' or '=' somewhere.
    void TakeFrameCharacter(char ch) {
        if (IsBlank(ch)) {
            run_ = 0;
            return;
        }
        frameOnly_ = frameOnly_ && IsFrameChar(ch);
        frameCorner_ = frameCorner_ || ch == ':' || ch == '\'';
        run_ = ch == '-' || ch == '=' ? run_ + 1 : 0;
        dashRun_ = std::max(dashRun_, run_);
    }

    // A cell character of the current word: digit 1 to 9, or 0 for any
    // other cell (an empty cell when emptyCell).
    void TakeWordCharacter(int digit, bool emptyCell) {
        if (!inWord_) {
            inWord_ = true;
            word_ = {};
            word_.emptyCell = emptyCell;
        } else {
            word_.emptyCell = false;
        }
        word_.length = std::min(word_.length + 1, 2);
        if (digit == 0) {
            word_.digitsOnly = false;
            return;
        }
        word_.increasing = word_.increasing && digit > word_.last;
        word_.last = digit;
        word_.candidates = static_cast<std::uint16_t>(word_.candidates | 1u << (digit - 1));
    }

    void EndWord() {
        if (!inWord_) {
            return;
        }
        inWord_ = false;
        const bool list = word_.digitsOnly && word_.increasing;
        if (words_ < kGridSize) {
            wordCandidates_[static_cast<std::size_t>(words_)] = list ? word_.candidates : 0;
        }
        wordsAreCells_ = wordsAreCells_ && (list || word_.emptyCell);
        longList_ = longList_ || (list && word_.length > 1);
        misordered_ = misordered_ || (word_.digitsOnly && !word_.increasing);
        ++words_;
    }

    // The word being read.
    struct Word {
        int length = 0;  // 0, 1, or 2 for two cells or more
        bool digitsOnly = true;
        bool increasing = true;
        bool emptyCell = false;  // one empty cell alone
        int last = 0;            // its last digit
        std::uint16_t candidates = 0;
    };

    bool dropByteOrderMark_;
    bool sawNonBlank_ = false;
    bool comment_ = false;
    bool separatorsOnly_ = true;
    bool frameOnly_ = true;
    bool frameCorner_ = false;
    int run_ = 0;
    int dashRun_ = 0;
    std::int64_t count_ = 0;
    std::string unreadable_;
    std::array<std::uint8_t, kCellCount> digits_{};
    std::array<std::uint16_t, kCellCount> placed_{};
    std::int64_t misplacedAt_ = -1;
    int misplacedDigit_ = 0;
    bool inWord_ = false;
    Word word_;
    std::int64_t words_ = 0;
    bool wordsAreCells_ = true;
    bool longList_ = false;
    bool misordered_ = false;
    std::array<std::uint16_t, kGridSize> wordCandidates_{};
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
// puzzle is one row of 81 cells (or 729 for a candidate line), a grid nine
// rows of 9, which become a pencil-mark grid at the first row that lists
// candidates.
class PuzzleBuilder {
  public:
    PuzzleBuilder(int startLine, int rows) : rows_(rows) { puzzle_.line = startLine; }

    void AddLine(int line, const LineScan& scan) {
        const int row = rowsRead_++;
        if (!puzzle_.ok()) {
            return;
        }
        if (rows_ == 1) {
            rowLines_.fill(line);
        } else {
            rowLines_[static_cast<std::size_t>(row)] = line;
        }
        if (!scan.Unreadable().empty()) {
            Refuse(line, UnreadableText(scan.Unreadable()));
        } else if (rows_ == 1 && scan.Count() == kCandidateLineCells) {
            AddCandidateLine(line, scan);
        } else if (rows_ > 1 && (pencil_ || scan.ListsCandidates())) {
            AddPencilRow(line, scan, row);
        } else {
            AddCells(line, scan, row);
        }
    }

    bool Complete() const { return rowsRead_ == rows_; }

    TextPuzzle Finish() {
        if (puzzle_.ok() && !Complete()) {
            Fault(std::to_string(puzzle_.line) + " 行目から始まる盤面には " +
                  std::to_string(rows_) + " 行必要ですが " + std::to_string(rowsRead_) +
                  " 行しかありません。");
        }
        if (puzzle_.ok() && !clash_.empty()) {
            puzzle_.reason = clash_;
            puzzle_.givensClash = true;
        }
        if (puzzle_.ok() && pencil_) {
            RefuseCellWithoutCandidates();
        }
        if (puzzle_.ok() && pencil_) {
            puzzle_.candidates = candidates_;
        }
        if (!puzzle_.ok()) {
            puzzle_.givens = {};
            puzzle_.candidates.reset();
        }
        return puzzle_;
    }

  private:
    void Refuse(int line, const std::string& why) { Fault(AtLine(line) + why); }
    // Ends the puzzle for a fault; givens that clashed before it stay the
    // reason, found first.
    void Fault(std::string reason) { puzzle_.reason = clash_.empty() ? std::move(reason) : clash_; }

    // A row of one cell a character, or a one-line puzzle. A grid row of nine
    // words is noted for a pencil-mark row that may follow.
    void AddCells(int line, const LineScan& scan, int row) {
        const int cellsPerRow = kCellCount / rows_;
        if (scan.Count() != cellsPerRow) {
            if (rows_ > 1 && (scan.MisorderedList() || scan.HasLongList())) {
                RefusePencilRow(line, scan);
            } else {
                Refuse(line, (rows_ == 1 ? "1 行の問題にはマスが " : "盤面の行にはマスが ") +
                                 std::to_string(cellsPerRow) + " 個必要ですが " +
                                 std::to_string(scan.Count()) + " 個あります。");
            }
            return;
        }
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            const int index = row * cellsPerRow + cell;
            Place(line, index / kGridSize, index % kGridSize, scan.Digit(cell));
        }
        if (rows_ == 1) {
            return;
        }
        if (!scan.NineCellWords()) {
            mixedLine_ = mixedLine_ != 0 ? mixedLine_ : line;
            return;
        }
        for (int c = 0; c < kGridSize; ++c) {
            candidates_[row][c] = scan.WordCandidates(c);
            if (candidates_[row][c] == 0 && emptyLine_ == 0) {
                emptyLine_ = line;
                emptyCell_ = row * kGridSize + c;
            }
        }
    }

    // A row of a pencil-mark grid: nine candidate lists.
    void AddPencilRow(int line, const LineScan& scan, int row) {
        if (!pencil_) {
            pencil_ = true;
            if (mixedLine_ != 0) {
                Refuse(line, "候補を並べた行と、1 マス 1 文字の行が一つの盤面に混じっています。");
                return;
            }
            if (emptyLine_ != 0) {
                Refuse(emptyLine_, NoCandidateText(emptyCell_ / kGridSize, emptyCell_ % kGridSize));
                return;
            }
        }
        if (!scan.NineCellWords()) {
            RefusePencilRow(line, scan);
            return;
        }
        for (int c = 0; c < kGridSize; ++c) {
            if (!PlaceCandidates(line, row, c, scan.WordCandidates(c))) {
                return;
            }
        }
    }

    // Why a row meant for a pencil-mark grid is none.
    void RefusePencilRow(int line, const LineScan& scan) {
        if (scan.MisorderedList()) {
            Refuse(line, "候補のマスには 1 から 9 の数字を小さい順に一つずつ書きます。");
        } else if (scan.Words() != kGridSize) {
            Refuse(line, "候補の盤面の行にはマスが 9 個必要ですが " + std::to_string(scan.Words()) +
                             " 個あります。");
        } else {
            Refuse(line, "候補の盤面に、数字でも空きでもないマスがあります。");
        }
    }

    // A candidate line: nine places a cell.
    void AddCandidateLine(int line, const LineScan& scan) {
        if (scan.MisplacedAt() >= 0) {
            const std::int64_t at = scan.MisplacedAt();
            Refuse(line, "候補の並びの " + std::to_string(at + 1) + " 文字目に置けるのは " +
                             std::to_string(at % kGridSize + 1) + " か空きですが、" +
                             std::to_string(scan.MisplacedDigit()) + " があります。");
            return;
        }
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!PlaceCandidates(line, cell / kGridSize, cell % kGridSize,
                                 scan.PlacedCandidates(cell))) {
                return;
            }
        }
        pencil_ = true;
    }

    // The candidates of a cell; one alone is a given. False, refused, for none.
    bool PlaceCandidates(int line, int r, int c, std::uint16_t candidates) {
        if (candidates == 0) {
            Refuse(line, NoCandidateText(r, c));
            return false;
        }
        candidates_[r][c] = candidates;
        if (CountOf(candidates) == 1) {
            Place(line, r, c, static_cast<std::uint8_t>(OnlyDigitOf(candidates)));
        }
        return true;
    }

    // Every cell but a given keeps a candidate that no given of its row,
    // column or box holds: the givens are known only once the whole puzzle
    // is read, a cell of one candidate being one. The first cell that keeps
    // none is refused at the line of its row, as a cell written without any.
    void RefuseCellWithoutCandidates() {
        for (int r = 0; r < kGridSize; ++r) {
            for (int c = 0; c < kGridSize; ++c) {
                const int box = r / 3 * 3 + c / 3;
                // The digit sets of the units hold digit d at bit d.
                const unsigned held = (rowDigits_[r] | columnDigits_[c] | boxDigits_[box]) >> 1;
                if (puzzle_.givens[r][c] == 0 && (candidates_[r][c] & ~held) == 0) {
                    Refuse(rowLines_[static_cast<std::size_t>(r)], NoCandidateText(r, c));
                    return;
                }
            }
        }
    }

    static std::string NoCandidateText(int r, int c) {
        return std::to_string(r + 1) + " 行 " + std::to_string(c + 1) +
               " 列のマスに候補がありません。";
    }

    // Writes the digit into its cell. When its row, column or box already
    // holds it, the first such clash is kept as the reason and the puzzle is
    // read on, so that it is known whether anything else is wrong with it.
    void Place(int line, int r, int c, std::uint8_t digit) {
        if (digit == 0) {
            return;
        }
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        const int box = r / 3 * 3 + c / 3;
        const char* unit = (rowDigits_[r] & bit)      ? "行"
                           : (columnDigits_[c] & bit) ? "列"
                           : (boxDigits_[box] & bit)  ? "ブロック"
                                                      : nullptr;
        if (unit != nullptr) {
            if (clash_.empty()) {
                clash_ = AtLine(line) + "数字 " + std::to_string(digit) + " が同じ" + unit +
                         "に二つあります。";
            }
            return;
        }
        rowDigits_[r] |= bit;
        columnDigits_[c] |= bit;
        boxDigits_[box] |= bit;
        puzzle_.givens[r][c] = digit;
    }

    int rows_;
    int rowsRead_ = 0;
    // The line of each row read (of every row for a puzzle of one line).
    std::array<int, kGridSize> rowLines_{};
    TextPuzzle puzzle_;
    // The first clash of two givens, with its line; empty while none.
    std::string clash_;
    std::array<std::uint16_t, kGridSize> rowDigits_{};
    std::array<std::uint16_t, kGridSize> columnDigits_{};
    std::array<std::uint16_t, kGridSize> boxDigits_{};
    // The puzzle writes candidates; and those of its cells.
    bool pencil_ = false;
    CandidateGrid candidates_{};
    // Of the grid rows read before: the first one that no pencil-mark grid
    // could hold, and the first empty cell (which a pencil-mark grid cannot
    // hold either) with its line.
    int mixedLine_ = 0;
    int emptyLine_ = 0;
    int emptyCell_ = 0;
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
        const bool oneLine = !line.ListsCandidates() && line.Count() >= kOneLineCells;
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
        TextPuzzle none;
        none.reason = "問題が見つかりません。";
        return none;
    }
    TextPuzzle& first = puzzles.front();
    if (first.ok() && puzzles.size() > 1) {
        first.givens = {};
        first.candidates.reset();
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

namespace {

// A cell of the pencil-mark grid: its digit, else its candidates.
std::string PencilMarkCell(std::uint8_t digit, std::uint16_t candidates) {
    if (digit >= 1 && digit <= 9) {
        return std::string(1, static_cast<char>('0' + digit));
    }
    std::string cell;
    for (int d = 1; d <= kGridSize; ++d) {
        if ((candidates >> (d - 1) & 1) != 0) {
            cell += static_cast<char>('0' + d);
        }
    }
    return cell.empty() ? "." : cell;
}

}  // namespace

std::string WritePencilMarkGrid(const DigitGrid& digits, const CandidateGrid& candidates) {
    std::array<std::array<std::string, kGridSize>, kGridSize> cells;
    std::array<std::size_t, kGridSize> widths{};
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            cells[r][c] = PencilMarkCell(digits[r][c], candidates[r][c]);
            widths[c] = std::max(widths[c], cells[r][c].size());
        }
    }
    std::string frame = "+";
    for (int stack = 0; stack < 3; ++stack) {
        const int c = 3 * stack;
        frame += std::string(widths[c] + widths[c + 1] + widths[c + 2] + 4, '-') + "+";
    }
    frame += "\n";
    std::string text = frame;
    for (int r = 0; r < kGridSize; ++r) {
        text += "|";
        for (int c = 0; c < kGridSize; ++c) {
            text += " " + cells[r][c] + std::string(widths[c] - cells[r][c].size(), ' ');
            if (c % 3 == 2) {
                text += " |";
            }
        }
        text += "\n";
        if (r % 3 == 2) {
            text += frame;
        }
    }
    return text;
}

std::string WriteCandidateLine(const DigitGrid& digits, const CandidateGrid& candidates) {
    std::string line(kCandidateLineCells, '.');
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::uint8_t digit = digits[cell / kGridSize][cell % kGridSize];
        const unsigned set = digit >= 1 && digit <= 9
                                 ? 1u << (digit - 1)
                                 : candidates[cell / kGridSize][cell % kGridSize];
        for (int d = 1; d <= kGridSize; ++d) {
            if ((set >> (d - 1) & 1) != 0) {
                line[static_cast<std::size_t>(kGridSize * cell + d - 1)] =
                    static_cast<char>('0' + d);
            }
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
            candidates_ = first_.front().candidates;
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
