// The real puzzles of tests/fixtures/puzzles.txt, each with its solution.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"

namespace marvik::testing {

struct Puzzle {
    std::string givens;    // 81 cells, row-major, '.' empty
    std::string solution;  // 81 digits
};

std::vector<Puzzle> ReadPuzzles();

// Puzzles of every level by marvik's buttons (solving/Rating.h): a few the
// generator made with a half turn, then the fixture puzzles.
struct LevelPuzzle {
    std::string name;
    std::string givens;
    int level;
};
std::vector<LevelPuzzle> LevelPuzzles();

// Every row, column and box of the solution holds 1 to 9, and it agrees with
// every given.
bool SolvesGivens(const Puzzle& puzzle);

// The givens entered in problem entry, then the solution digits of every
// step-th empty cell (none for step 0) answered in answer entry, as the user
// enters them: the board is left in answer entry. Throws when a digit is
// taken back, i.e. the puzzle clashes with itself.
Board PartlySolved(const Puzzle& puzzle, int step);

}  // namespace marvik::testing
