// Wrong answers for the tests of the checks against the solution: digits
// that differ from a fixture puzzle's solution without clashing with its
// givens, so that a user can place them.
#pragma once

#include <string>

#include "tests/support/Puzzles.h"

namespace marvik::testing {

inline bool ArePeerCells(int a, int b) {
    return a != b &&
           (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

struct WrongAnswer {
    int cell;       // row-major, an empty cell of the puzzle
    int digit;      // not the cell's solution, and no given of a peer
    int knockedOn;  // an empty peer whose solution is digit
};

// The n-th (from 0) wrong answer that rules the solution digit of an empty
// peer out; cell -1 when there are not that many.
inline WrongAnswer KnockOnAnswer(const Puzzle& puzzle, int n = 0) {
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle.givens[cell] != '.') {
            continue;
        }
        for (int peer = 0; peer < 81; ++peer) {
            const char digit = puzzle.solution[peer];
            if (!ArePeerCells(cell, peer) || puzzle.givens[peer] != '.' ||
                digit == puzzle.solution[cell]) {
                continue;
            }
            bool clashes = false;
            for (int other = 0; other < 81; ++other) {
                clashes = clashes || (ArePeerCells(cell, other) && puzzle.givens[other] == digit);
            }
            if (!clashes && n-- == 0) {
                return {cell, digit - '0', peer};
            }
        }
    }
    return {-1, 0, -1};
}

// The puzzle's givens with one more given, which differs from the solution
// and clashes with no given: the givens then have no solution, though no
// digit stands twice.
inline std::string GivensWithoutSolution(const Puzzle& puzzle) {
    const WrongAnswer wrong = KnockOnAnswer(puzzle);
    std::string givens = puzzle.givens;
    givens[wrong.cell] = static_cast<char>('0' + wrong.digit);
    return givens;
}

}  // namespace marvik::testing
