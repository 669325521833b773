/*
 * Looks for something to show the player about a board, without changing it. It first checks for a
 * duplicate digit, then for a contradiction on the refreshed candidates. Failing both, it presses
 * each button of hintOrder in turn on a copy of the board, and names the first press that changes
 * something. UnitGroups pairs each row, column and box with its Japanese name, so both checks can
 * word their message the same way. A hint of kind Nothing with empty text means no problem was
 * found.
 */
#include "hints/Hint.h"

#include <string>
#include <string_view>
#include <utility>

#include "board/UnitCells.h"
#include "hints/ButtonTexts.h"

namespace marvik {
namespace {

// Rows, columns and boxes, with how a person names them.
struct UnitGroup {
    const std::array<UnitCells, 9>& units;
    std::array<std::string, 9> names;
};

std::array<std::string, 9> LineNames(std::string_view suffix) {
    std::array<std::string, 9> names;
    for (int i = 0; i < 9; ++i) {
        // Gives names such as "1 行目" for index 0: the shown number is one more than the index.
        names[i] = std::to_string(i + 1) + " " + std::string(suffix);
    }
    return names;
}

// Built once, on the first call. Rows come first, then columns, then boxes, so a duplicate in a
// row is reported before one in a column or box.
const std::array<UnitGroup, 3>& UnitGroups() {
    static const std::array<UnitGroup, 3> groups{{
        {allLineCells<LineKind::Row>, LineNames("行目")},
        {allLineCells<LineKind::Column>, LineNames("列目")},
        {allBoxCells,
         {"左上のボックス", "上のボックス", "右上のボックス", "左のボックス", "中央のボックス",
          "右のボックス", "左下のボックス", "下のボックス", "右下のボックス"}},
    }};
    return groups;
}

Hint Problem(HintKind kind, std::string text) {
    Hint hint;
    hint.kind = kind;
    hint.text = std::move(text);
    return hint;
}

// A digit placed twice in a unit; the cells that hold it are marked.
bool FindDuplicate(const Board& board, Hint& hint) {
    // Only the first unit and digit with a count of two or more is reported. For example, two 5s
    // in row 3 give "3 行目に 5 が 2 つあります" and mark just those two cells.
    for (const UnitGroup& group : UnitGroups()) {
        for (int u = 0; u < 9; ++u) {
            for (int d = 1; d <= 9; ++d) {
                int count = 0;
                for (const Cell cell : group.units[u]) {
                    // Empty cells hold 0 and d starts at 1, so they never count.
                    count += board.cellDigit[cell.row][cell.col] == d ? 1 : 0;
                }
                if (count < 2) {
                    continue;
                }
                hint = Problem(HintKind::Duplicate, "重複があります: " + group.names[u] + "に " +
                                                        std::to_string(d) + " が " +
                                                        std::to_string(count) + " つあります。");
                for (const Cell cell : group.units[u]) {
                    hint.problemCells[cell.row][cell.col] =
                        board.cellDigit[cell.row][cell.col] == d;
                }
                return true;
            }
        }
    }
    return false;
}

// On the refreshed cube: an empty cell with no candidate left, or a digit that
// is neither placed in a unit nor a candidate of any of its cells.
bool FindContradiction(const Board& board, Hint& hint) {
    // Refreshes a copy, so the board passed in keeps its own cube.
    const ExclusionCube cube = RefreshedCube(board);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // A filled cell starts as false and is skipped. An empty cell stays true only while
            // every digit's entry in the cube is nonzero, that is, while every digit is ruled out.
            bool none = board.cellDigit[r][c] == 0;
            for (int d = 1; d <= 9 && none; ++d) {
                none = cube[d - 1][r][c] != 0;
            }
            if (none) {
                hint = Problem(HintKind::Contradiction, "矛盾があります: " + std::to_string(r + 1) +
                                                            " 行 " + std::to_string(c + 1) +
                                                            " 列のマスに入る数字がありません。");
                hint.problemCells[r][c] = 1;
                return true;
            }
        }
    }
    for (const UnitGroup& group : UnitGroups()) {
        for (int u = 0; u < 9; ++u) {
            for (int d = 1; d <= 9; ++d) {
                bool noPlace = true;
                for (const Cell cell : group.units[u]) {
                    // This stays true only if no cell of the unit holds d and d is ruled out in
                    // every cell of the unit.
                    noPlace = noPlace && board.cellDigit[cell.row][cell.col] != d &&
                              cube[d - 1][cell.row][cell.col] != 0;
                }
                if (!noPlace) {
                    continue;
                }
                hint = Problem(HintKind::Contradiction, "矛盾があります: " + group.names[u] +
                                                            "に " + std::to_string(d) +
                                                            " を置ける場所がありません。");
                for (const Cell cell : group.units[u]) {
                    hint.problemCells[cell.row][cell.col] = 1;
                }
                return true;
            }
        }
    }
    return false;
}

// "3 つの", "12 個の": the counter つ reads naturally only up to nine.
std::string Counted(int n) {
    // Counted(3) gives "3 つの" and Counted(12) gives "12 個の".
    return std::to_string(n) + (n < 10 ? " つの" : " 個の");
}

bool Full(const Board& board) {
    for (const auto& row : board.cellDigit) {
        for (const std::uint8_t digit : row) {
            if (digit == 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// A contradiction is looked for only when there is no duplicate. If neither check finds anything,
// the default hint comes back unchanged.
Hint FindBoardProblem(const Board& board) {
    Hint hint;
    if (!FindDuplicate(board, hint)) {
        FindContradiction(board, hint);
    }
    return hint;
}

Hint FindHint(const Board& board, const ButtonFilter& usable) {
    Hint hint = FindBoardProblem(board);
    if (hint.kind != HintKind::Nothing) {
        return hint;
    }
    // A full board with no problem keeps kind Nothing, with a message that says so.
    if (Full(board)) {
        hint.text = "すべてのマスが埋まっています。";
        return hint;
    }
    for (const Button button : hintOrder) {
        // An empty filter allows every button.
        if (usable && !usable(button)) {
            continue;
        }
        // Each try gets a fresh copy, so one button's press never affects the next try.
        Board copy = board;
        PressReport report;
        PressEffect effect = PressButton(copy, button, report);
        if (!effect.Changed()) {
            continue;
        }
        const std::string caption(TextOf(button).caption);
        hint.button = button;
        hint.caption = caption;
        // A press that filled any cell is reported as a fill, even if it also ruled out
        // candidates.
        if (effect.FilledCount() > 0) {
            hint.kind = HintKind::Fill;
            hint.text = caption + ": " + Counted(effect.FilledCount()) + "マスを埋められます。";
        } else {
            hint.kind = HintKind::Technique;
            hint.text = caption + ": " + Counted(effect.RuledOutCount()) + "候補を消せます。";
        }
        hint.effect = effect;
        return hint;
    }
    // Reached when no allowed button changes anything. The kind stays Nothing.
    hint.text = "使える手はありません。";
    return hint;
}

}  // namespace marvik
