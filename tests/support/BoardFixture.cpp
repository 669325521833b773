#include "tests/support/BoardFixture.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace marvik::testing {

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

std::string MaskCandidates(const Board& board, int r, int c) {
    std::string digits;
    for (int d = 1; d <= 9; ++d) {
        if ((board.excludedMask[r][c] & (1 << (d - 1))) == 0) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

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
