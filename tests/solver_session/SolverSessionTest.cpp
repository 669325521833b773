// The session without a window: the cell rules per mode, what each action
// asks the window to draw and in which order, what it keeps for undo and for
// the recovery file, and the hint's choice among enabled buttons.
#include "solver_session/SolverSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hints/BoardPicture.h"
#include "puzzle_files/PuzzleText.h"
#include "solution_path/SolutionPath.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/PuzzleLines.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

using test_support::Grid;

constexpr const char* solution =
    "534678912 672195348 198342567 859761423 426853791 713924856 961537284 287419635 345286179";

// The solution with (8, 8), which holds 9, left empty.
std::string AllButLast() {
    std::string digits = solution;
    digits.back() = '.';
    return digits;
}

std::string SpriteAt(PixelPoint sprite, int row, int col) {
    const PixelPoint at = cellOrigin(row, col);
    return "sprite " + std::to_string(sprite.x) + "," + std::to_string(sprite.y) + " -> " +
           std::to_string(at.x) + "," + std::to_string(at.y) + "\n";
}

// The steps of a change as text, one a line, to compare in one piece.
std::string StepsText(const SessionChange& change) {
    std::string text;
    for (const ViewStep& step : change.steps) {
        if (std::get_if<BoardCleared>(&step)) {
            text += "cleared\n";
        } else if (const auto* cell = std::get_if<CellDrawn>(&step)) {
            // The sprite the window copies there.
            text += SpriteAt(SpriteOf(cell->shows), cell->row, cell->col);
        } else if (const auto* message = std::get_if<MessageShown>(&step)) {
            text += "message " + message->text + " / " + message->title + "\n";
        } else if (const auto* enabling = std::get_if<ButtonEnabled>(&step)) {
            text += std::string(enabling->enabled ? "enable " : "disable ") +
                    std::to_string(NumberOf(enabling->button)) + "\n";
        } else if (const auto* counts = std::get_if<CountsUpdated>(&step)) {
            text += "counts";
            for (const int count : counts->remaining) {
                text += " " + std::to_string(count);
            }
            text += "\n";
        }
    }
    return text;
}

bool AllToolButtonsEnabled(const SolverSession& session, bool enabled) {
    for (const Button button : toolButtons) {
        if (session.IsEnabled(button) != enabled) {
            return false;
        }
    }
    return true;
}

// ---- The cell rules

struct CellCase {
    const char* name;
    const char* digits;  // the board before, row-major
    bool given;          // its digits are givens
    std::uint8_t mode;
    int chosen;  // the palette digit, 0 for none yet
    CellPress press;
    int row, col;
    // After the press: the cell, the sprite drawn there, "正解", and whether
    // the press is a step of the history.
    int digit;
    bool cellGiven;
    std::optional<PixelPoint> sprite;
    bool solved;
    bool step;
};

