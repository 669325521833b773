// The exact solver's questions asked of the Board as the window holds it.
// Header only: a program that has a Board links the board library already.
#pragma once

#include "board/Board.h"
#include "exact_solver/CandidateCheck.h"
#include "exact_solver/ExactSolver.h"

namespace exact_solver {

// The digits of the cells whose flag is set; 0 for every other cell.
inline Grid DigitsWhere(const marvik::Board& board, const marvik::ByteGrid& flags) {
    Grid digits{};
    for (int cell = 0; cell < 81; ++cell) {
        if (flags[cell / 9][cell % 9] != 0) {
            digits[cell] = board.cellDigit[cell / 9][cell % 9];
        }
    }
    return digits;
}

// The digits of the given cells.
inline Grid GivensOf(const marvik::Board& board) {
    return DigitsWhere(board, board.cellGiven);
}

// The digits of the filled cells, givens and answers.
inline Grid PlacedOf(const marvik::Board& board) {
    return DigitsWhere(board, board.cellFilled);
}

// The board's answers and masks against the one solution of its givens. The
// masks are taken as the board holds them, so a wrong answer also rules the
// digit out of its peers, and a peer whose solution it is shows as ruled out.
inline CandidateCheck CheckBoard(const marvik::Board& board) {
    return CheckCandidates(GivensOf(board), PlacedOf(board), ToRuledOut(board.excludedMask));
}

}  // namespace exact_solver
