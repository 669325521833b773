// The exact solver's questions asked of the Board as the window holds it.
// Header only: a program that has a Board links the board library already.
#pragma once

#include "board/Board.h"
#include "exact_solver/CandidateCheck.h"
#include "exact_solver/ExactSolver.h"

namespace exact_solver {

// The digits of the given cells; 0 for every other cell.
inline Grid GivensOf(const marvik::Board& board) {
    Grid givens{};
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9, c = cell % 9;
        if (board.cellGiven[r][c] != 0) {
            givens[cell] = board.cellDigit[r][c];
        }
    }
    return givens;
}

// The digits of the filled cells, givens and answers; 0 for every other cell.
inline Grid PlacedOf(const marvik::Board& board) {
    Grid placed{};
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9, c = cell % 9;
        if (board.cellFilled[r][c] != 0) {
            placed[cell] = board.cellDigit[r][c];
        }
    }
    return placed;
}

// The board's answers and masks against the one solution of its givens. The
// masks are taken as the board holds them, so a wrong answer also rules the
// digit out of its peers, and a peer whose solution it is shows as ruled out.
inline CandidateCheck CheckBoard(const marvik::Board& board) {
    return CheckCandidates(GivensOf(board), PlacedOf(board), ToRuledOut(board.excludedMask));
}

}  // namespace exact_solver
