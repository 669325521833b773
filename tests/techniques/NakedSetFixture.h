// Fixtures for the naked-set tests.
//
// TokenGrid: a 9x9 grid of candidate tokens in the form of SetCandidates ("." for all
// nine, "-" for none, else the digits), all "." until set. A transposed grid
// writes its lines as columns, so one case serves rows and columns alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "board/Geometry.h"
#include "techniques/TechniqueCommand.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/RecordingView.h"

namespace marvik::testing {

class TokenGrid {
  public:
    explicit TokenGrid(bool transposed = false) : transposed_(transposed) {
        for (auto& row : cells_) {
            row.fill(".");
        }
    }

    // Cell pos of line index: a row, or a column when transposed.
    void Set(int index, int pos, std::string_view token) {
        // A fresh string moved in: assigning a literal in place trips a false
        // -Wrestrict of GCC 12 at -O3.
        (transposed_ ? cells_[pos][index] : cells_[index][pos]) = std::string(token);
    }
    void SetLine(int index, const std::array<std::string_view, 9>& tokens) {
        for (int pos = 0; pos < 9; ++pos) {
            Set(index, pos, tokens[pos]);
        }
    }
    // Box position n of a box (never transposed).
    void SetInBox(Box box, int n, std::string_view token) {
        const Cell cell = boxCell(box, n);
        cells_[cell.row][cell.col] = std::string(token);
    }

    // The grid in the form of CandidateGrid.
    std::string Text() const {
        std::string out;
        for (const auto& row : cells_) {
            for (int c = 0; c < 9; ++c) {
                out += row[c];
                out += c == 8 ? "\n" : " ";
            }
        }
        return out;
    }

    // A board whose cube and masks hold the grid.
    Board ToBoard() const {
        Board board;
        SetCandidates(board, Text());
        return board;
    }

  private:
    bool transposed_;
    std::array<std::array<std::string, 9>, 9> cells_;
};

// All nine digits except those of `digits`, as a token.
inline std::string AllBut(std::string_view digits) {
    std::string out;
    for (char d = '1'; d <= '9'; ++d) {
        if (digits.find(d) == std::string_view::npos) {
            out += d;
        }
    }
    return out.empty() ? "-" : out == "123456789" ? "." : out;
}

// One press of a technique button through the frame; true when it showed
// the change message.
inline bool Press(Board& board, int command) {
    RecordingView view;
    TechniqueCommand(board, view, command);
    return !view.Calls("message").empty();
}

}  // namespace marvik::testing