// One press on a board, in each mode: where it places and with which sprite,
// what it refuses without a trace, what erasing may touch, and when "正解"
// shows. Every press ends with the counts, and in answer entry with the tool
// buttons enabled again.
TEST(SessionCellRules, PlacingAndErasingPerMode) {
    const std::string allButLast = AllButLast();
    const std::string emptyBoard(81, '.');
    const char* empty = emptyBoard.c_str();
    const std::string fiveInMiddleBoard = std::string(40, '.') + "5" + std::string(40, '.');
    const char* fiveInMiddle = fiveInMiddleBoard.c_str();
    const CellCase cases[] = {
        {"a given in problem entry", empty, false, problemEntry, 3, CellPress::Place, 1, 4, 3, true,
         redDigitSprite(3), false, true},
        {"an answer in answer entry", empty, false, answerEntry, 7, CellPress::Place, 6, 6, 7,
         false, blackDigitSprite(7), false, true},
        {"no mode places nothing", empty, false, noMode, 7, CellPress::Place, 6, 6, 0, false,
         std::nullopt, false, false},
        {"no digit chosen yet", empty, false, answerEntry, 0, CellPress::Place, 0, 0, 0, false,
         std::nullopt, false, false},
        {"a filled cell is never overwritten", fiveInMiddle, true, problemEntry, 8,
         CellPress::Place, 4, 4, 5, true, std::nullopt, false, false},
        {"a duplicate in the row is taken back", fiveInMiddle, true, answerEntry, 5,
         CellPress::Place, 4, 0, 0, false, std::nullopt, false, false},
        {"a duplicate in the column is taken back", fiveInMiddle, true, problemEntry, 5,
         CellPress::Place, 8, 4, 0, false, std::nullopt, false, false},
        {"a duplicate in the box is taken back", fiveInMiddle, true, problemEntry, 5,
         CellPress::Place, 3, 5, 0, false, std::nullopt, false, false},
        {"answer entry leaves a given alone", fiveInMiddle, true, answerEntry, 0, CellPress::Erase,
         4, 4, 5, true, std::nullopt, false, false},
        {"problem entry erases a given", fiveInMiddle, true, problemEntry, 0, CellPress::Erase, 4,
         4, 0, false, blankSprite, false, true},
        {"answer entry erases an answer", fiveInMiddle, false, answerEntry, 0, CellPress::Erase, 4,
         4, 0, false, blankSprite, false, true},
        // A step all the same: the counts show from now on.
        {"erasing an empty cell draws the blank", empty, false, answerEntry, 0, CellPress::Erase, 2,
         2, 0, false, blankSprite, false, true},
        {"the last answer solves", allButLast.c_str(), true, answerEntry, 9, CellPress::Place, 8, 8,
         9, false, blackDigitSprite(9), true, true},
        {"problem entry never shows 正解", allButLast.c_str(), true, problemEntry, 9,
         CellPress::Place, 8, 8, 9, true, redDigitSprite(9), false, true},
        {"another mouse button only ends the entry", empty, false, answerEntry, 4, CellPress::Other,
         0, 0, 0, false, std::nullopt, false, false},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        SolverSession session;
        session.board() = BoardFromDigits(c.digits, c.given);
        session.board().inputMode = c.mode;
        if (c.chosen != 0) {
            session.ChoosePaletteDigit(c.chosen);
        }
        for (const Button button : toolButtons) {
            session.SetEnabled(button, false);
        }
        const SessionChange change = session.PressCell(c.row, c.col, c.press);
        const Board& board = session.board();
        EXPECT_EQ(board.cellDigit[c.row][c.col], c.digit);
        EXPECT_EQ(board.cellFilled[c.row][c.col], c.digit != 0 ? 1 : 0);
        EXPECT_EQ(board.cellGiven[c.row][c.col], c.cellGiven ? 1 : 0);
        EXPECT_EQ(board.conflictFlag, 0);
        std::string expected;
        if (c.sprite) {
            expected += SpriteAt(*c.sprite, c.row, c.col);
        }
        std::string counts = "counts";
        for (const int count : session.RemainingCounts()) {
            counts += " " + std::to_string(count);
        }
        EXPECT_EQ(StepsText(change), expected + counts + "\n");
        EXPECT_TRUE(session.CountsShown());
        EXPECT_EQ(session.SolvedShown(), c.solved);
        EXPECT_EQ(session.history().UndoCount(), c.step ? 1u : 0u);
        EXPECT_TRUE(AllToolButtonsEnabled(session, c.mode == answerEntry));
    }
}

// Erasing takes "正解" away, and drops every exclusion on the board, even on
// an empty cell; a protected given keeps them.
TEST(SessionCellRules, ErasingDropsExclusionsAndTheSolvedLabel) {
    SolverSession session;
    session.board() = BoardFromDigits(AllButLast(), /*given=*/true);
    session.board().inputMode = answerEntry;
    session.ChoosePaletteDigit(9);
    session.PressCell(8, 8, CellPress::Place);
    ASSERT_TRUE(session.SolvedShown());
    ASSERT_GT(session.board().CountExclusions(), 0);

    session.PressCell(0, 0, CellPress::Erase);  // a given
    EXPECT_TRUE(session.SolvedShown());
    EXPECT_GT(session.board().CountExclusions(), 0);

    session.PressCell(8, 8, CellPress::Erase);
    EXPECT_FALSE(session.SolvedShown());
    EXPECT_EQ(session.board().CountExclusions(), 0);
    EXPECT_EQ(session.board().cellDigit[8][8], 0);
}

// ---- What the actions draw, in order

