// marvik's state and rules as one object without Qt: the Board, the undo
// history, which buttons are enabled, whether "正解" and the remaining counts
// show, and the snapshot (which the Board holds). Each operation changes it
// as the window's action does and says what changed; the window draws that,
// then reads everything else from here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/Board.h"
#include "board/Button.h"
#include "exact_solver/ExactSolver.h"
#include "hints/CandidateView.h"
#include "hints/Hint.h"
#include "puzzle_files/PuzzleFile.h"
#include "solver_session/RecoveryFile.h"
#include "solver_session/UndoHistory.h"
#include "solving/PressEffect.h"

namespace marvik {

// ---- What an operation asks the window to draw, in the order it happened

// The board picture is cleared to its grid.
struct BoardCleared {
    friend bool operator==(const BoardCleared&, const BoardCleared&) = default;
};
// Cell (row, col) of the board picture shows something new.
struct CellDrawn {
    int row;
    int col;
    CellShows shows;
    friend bool operator==(const CellDrawn&, const CellDrawn&) = default;
};
// A message box with an OK button.
struct MessageShown {
    std::string text;
    std::string title;
    friend bool operator==(const MessageShown&, const MessageShown&) = default;
};
// A press's message as the window shows it: "変化あり" titled "複合技" when a
// technique ruled something out, "間違っています。" titled "重複" for a
// duplicate on the board.
inline MessageShown PressMessageShown(PressMessage message) {
    return message == PressMessage::ChangeFound ? MessageShown{"変化あり", "複合技"}
                                                : MessageShown{"間違っています。", "重複"};
}

struct ButtonEnabled {
    Button button;
    bool enabled;
    friend bool operator==(const ButtonEnabled&, const ButtonEnabled&) = default;
};
// The remaining counts of digits 1 to 9, as the board then was.
struct CountsUpdated {
    std::array<int, 9> remaining;
    friend bool operator==(const CountsUpdated&, const CountsUpdated&) = default;
};

// Cells marked by "答え合わせ", on show until the board changes.
struct AnswersMarked {
    AnswerMarks marks;
    friend bool operator==(const AnswersMarked&, const AnswersMarked&) = default;
};

using ViewStep = std::variant<BoardCleared, CellDrawn, MessageShown, ButtonEnabled, CountsUpdated,
                              AnswersMarked>;

// What one operation changed. A message box is modal, so the steps are drawn
// in order: what comes before a message shows while it is open, what comes
// after does not yet. Once they are drawn, the enabling, the labels and the
// undo items are read from the session as it now is.
struct SessionChange {
    std::vector<ViewStep> steps;
    // A fill or technique press: what it ruled out or filled.
    std::optional<PressEffect> press;
    // The board's puzzle or the snapshot changed, so the recovery file's text
    // may have.
    bool keptChanged = false;
    // A short sentence for the window to show beside the board, not in a
    // message box: what a candidate edit did, or why it did nothing.
    std::string note;
    // The candidate edit was refused and changed nothing.
    bool refused = false;
};

// A press on a board cell: the left mouse button places the chosen digit,
// the right one erases; any other press only ends the entry as they do.
enum class CellPress { Place, Erase, Other };

class SolverSession {
  public:
    SolverSession();

    // The board as it stands. Tests set any board through it, as a file
    // would bring it.
    const Board& board() const { return board_; }
    Board& board() { return board_; }
    const UndoHistory& history() const { return history_; }
    // What each cell of the board picture shows, as the steps drew it.
    const BoardPicture& picture() const { return picture_; }

    // ---- What shows beside the board
    bool IsEnabled(Button button) const;
    // The enabling as a press of the buttons leaves it; tests start from any.
    void SetEnabled(Button button, bool enabled);
    bool SolvedShown() const { return solvedShown_; }
    void SetSolvedShown(bool shown) { solvedShown_ = shown; }
    // The counts are empty until the first action that shows them.
    bool CountsShown() const { return countsShown_; }
    // How many of each digit 1 to 9 are left to place: 9 less the cells that
    // hold it (less than 0 when a file brought more).
    std::array<int, 9> RemainingCounts() const;

    // ---- What is kept
    // The board's mode, digits and flags, as a puzzle file holds them.
    puzzle_files::PuzzleData Puzzle() const;
    // The recovery file's text; empty while the board and the snapshot are
    // as at start, when there is nothing to recover.
    std::string RecoveryText() const;

