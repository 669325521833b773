/*
 * Builds test Boards from digit strings, per-cell token lists and compact entries, and reads them
 * back as strings. Each entry is split into a place and digits and applied by ApplyEntry, which
 * writes only the excluded cube. BoardFromCandidates and SetCandidates call RebuildMasks after
 * their first part, so the masks match the cube until later entries change the cube alone. Changes
 * compares two boards cell by cell through a predicate, so the cube and the mask comparisons share
 * one loop.
 */
#include "tests/support/BoardFixture.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace marvik::testing {

// White space is skipped before counting, so only the other characters count toward the 81; '.'
// and '0' take up a cell and leave it empty.
Board BoardFromDigits(std::string_view digits, bool given) {
    Board board;
    int cell = 0;
    for (const char ch : digits) {
        if (std::isspace(static_cast<unsigned char>(ch))) {
            continue;
        }
        if (cell >= 81) {
            throw std::invalid_argument("more than 81 cells");
        }
        const int r = cell / 9;
        const int c = cell % 9;
        if (ch >= '1' && ch <= '9') {
            board.cellDigit[r][c] = static_cast<std::uint8_t>(ch - '0');
            board.cellFilled[r][c] = 1;
            board.cellGiven[r][c] = given ? 1 : 0;
        } else if (ch != '.' && ch != '0') {
            throw std::invalid_argument("bad cell character");
        }
        ++cell;
    }
    if (cell != 81) {
        throw std::invalid_argument("fewer than 81 cells");
    }
    return board;
}

// All nine digits are ruled out first and the listed ones reopened, so "48" leaves exactly 4 and
// 8. A "-" is skipped, so "-" alone leaves none, and "." becomes all nine.
void SetCellCandidates(Board& board, int r, int c, std::string_view digits) {
    for (int d = 1; d <= 9; ++d) {
        board.excluded[d - 1][r][c] = 1;
    }
    if (digits == ".") {
        digits = "123456789";
    }
    for (const char ch : digits) {
        if (ch == '-') {
            continue;
        }
        if (ch < '1' || ch > '9') {
            throw std::invalid_argument("bad candidate character");
        }
        board.excluded[ch - '1'][r][c] = 0;
    }
}

// Exactly 81 tokens are needed. A throw leaves the cells read before it already changed, and
// RebuildMasks runs only after all 81 have been set.
void SetCandidates(Board& board, std::string_view cells) {
    std::istringstream in{std::string(cells)};
    std::string token;
    int cell = 0;
    while (in >> token) {
        if (cell >= 81) {
            throw std::invalid_argument("more than 81 cells");
        }
        SetCellCandidates(board, cell / 9, cell % 9, token);
        ++cell;
    }
    if (cell != 81) {
        throw std::invalid_argument("fewer than 81 cells");
    }
    board.RebuildMasks();
}

std::string Candidates(const Board& board, int r, int c) {
    std::string digits;
    for (int d = 1; d <= 9; ++d) {
        if (board.excluded[d - 1][r][c] == 0) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

namespace {

// The row and column parts of a place: "r012c3" has rows "012" and columns
// "3"; an empty part stands for all nine.
struct Place {
    std::string_view rows;
    std::string_view cols;
};

// "r012c3" has 'c' at 4, so rows = substr(1, 3) = "012" and cols = "3". "c3" leaves rows empty,
// and "r4" has no 'c', so rows run to the end. Anything starting with neither letter throws, the
// empty string included.
Place SplitPlace(std::string_view place) {
    Place out;
    const std::size_t c = place.find('c');
    if (!place.empty() && place[0] == 'r') {
        out.rows = place.substr(1, c == std::string_view::npos ? c : c - 1);
        if (out.rows.empty()) {
            throw std::invalid_argument("row place without rows");
        }
    } else if (c != 0) {
        throw std::invalid_argument("a place starts with r or c");
    }
    if (c != std::string_view::npos) {
        out.cols = place.substr(c + 1);
        if (out.cols.empty()) {
            throw std::invalid_argument("column place without columns");
        }
    }
    return out;
}

// Rows and columns are zero-based '0' to '8'; empty text stands for all nine.
std::vector<int> Indices(std::string_view text) {
    std::vector<int> indices;
    for (const char ch : text.empty() ? std::string_view("012345678") : text) {
        if (ch < '0' || ch > '8') {
            throw std::invalid_argument("bad row or column");
        }
        indices.push_back(ch - '0');
    }
    return indices;
}

// The digits of an entry as mask bits: "." all nine, "-" none.
unsigned DigitBits(std::string_view digits) {
    if (digits == ".") {
        return 511;
    }
    if (digits == "-") {
        return 0;
    }
    unsigned bits = 0;
    for (const char ch : digits) {
        if (ch < '1' || ch > '9') {
            throw std::invalid_argument("bad candidate digit");
        }
        bits |= 1u << (ch - '1');
    }
    return bits;
}

// The first '=', '-' or '+' splits place from digits. With '=', every digit is set, the named ones
// open and the rest ruled out; '-' and '+' touch only the named digits. "r0c26-48" rules out 4 and
// 8 in r0c2 and r0c6.
void ApplyEntry(Board& board, std::string_view entry) {
    const std::size_t op = entry.find_first_of("=-+");
    if (op == std::string_view::npos) {
        throw std::invalid_argument("entry without =, - or +");
    }
    const Place place = SplitPlace(entry.substr(0, op));
    const unsigned bits = DigitBits(entry.substr(op + 1));
    for (const int r : Indices(place.rows)) {
        for (const int c : Indices(place.cols)) {
            for (int d = 1; d <= 9; ++d) {
                const bool named = ((bits >> (d - 1)) & 1u) != 0;
                std::uint8_t& ruledOut = board.excluded[d - 1][r][c];
                if (entry[op] == '=') {
                    ruledOut = named ? 0 : 1;
                } else if (named) {
                    ruledOut = entry[op] == '-' ? 1 : 0;
                }
            }
        }
    }
}

// std::min turns a npos from the last token into the end of the text.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(" \t\n", start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = end;
    }
    return tokens;
}

using RuledOut = bool (*)(const Board&, int d, int r, int c);

// Digits newly ruled out go to lost and digits reopened go to regained, both ascending. A cell's
// "-" entry comes before its "+" entry: r0c0 losing 3 and regaining 5 gives "r0c0-3 r0c0+5".
std::string Changes(const Board& from, const Board& to, RuledOut ruledOut) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            std::string lost;
            std::string regained;
            for (int d = 1; d <= 9; ++d) {
                const bool before = ruledOut(from, d, r, c);
                const bool after = ruledOut(to, d, r, c);
                if (before != after) {
                    (after ? lost : regained) += static_cast<char>('0' + d);
                }
            }
            for (const auto& [op, digits] : {std::pair{'-', lost}, {'+', regained}}) {
                if (!digits.empty()) {
                    out += (out.empty() ? "" : " ") + CellPlace(r, c) + op + digits;
                }
            }
        }
    }
    return out;
}

}  // namespace