// Opening a puzzle and restoring the snapshot clear the board picture and
// draw the digits column by column, top to bottom in each column: givens
// red, answers black, empty cells nothing; then the counts.
TEST(SessionDrawing, OpenAndRestoreDrawColumnByColumn) {
    puzzle_files::PuzzleData puzzle;
    puzzle.inputMode = answerEntry;
    const struct {
        int r, c, digit, given;
    } cells[] = {{0, 4, 1, 1}, {2, 0, 7, 0}, {8, 0, 2, 1}, {1, 4, 6, 0}, {4, 8, 9, 0}};
    for (const auto& cell : cells) {
        puzzle.cellDigit[cell.r][cell.c] = cell.digit;
        puzzle.cellFilled[cell.r][cell.c] = 1;
        puzzle.cellGiven[cell.r][cell.c] = cell.given;
    }
    const std::string expected =
        "cleared\n" + SpriteAt(blackDigitSprite(7), 2, 0) + SpriteAt(redDigitSprite(2), 8, 0) +
        SpriteAt(redDigitSprite(1), 0, 4) + SpriteAt(blackDigitSprite(6), 1, 4) +
        SpriteAt(blackDigitSprite(9), 4, 8) + "counts 8 8 9 9 9 8 8 9 8\n";

    SolverSession session;
    EXPECT_EQ(StepsText(session.OpenPuzzle(puzzle)), expected);
    session.Press(Button::KeepSnapshot);
    session.Press(Button::ProblemEntry);
    EXPECT_EQ(StepsText(session.Press(Button::RestoreSnapshot)), expected);
    EXPECT_TRUE(AllToolButtonsEnabled(session, true));
}