    // ---- The user's actions
    // Digit 1 to 9 chosen on the palette: nothing to draw but the palette.
    void ChoosePaletteDigit(int digit);
    SessionChange PressCell(int row, int col, CellPress press);
    // Any button but the quit button, which is the window's.
    SessionChange Press(Button button);
    // Fill and technique buttons pressed in order, each as Press presses it,
    // as one step of the history. Of the messages the presses show,
    // "変化あり" is left out and any other shows once; the change's press is
    // what all of them together ruled out (of the cells still empty) and
    // filled.
    SessionChange PressInOrder(const std::vector<Button>& buttons);
    // A puzzle opened from a file, pasted or dropped.
    SessionChange OpenPuzzle(const puzzle_files::PuzzleData& puzzle);
    // The same with the candidates the text wrote (PutCandidates), as one step.
    SessionChange OpenPuzzle(const puzzle_files::PuzzleData& puzzle,
                             const puzzle_files::CandidateGrid& candidates);
    // The person rules digit d out of cell (row, col), or back in
    // (ToggleCandidate): one step, which in answer entry gives the tool
    // buttons back as a press on the board does, since the buttons may find
    // something now. The note says what happened; a refusal changes nothing.
    SessionChange ToggleCandidate(int row, int col, int digit);
    // A board left by an earlier run, with its snapshot.
    SessionChange Recover(const KeptPuzzle& kept);
    SessionChange Undo();
    SessionChange Redo();

    // A hint for the next step. It names only a button that `reachable`
    // allows (one the user can see and press) and that is enabled; when none
    // applies but a disabled one would, it names that one and says how to get
    // it back. In problem entry only the givens are checked.
    Hint NextHint(const ButtonFilter& reachable) const;

    // Whether the press shows the wait cursor while its searches run.
    static bool ShowsWaitCursor(Button button);

    // ---- Checks against the one solution of the givens
    // The solutions of the board's givens, counted to two: those kept for
    // these givens, else the exact solver's count now, kept for next time.
    const exact_solver::Solutions& SolutionsOfGivens() const;
    // The checks below need no search: the board has no givens, or their
    // solutions are kept.
    bool SolutionsAtHand() const;
    // Solutions counted elsewhere (the window counts on a worker thread).
    void KeepSolutions(const exact_solver::Grid& givens, const exact_solver::Solutions& solutions);

    // "問題を調べる": a message saying how many solutions the givens have;
    // nothing changes.
    SessionChange CheckPuzzle() const;
    // "答え合わせ": the cells to mark, then a message with how many answers
    // are wrong and how many cells lost their solution digit.
    SessionChange CheckAnswers() const;
    // "最後の正しい盤面に戻す": undoes the steps back to the latest state of
    // the history that is correct, at once, as that many undos; redo brings
    // them back. A message says how far it went, or why it did not.
    SessionChange UndoToLastCorrect();
    // "間違いをすぐに示す": the wrong answers, when the solutions are at hand
    // and there is one; else nothing marked.
    AnswerMarks WrongAnswersAtHand() const;

  private:
    // The steps of a press's report: what it drew, said and enabled, in
    // order; the enabling and the counts become the session's as they come.
    void TakeReport(const PressReport& report, SessionChange& change);
    // A step that clears the board picture, and one that draws a cell.
    void ClearPicture(SessionChange& change);
    void DrawCell(SessionChange& change, int row, int col, CellShows shows);

    // The board with the enabling and the labels, as a step keeps it.
    UndoState CaptureState() const;
    // Ends an action that changes the board: a step from before to now,
    // unless nothing changed. Steps undone so far are dropped.
    void RecordStep(const UndoState& before);
    // Shows the puzzle anew, after a file open or a restore: "正解" cleared,
    // the enabling for the mode, the board picture cleared and the digits
    // drawn again, the counts.
    void ShowPuzzle(SessionChange& change);
    // Brings back a state of the history.
    void ShowState(const UndoState& state, SessionChange& change);
    void SetToolButtonsEnabled(bool enabled);
    void ShowCounts(SessionChange& change);
    // Runs action on change, and sets keptChanged when what is kept changed.
    template <typename Action>
    SessionChange Changing(Action action);
    // A message box of the checks.
    static void Say(SessionChange& change, std::string text);

    Board board_;
    BoardPicture picture_{};
    UndoHistory history_;
    // Bit n: the button numbered n is enabled.
    std::uint32_t enabledButtons_ = 0;
    bool solvedShown_ = false;
    bool countsShown_ = false;
    // The last givens counted and their solutions.
    mutable std::optional<std::pair<exact_solver::Grid, exact_solver::Solutions>> solutions_;
};

}  // namespace marvik
