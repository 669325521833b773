// Candidate states for the strategies' worked grids, written with rows,
// columns and boxes from 1 as the step texts write them, and a step's
// conclusions as one line.
//
// A state is a list of entries, separated by white space, applied in order to
// a board on which every digit is a candidate in every cell:
//   r2c37=49   the cells hold exactly these candidates
//   r2c37-49   these digits are ruled out of the cells
//   r2c3:7     the cell holds the digit (given); its peers lose it
//   d4:<81>    digit 4 is a candidate exactly where the picture of 81
//              characters ('*' a candidate, '.' not, spaces ignored) says
//   g:<81>     the digits of a grid, row by row ('.' an empty cell), as givens
// Cells: "r2c3" one cell, "r2c37" two cells of row 2, "r258c1" three of
// column 1, "r2" all of row 2, "c5" all of column 5, "b3" all of box 3.
#pragma once

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "strategies/Strategy.h"

namespace marvik::testing {

inline std::vector<int> FixtureCells(std::string_view place) {
    std::vector<int> cells;
    const auto digits = [](std::string_view text) {
        std::vector<int> values;
        for (const char ch : text) {
            if (ch < '1' || ch > '9') {
                throw std::invalid_argument("bad place: " + std::string(text));
            }
            values.push_back(ch - '1');
        }
        return values;
    };
    if (place.size() >= 2 && place[0] == 'b') {
        const int box = place[1] - '1';
        for (int k = 0; k < 9; ++k) {
            cells.push_back((box / 3 * 3 + k / 3) * 9 + box % 3 * 3 + k % 3);
        }
        return cells;
    }
    std::vector<int> rows{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> cols = rows;
    const std::size_t c = place.find('c');
    if (place[0] == 'r') {
        rows = digits(place.substr(1, c == std::string_view::npos ? place.npos : c - 1));
    }
    if (c != std::string_view::npos) {
        cols = digits(place.substr(c + 1));
    }
    for (const int r : rows) {
        for (const int col : cols) {
            cells.push_back(r * 9 + col);
        }
    }
    return cells;
}

inline Board FixtureBoard(std::string_view state) {
    Board board;
    std::size_t at = 0;
    while (at < state.size()) {
        while (at < state.size() && std::isspace(static_cast<unsigned char>(state[at]))) {
            ++at;
        }
        if (at >= state.size()) {
            break;
        }
        std::size_t end = at;
        if (state[at] == 'g') {
            for (int cell = 0; cell < 81; ++cell) {
                const char ch = state.at(at + 2 + static_cast<std::size_t>(cell));
                if (ch >= '1' && ch <= '9') {
                    board.cellDigit[cell / 9][cell % 9] = static_cast<std::uint8_t>(ch - '0');
                    board.cellFilled[cell / 9][cell % 9] = 1;
                    board.cellGiven[cell / 9][cell % 9] = 1;
                }
            }
            at += 2 + 81;
            continue;
        }
        if (state[at] == 'd') {
            // A digit's picture runs over spaces: take 81 marks.
            end = state.find(':', at) + 1;
            int marks = 0;
            while (end < state.size() && marks < 81) {
                marks += state[end] == '*' || state[end] == '.' ? 1 : 0;
                ++end;
            }
            const int d = state[at + 1] - '0';
            int cell = 0;
            for (std::size_t i = state.find(':', at) + 1; i < end; ++i) {
                if (state[i] == '*' || state[i] == '.') {
                    board.excluded[d - 1][cell / 9][cell % 9] = state[i] == '.' ? 1 : 0;
                    ++cell;
                }
            }
            at = end;
            continue;
        }
        while (end < state.size() && !std::isspace(static_cast<unsigned char>(state[end]))) {
            ++end;
        }
        const std::string_view entry = state.substr(at, end - at);
        at = end;
        const std::size_t op = entry.find_first_of("=-:");
        if (op == std::string_view::npos) {
            throw std::invalid_argument("bad entry: " + std::string(entry));
        }
        const std::vector<int> cells = FixtureCells(entry.substr(0, op));
        const std::string_view digits = entry.substr(op + 1);
        for (const int cell : cells) {
            const int r = cell / 9;
            const int col = cell % 9;
            if (entry[op] == ':') {
                board.cellDigit[r][col] = static_cast<std::uint8_t>(digits[0] - '0');
                board.cellFilled[r][col] = 1;
                board.cellGiven[r][col] = 1;
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                const bool named = digits.find(static_cast<char>('0' + d)) != digits.npos;
                if (entry[op] == '=') {
                    board.excluded[d - 1][r][col] = named ? 0 : 1;
                } else if (named) {
                    board.excluded[d - 1][r][col] = 1;
                }
            }
        }
    }
    board.inputMode = answerEntry;
    board.RefreshCandidates();
    return board;
}

// A step's conclusions in cell order, "r2c5-4 r3c5-4" for candidates ruled
// out, "r4c6=7" for a digit placed (rows and columns from 1).
inline std::string ConclusionLine(const strategies::StrategyStep& step) {
    std::string line;
    const auto add = [&line](const strategies::CellDigit& e, char op) {
        line += (line.empty() ? "" : " ") + std::string("r") + std::to_string(e.row + 1) + "c" +
                std::to_string(e.col + 1) + op + std::to_string(e.digit);
    };
    for (const auto& e : step.placed) {
        add(e, '=');
    }
    for (const auto& e : step.ruledOut) {
        add(e, '-');
    }
    return line;
}

}  // namespace marvik::testing