// The buttons' own order comes through as it happens: a message box is
// modal, so what comes after it must not show while it is open.
TEST(SessionDrawing, ButtonPressesKeepTheirOrderAroundTheMessage) {
    std::string allFills;
    for (const Button button : fillAndTechniqueButtons) {
        allFills += "enable " + std::to_string(NumberOf(button)) + "\n";
    }
    const struct {
        const char* name;
        Board board;
        Button button;
        std::string steps;
    } cases[] = {
        // Two 5s in the top-left box: nothing to fill, the duplicate
        // message, then the counts, then the enabling.
        {"box fill on a duplicate", BoardFromDigits("5.........5" + std::string(70, '.')),
         Button::FillBoxHiddenSingles,
         "message 間違っています。 / 重複\ncounts 9 9 9 9 7 9 9 9 9\n" + allFills + "disable 9\n"},
        {"technique that rules out", BoardFromCandidates("r0c2=48 r0c6=48"), Button::RowNakedPairs,
         "message 変化あり / 複合技\n" + allFills + "disable 14\n"},
        {"technique that finds nothing", Board{}, Button::Pointing, "disable 11\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolverSession session;
        session.board() = c.board;
        session.board().inputMode = answerEntry;
        const SessionChange change = session.Press(c.button);
        EXPECT_EQ(StepsText(change), c.steps);
        EXPECT_FALSE(session.IsEnabled(c.button));
        ASSERT_TRUE(change.press.has_value());
        EXPECT_EQ(change.press->button, c.button);
    }
}

// 問題入力 clears the picture and the board, shows full counts and takes the
// tool buttons away; the marks draw, change no step and report no press.
TEST(SessionDrawing, ProblemEntryAndMarks) {
    SolverSession session;
    session.board() = BoardFromDigits(AllButLast(), /*given=*/true);
    session.board().inputMode = answerEntry;
    session.SetSolvedShown(true);
    const SessionChange marks = session.Press(Button::MarkNakedSingles);
    EXPECT_EQ(StepsText(marks), SpriteAt(circleMark, 8, 8));
    EXPECT_FALSE(marks.press.has_value());
    EXPECT_EQ(session.history().UndoCount(), 0u);

    const SessionChange entry = session.Press(Button::ProblemEntry);
    EXPECT_EQ(StepsText(entry), "cleared\ncounts 9 9 9 9 9 9 9 9 9\n");
    EXPECT_EQ(session.board().inputMode, problemEntry);
    EXPECT_EQ(session.board().cellDigit, ByteGrid{});
    EXPECT_FALSE(session.SolvedShown());
    EXPECT_TRUE(AllToolButtonsEnabled(session, false));
    for (const Button other : {Button::ProblemEntry, Button::AnswerEntry, Button::KeepSnapshot,
                               Button::RestoreSnapshot, Button::Quit}) {
        EXPECT_TRUE(session.IsEnabled(other)) << other;
    }
    EXPECT_EQ(session.history().UndoCount(), 1u);
}

// ---- What is kept

// A step keeps the enabling and the labels with the board, so undo gives
// them back as they were; only changes of the puzzle or the snapshot are
// news for the recovery file.
TEST(SessionKeeping, UndoBringsBackTheLabelsAndTheEnablingAndRecoveryHearsOfThePuzzleOnly) {
    SolverSession session;
    EXPECT_EQ(session.RecoveryText(), "");
    EXPECT_FALSE(session.CountsShown());
    EXPECT_TRUE(session.Press(Button::ProblemEntry).keptChanged);
    session.ChoosePaletteDigit(5);
    EXPECT_TRUE(session.PressCell(0, 0, CellPress::Place).keptChanged);
    EXPECT_TRUE(session.Press(Button::AnswerEntry).keptChanged);
    // A press that finds nothing disables its button and is no step.
    EXPECT_FALSE(session.Press(Button::RowNakedPairs).keptChanged);
    EXPECT_FALSE(session.IsEnabled(Button::RowNakedPairs));
    EXPECT_FALSE(session.Press(Button::MarkNakedSingles).keptChanged);
    EXPECT_TRUE(session.Press(Button::KeepSnapshot).keptChanged);
    EXPECT_FALSE(session.Press(Button::KeepSnapshot).keptChanged);
    EXPECT_NE(session.RecoveryText(), "");
    EXPECT_EQ(session.history().UndoCount(), 3u);

    EXPECT_TRUE(session.Undo().keptChanged);  // 答え入力
    EXPECT_EQ(session.board().inputMode, problemEntry);
    EXPECT_TRUE(AllToolButtonsEnabled(session, false));
    EXPECT_TRUE(session.Redo().keptChanged);
    EXPECT_TRUE(AllToolButtonsEnabled(session, true));  // as 答え入力 left them
    session.Undo();
    session.Undo();
    session.Undo();
    EXPECT_EQ(session.board().inputMode, noMode);
    EXPECT_FALSE(session.CountsShown());
    EXPECT_TRUE(AllToolButtonsEnabled(session, true));
    EXPECT_FALSE(session.Undo().keptChanged);  // nothing left to undo
    // The snapshot is no part of a step.
    EXPECT_EQ(session.board().snapshotDigit[0][0], 5);
    EXPECT_TRUE(session.Redo().keptChanged);
    EXPECT_TRUE(session.CountsShown());
}

TEST(SessionKeeping, RecoveredBoardIsOneStepWithItsSnapshot) {
    SolverSession earlier;
    earlier.Press(Button::ProblemEntry);
    earlier.ChoosePaletteDigit(3);
    earlier.PressCell(4, 4, CellPress::Place);
    earlier.Press(Button::KeepSnapshot);
    earlier.Press(Button::AnswerEntry);
    earlier.ChoosePaletteDigit(6);
    earlier.PressCell(0, 0, CellPress::Place);
    const std::optional<KeptPuzzle> kept = ReadRecoveryFile(earlier.RecoveryText());
    ASSERT_TRUE(kept.has_value());

    SolverSession later;
    const SessionChange change = later.Recover(*kept);
    EXPECT_TRUE(change.keptChanged);
    EXPECT_EQ(later.RecoveryText(), earlier.RecoveryText());
    EXPECT_EQ(later.history().UndoCount(), 1u);
    later.Undo();
    EXPECT_EQ(later.board().cellDigit, ByteGrid{});
    EXPECT_EQ(later.board().snapshotDigit[4][4], 3);  // undo leaves the snapshot
}

// The presses of the solution path up to a step, made as one action: one
// step of the history, the board the step left, the same board as the
// presses made one by one, and one undo back to where it started.
TEST(SessionKeeping, PressesInOrderAreOneStepAndLeaveWhatThePressesOneByOneLeave) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    for (const std::size_t i : {std::size_t{0}, std::size_t{7}}) {
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        SolverSession session;
        session.OpenPuzzle(puzzle_files::PuzzleDataFromGivens(Grid(puzzles[i].givens)));
        const SolutionPath path = FindPath(session.board());
        ASSERT_GT(path.steps.size(), 3u);
        std::vector<Button> presses;
        for (std::size_t k = 0; k < path.steps.size(); ++k) {
            presses.insert(presses.end(), path.steps[k].presses.begin(),
                           path.steps[k].presses.end());
            if (k != 2 && k + 1 != path.steps.size()) {
                continue;
            }
            SCOPED_TRACE("to step " + std::to_string(k + 1));
            const Board start = session.board();
            const UndoState before = PackBoard(start);
            const std::size_t steps = session.history().UndoCount();
            const SessionChange change = session.PressInOrder(presses);
            EXPECT_TRUE(session.board() == path.steps[k].after);
            EXPECT_EQ(session.history().UndoCount(), steps + 1);
            // The recovery file keeps digits, not candidates.
            EXPECT_EQ(change.keptChanged, session.board().cellDigit != start.cellDigit);
            // No "変化あり" for each technique on the way.
            EXPECT_EQ(StepsText(change).find("message"), std::string::npos) << StepsText(change);

            SolverSession oneByOne;
            oneByOne.OpenPuzzle(puzzle_files::PuzzleDataFromGivens(Grid(puzzles[i].givens)));
            for (const Button button : presses) {
                oneByOne.Press(button);
            }
            EXPECT_TRUE(oneByOne.board() == session.board());

            // What they did together: every fill, and what was ruled out of
            // the cells still empty.
            ASSERT_TRUE(change.press.has_value());
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    EXPECT_EQ(change.press->filled[r][c],
                              start.cellDigit[r][c] != 0 ? 0 : session.board().cellDigit[r][c]);
                    if (session.board().cellDigit[r][c] != 0) {
                        EXPECT_EQ(change.press->ruledOut[r][c], 0);
                    }
                }
            }
            session.Undo();
            EXPECT_EQ(PackBoard(session.board()), before);
            session.Redo();
        }
    }
}

