#include "solving/Rating.h"

#include <algorithm>

#include "exact_solver/ExactSolver.h"
#include "solving/ButtonRounds.h"

namespace marvik {
namespace {

// The buttons each level adds to the level before it; level 6 adds none.
// "横5" and "縦5" are out of sight in the window, so no level presses them.
constexpr std::array<ButtonSet, 6> addedButtons{{
    // "*", "口"
    {Button::FillSingles, Button::FillBoxHiddenSingles},
    // "複合1", "複合2"
    {Button::Pointing, Button::Claiming},
    // "口21", "横21", "縦21", "口22", "横22", "縦22"
    {Button::BoxHiddenPairs, Button::RowNakedPairs, Button::ColumnNakedPairs, Button::BoxNakedPairs,
     Button::RowHiddenPairs, Button::ColumnHiddenPairs},
    // "口3", "横3", "縦3", "横4", "縦4"
    {Button::BoxNakedTriples, Button::RowTriples, Button::ColumnTriples, Button::RowNakedQuads,
     Button::ColumnNakedQuads},
    // "＃4", "変4", "Tarsel"
    {Button::CrossBandXWings, Button::PairChains, Button::TarselWings},
    {},
}};

constexpr std::array<std::string_view, 6> levelNames{"入門", "初級", "中級",
                                                     "上級", "達人", "超難問"};

bool Filled(const Board& board) {
    for (const auto& row : board.cellFilled) {
        for (const std::uint8_t filled : row) {
            if (filled == 0) {
                return false;
            }
        }
    }
    return true;
}

// Presses the rounds of the buttons on board to the end, or until every cell
// is filled: the rounds after that change nothing on a board that the
// buttons solve.
bool PressUntilFilled(Board& board, ButtonSet buttons) {
    const SolveReport report = PressButtonsToTheEnd(
        board,
        [](const PressRecord& press, const Board& after) {
            return press.placed == 0 || !Filled(after);
        },
        Searches::Fast, buttons);
    return report.solved;
}

}  // namespace

// Made at compile time, so that tables of other files may read it as they start.
constinit const std::array<Level, 6> levels = [] {
    std::array<Level, 6> table{};
    ButtonSet buttons;
    for (std::size_t i = 0; i < table.size(); ++i) {
        buttons = buttons | addedButtons[i];
        table[i] = {static_cast<int>(i) + 1, levelNames[i], buttons};
    }
    return table;
}();

std::string_view LevelName(int level) {
    return level >= lowestLevel && level <= highestLevel ? levelNames[level - 1]
                                                         : std::string_view{};
}

Board BoardFromGivens(const puzzle_files::DigitGrid& givens) {
    Board board;
    board.inputMode = problemEntry;
    board.ClearBoard();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const std::uint8_t d = givens[r][c];
            if (d >= 1 && d <= 9) {
                board.cellDigit[r][c] = d;
                board.cellFilled[r][c] = 1;
                board.cellGiven[r][c] = 1;
            }
        }
    }
    board.inputMode = answerEntry;
    return board;
}

bool LevelFinishes(const puzzle_files::DigitGrid& givens, int level) {
    if (level < lowestLevel || level > highestButtonLevel) {
        return false;
    }
    Board board = BoardFromGivens(givens);
    return PressUntilFilled(board, levels[level - 1].buttons);
}

namespace {

// ButtonLevel from the board: each level carries on from the board the level
// before left.
int ButtonLevelFrom(Board board, int highest) {
    highest = std::min(highest, highestButtonLevel);
    for (int level = lowestLevel; level <= highest; ++level) {
        if (PressUntilFilled(board, levels[level - 1].buttons)) {
            return level;
        }
    }
    return highest + 1;
}

}  // namespace

int ButtonLevel(const puzzle_files::DigitGrid& givens, int highest) {
    return ButtonLevelFrom(BoardFromGivens(givens), highest);
}

Rating RatePuzzle(const puzzle_files::DigitGrid& givens) {
    // The exact solver takes other values for cells no digit fills.
    puzzle_files::DigitGrid digits = givens;
    for (auto& row : digits) {
        for (std::uint8_t& d : row) {
            d = d <= 9 ? d : 0;
        }
    }
    Rating rating;
    rating.solutions = exact_solver::CountSolutions(digits, 2).count;
    if (rating.solutions == 1) {
        rating.level = ButtonLevel(digits);
    }
    return rating;
}

Rating RateBoard(const Board& board) {
    Rating rating;
    rating.solutions = exact_solver::CountSolutions(exact_solver::ToGrid(board.cellDigit),
                                                    exact_solver::ToRuledOut(board.excludedMask), 2)
                           .count;
    if (rating.solutions == 1) {
        rating.level = ButtonLevelFrom(board, highestButtonLevel);
    }
    return rating;
}

}  // namespace marvik