// Numbers are zero-based, as in entries: (0, 0) gives "r0c0".
std::string CellPlace(int r, int c) {
    return "r" + std::to_string(r) + "c" + std::to_string(c);
}

void ApplyCandidates(Board& board, std::string_view entries) {
    for (const std::string_view entry : Tokens(entries)) {
        ApplyEntry(board, entry);
    }
}

// Without a '|', substr(0, npos) is the whole state, so every entry is followed by RebuildMasks.
// After a '|', entries reach the cube only.
Board BoardFromCandidates(std::string_view state) {
    const std::size_t bar = state.find('|');
    Board board;
    ApplyCandidates(board, state.substr(0, bar));
    board.RebuildMasks();
    if (bar != std::string_view::npos) {
        ApplyCandidates(board, state.substr(bar + 1));
    }
    return board;
}

// The columns are written after "r" and the rows after "c", so "r4" becomes "c4" and "r0c26-48"
// becomes "r26c0-48". "|" and tokens without an operator pass through unchanged.
std::string TransposedCandidates(std::string_view entries) {
    std::string out;
    for (const std::string_view entry : Tokens(entries)) {
        out += out.empty() ? "" : " ";
        const std::size_t op = entry.find_first_of("=-+");
        if (entry == "|" || op == std::string_view::npos) {
            out += entry;
            continue;
        }
        const Place place = SplitPlace(entry.substr(0, op));
        if (!place.cols.empty()) {
            out += "r" + std::string(place.cols);
        }
        if (!place.rows.empty()) {
            out += "c" + std::string(place.rows);
        }
        out += entry.substr(op);
    }
    return out;
}

// Characters other than 'x', '.', space and newline throw. Only whole rows are taken, up to nine.
// Each row with an 'x' becomes one "-" entry: row 0 ".x..x...." with d = 5 gives "r0c14-5", while
// an all-'.' row adds nothing.
std::string DigitLayer(int d, std::string_view picture) {
    std::string cells;
    for (const char ch : picture) {
        if (ch == 'x' || ch == '.') {
            cells += ch;
        } else if (ch != ' ' && ch != '\n') {
            throw std::invalid_argument("bad digit layer picture");
        }
    }
    if (cells.empty() || cells.size() > 81 || cells.size() % 9 != 0) {
        throw std::invalid_argument("a digit layer picture holds whole rows");
    }
    std::string out;
    for (std::size_t r = 0; r < cells.size() / 9; ++r) {
        std::string cols;
        for (std::size_t c = 0; c < 9; ++c) {
            if (cells[9 * r + c] == 'x') {
                cols += static_cast<char>('0' + c);
            }
        }
        if (!cols.empty()) {
            out += (out.empty() ? "r" : " r") + std::to_string(r) + "c" + cols + "-" +
                   std::to_string(d);
        }
    }
    return out;
}

std::string CandidateChanges(const Board& from, const Board& to) {
    return Changes(from, to, [](const Board& board, int d, int r, int c) {
        return board.excluded[d - 1][r][c] != 0;
    });
}

// A set bit d - 1 in excludedMask counts as ruled out.
std::string MaskChanges(const Board& from, const Board& to) {
    return Changes(from, to, [](const Board& board, int d, int r, int c) {
        return (board.excludedMask[r][c] & (1 << (d - 1))) != 0;
    });
}

// Cells are separated by spaces, with a newline after column 8. "-" marks none and "." all nine,
// so the text reads back through SetCandidates.
std::string CandidateGrid(const Board& board) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            std::string token = Candidates(board, r, c);
            if (token.empty()) {
                token = "-";
            } else if (token == "123456789") {
                token = ".";
            }
            out += token;
            out += c == 8 ? "\n" : " ";
        }
    }
    return out;
}

}  // namespace marvik::testing
