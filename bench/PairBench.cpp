// One press of each pair button and of "Tarsel": the refresh and the button's
// searches on a copy of the board, i.e. the frame without the view.
#include <benchmark/benchmark.h>

#include <bit>

#include <string>
#include <vector>

#include "bench/BenchBoards.h"
#include "board/Candidates.h"
#include "techniques/TechniqueFrame.h"

namespace marvik::bench {
namespace {

void Place(Board& board, int r, int c, int d) {
    board.cellDigit[r][c] = static_cast<std::uint8_t>(d);
    board.cellFilled[r][c] = 1;
}

// One round of simple propagation: every cell with a single candidate and
// every digit with a single cell in a box is placed, then the board refreshed.
void PlaceSingles(Board& board) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            int count = 0;
            int last = 0;
            for (int d = 1; d <= 9; ++d) {
                if (isCandidate(board, d, r, c)) {
                    ++count;
                    last = d;
                }
            }
            if (board.cellDigit[r][c] == 0 && count == 1) {
                Place(board, r, c, last);
            }
        }
    }
    board.RefreshCandidates();
    for (const Box box : boxesInReadingOrder) {
        for (int d = 1; d <= 9; ++d) {
            if (boxRuledOutCount(board, d, box) != 8) {
                continue;
            }
            for (int n = 0; n < 9; ++n) {
                const Cell cell = boxCell(box, n);
                if (isCandidate(board, d, cell) && board.cellDigit[cell.row][cell.col] == 0) {
                    Place(board, cell.row, cell.col, d);
                }
            }
        }
        board.RefreshCandidates();
    }
}

Board AfterRounds(std::string_view givens, int rounds) {
    Board board = BoardFromGivens(givens);
    for (int i = 0; i < rounds; ++i) {
        PlaceSingles(board);
    }
    return board;
}

// A valid solution with two of every three cells emptied; each empty cell
// keeps its own digit and the lowest other digit that no peer holds, so
// nearly every empty cell has two candidates and equal pairs abound.
Board ManyTwoCandidateCells() {
    Board board;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if ((r * 9 + c) % 3 == 0) {
                Place(board, r, c, (r * 3 + r / 3 + c) % 9 + 1);
            }
        }
    }
    board.RefreshCandidates();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int digit = (r * 3 + r / 3 + c) % 9 + 1;
            if (board.cellDigit[r][c] != 0) {
                continue;
            }
            bool otherKept = false;
            for (int d = 1; d <= 9; ++d) {
                if (d != digit && isCandidate(board, d, r, c) && !otherKept) {
                    otherKept = true;
                } else if (d != digit) {
                    ruleOut(board, d, r, c);
                }
            }
        }
    }
    board.RebuildMasks();
    return board;
}

struct NamedBoard {
    std::string name;
    Board board;
};

int CountTwoCandidateCells(const Board& board) {
    int cells = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            cells += std::popcount(static_cast<unsigned>(~board.excludedMask[r][c] & 511)) == 2;
        }
    }
    return cells;
}

int RegisterPresses() {
    static const std::vector<NamedBoard> boards = {
        {"classic+1", AfterRounds(benchPuzzles[0].givens, 1)},
        {"hard+2", AfterRounds(benchPuzzles[1].givens, 2)},
        {"inkala+2", AfterRounds(benchPuzzles[3].givens, 2)},
        {"twoCandidates", ManyTwoCandidateCells()},
    };
    for (const Button button :
         {Button::BoxHiddenPairs, Button::RowNakedPairs, Button::ColumnNakedPairs,
          Button::BoxNakedPairs, Button::RowHiddenPairs, Button::ColumnHiddenPairs,
          Button::TarselWings}) {
        for (const NamedBoard& named : boards) {
            const std::string name =
                "Press/Button" + std::to_string(NumberOf(button)) + "/" + named.name;
            benchmark::RegisterBenchmark(name.c_str(), PressOnCopy, named.board, button);
        }
    }
    for (const NamedBoard& named : boards) {
        int empty = 0;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                empty += named.board.cellDigit[r][c] == 0;
            }
        }
        benchmark::AddCustomContext(named.name,
                                    std::to_string(empty) + " empty, " +
                                        std::to_string(CountTwoCandidateCells(named.board)) +
                                        " with two candidates");
    }
    return 0;
}

[[maybe_unused]] const int registered = RegisterPresses();

}  // namespace
}  // namespace marvik::bench