// On the way, the duplicate message shows once, however many presses show it.
TEST(SessionDrawing, PressesInOrderShowTheDuplicateOnce) {
    SolverSession session;
    session.board() = BoardFromDigits("5.........5" + std::string(70, '.'));
    session.board().inputMode = answerEntry;
    const std::vector<Button> presses{Button::FillBoxHiddenSingles, Button::FillSingles,
                                      Button::FillBoxHiddenSingles};
    const SessionChange change = session.PressInOrder(presses);
    const std::string steps = StepsText(change);
    EXPECT_NE(steps.find("message 間違っています。 / 重複\n"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("message"), steps.rfind("message")) << steps;
}

// ---- The hint

TEST(SessionHint, NamesAnEnabledButtonFirstAndSaysHowToGetADisabledOneBack) {
    SolverSession session;
    session.board() = BoardFromCandidates("r0c0=37 r0c1=37");
    session.board().inputMode = answerEntry;
    const auto everyButton = [](Button) { return true; };
    EXPECT_EQ(session.NextHint(everyButton).button, Button::BoxNakedPairs);
    session.SetEnabled(Button::BoxNakedPairs, false);
    EXPECT_EQ(session.NextHint(everyButton).button, Button::RowNakedPairs);
    // Out of reach counts as not there at all.
    EXPECT_EQ(session.NextHint([](Button b) { return b != Button::RowNakedPairs; }).button,
              Button::BoxNakedPairs);
    session.SetEnabled(Button::RowNakedPairs, false);
    const Hint disabled = session.NextHint(everyButton);
    EXPECT_EQ(disabled.button, Button::BoxNakedPairs);
    EXPECT_EQ(disabled.text,
              "口22: 14 個の候補を消せます。\nこのボタンは今は押せません。"
              "盤面をクリックすると押せるようになります。");

    session.board().inputMode = problemEntry;
    const Hint entering = session.NextHint(everyButton);
    EXPECT_EQ(entering.kind, HintKind::Nothing);
    EXPECT_EQ(entering.text, "問題の入力中です。「答え入力」を押すとヒントを出せます。");
}

}  // namespace
}  // namespace marvik::testing
