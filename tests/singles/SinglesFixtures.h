// Shared boards and expected view calls for the singles tests.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Candidates.h"
#include "board/PressReport.h"
#include "tests/support/ReportedCalls.h"

namespace marvik::testing {

// A solved grid: every row, column and box holds 1 to 9 once.
inline constexpr const char* solvedGrid =
    "123456789"
    "456789123"
    "789123456"
    "234567891"
    "567891234"
    "891234567"
    "345678912"
    "678912345"
    "912345678";

// The reported line for a digit filled in cell (r, c), and for each mark.
inline std::string BlackDigitIn(int d, int r, int c) {
    return "fill " + CellName(r, c) + " " + std::to_string(d);
}
inline std::string CircleIn(int r, int c) {
    return "mark " + CellName(r, c) + " naked";
}
inline std::string HorizontalBarIn(int r, int c) {
    return "mark " + CellName(r, c) + " row";
}
inline std::string VerticalBarIn(int r, int c) {
    return "mark " + CellName(r, c) + " column";
}
inline std::string SquareIn(int r, int c) {
    return "mark " + CellName(r, c) + " box";
}

inline const std::string duplicateMessage = "say duplicate";

// The enabling at the end of a box-fill press: all fill and technique
// buttons on, then the box fill itself off.
inline std::vector<std::string> BoxFillEnabling() {
    std::vector<std::string> calls;
    for (const Button button : fillAndTechniqueButtons) {
        calls.push_back("enable " + std::to_string(NumberOf(button)));
    }
    calls.push_back("disable 9");
    return calls;
}

inline std::vector<std::string> Concat(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

enum class UnitKind { Row, Column, Box };

// The nine cells of the row, column or box that holds (r, c).
inline std::vector<Cell> UnitOf(UnitKind kind, int r, int c) {
    std::vector<Cell> cells;
    for (int i = 0; i < 9; ++i) {
        const int row = kind == UnitKind::Row      ? r
                        : kind == UnitKind::Column ? i
                                                   : r - r % 3 + i / 3;
        const int col = kind == UnitKind::Row      ? i
                        : kind == UnitKind::Column ? c
                                                   : c - c % 3 + i % 3;
        cells.push_back({static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)});
    }
    return cells;
}

// Makes (r, c) the only place for d in its unit of the given kind, in the cube
// only: d is ruled out of the other eight cells.
inline void RuleOutOfRestOfUnit(Board& board, UnitKind kind, int r, int c, int d) {
    for (const Cell y : UnitOf(kind, r, c)) {
        if (y.row != r || y.col != c) {
            ruleOut(board, d, y);
        }
    }
}

// No digits placed; hidden singles of one unit kind only, at three cells in
// different rows, columns and boxes: (0,5) for both 3 and 7, (2,0) for 2 and
// (3,1) for 4. Cube and masks agree, as after a refresh. The three kinds visit
// them in different orders.
inline Board HiddenSinglesBoard(UnitKind kind) {
    Board board;
    RuleOutOfRestOfUnit(board, kind, 0, 5, 3);
    RuleOutOfRestOfUnit(board, kind, 0, 5, 7);
    RuleOutOfRestOfUnit(board, kind, 2, 0, 2);
    RuleOutOfRestOfUnit(board, kind, 3, 1, 4);
    board.RebuildMasks();
    return board;
}

}  // namespace marvik::testing
