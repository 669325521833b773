// One digit's slice of the cube drawn as a 9x9 picture: '.' where the digit
// is a candidate, 'x' where it is ruled out. White space is ignored on input,
// so a picture can be laid out with gaps between stacks and bands.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/Board.h"

namespace marvik::testing {

// Sets digit d's entries of the cube from the picture and rebuilds the masks,
// as a refresh would leave them.
inline void SetDigitLayer(Board& board, int d, std::string_view picture) {
    int cell = 0;
    for (const char ch : picture) {
        if (ch == ' ' || ch == '\n') {
            continue;
        }
        if ((ch != '.' && ch != 'x') || cell >= 81) {
            throw std::invalid_argument("bad digit layer picture");
        }
        board.excluded[d - 1][cell / 9][cell % 9] = ch == 'x' ? 1 : 0;
        ++cell;
    }
    if (cell != 81) {
        throw std::invalid_argument("digit layer picture needs 81 cells");
    }
    board.RebuildMasks();
}

// Digit d's entries of the live cube, one row a line, stacks apart.
inline std::string DigitLayer(const Board& board, int d) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            out += board.excluded[d - 1][r][c] != 0 ? 'x' : '.';
            if (c == 2 || c == 5) {
                out += ' ';
            }
        }
        out += '\n';
    }
    return out;
}

// A picture in the layout of DigitLayer, for comparing with it.
inline std::string NormalLayer(std::string_view picture) {
    Board board;
    SetDigitLayer(board, 1, picture);
    return DigitLayer(board, 1);
}

// True when the cube differs from `before` only in digit d's slice.
inline bool OnlyDigitChanged(const Board& before, const Board& after, int d) {
    for (int e = 1; e <= 9; ++e) {
        if (e != d && before.excluded[e - 1] != after.excluded[e - 1]) {
            return false;
        }
    }
    return true;
}

// One run of a search on a board that holds one digit's layer only.
struct LayerCase {
    const char* name;
    const char* before;
    const char* after;  // null: nothing changes
};

// Runs search on each case's layer of digit d, then checks the layer and that
// no other digit changed.
template <typename Search>
void ExpectLayerCases(std::span<const LayerCase> cases, int d, Search search) {
    for (const LayerCase& test : cases) {
        SCOPED_TRACE(test.name);
        Board board;
        SetDigitLayer(board, d, test.before);
        const Board before = board;
        search(board);
        EXPECT_EQ(DigitLayer(board, d), NormalLayer(test.after ? test.after : test.before));
        EXPECT_TRUE(OnlyDigitChanged(before, board, d));
    }
}

}  // namespace marvik::testing
