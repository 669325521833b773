/*
 * Runs marvik's session: most actions go through Changing, which compares the kept puzzle before
 * and after to set keptChanged. Inside, an action captures an UndoState, changes the board, and
 * appends view steps in order to the SessionChange while updating picture_ and the enabled-button
 * bitmask to match. It ends with RecordStep, which adds a history entry only when the captured
 * state changed. The solutions of the givens are cached in solutions_, keyed by the givens grid,
 * so hints and checks search again only after the givens change.
 */
#include "solver_session/SolverSession.h"

#include <algorithm>

#include "solver_session/AnswerCheck.h"
#include "solver_session/BoardPuzzle.h"
#include "solver_session/CandidateEdits.h"
#include "solver_session/CellEntry.h"
#include "techniques/TechniqueFrame.h"

namespace marvik {

namespace {

// NextHint uses these: the first when problem entry finds nothing, the second added when only a
// disabled button applies, and the third added after it only in answer entry.
const char* const problemEntryHint = "問題の入力中です。「答え入力」を押すとヒントを出せます。";
const char* const disabledHint = "このボタンは今は押せません。";
const char* const clickToEnableHint = "盤面をクリックすると押せるようになります。";

// One bit per button in enabledButtons_, at NumberOf(button); a button numbered 3 gives 0b1000.
// The number must stay below 32 to fit the uint32 mask.
constexpr std::uint32_t Bit(Button button) {
    return 1u << NumberOf(button);
}

}  // namespace

// Every button in allButtons starts enabled.
SolverSession::SolverSession() {
    for (const Button button : allButtons) {
        enabledButtons_ |= Bit(button);
    }
}

bool SolverSession::IsEnabled(Button button) const {
    return (enabledButtons_ & Bit(button)) != 0;
}

void SolverSession::SetEnabled(Button button, bool enabled) {
    // Sets or clears only this button's bit, so the other buttons keep their state.
    enabledButtons_ = enabled ? enabledButtons_ | Bit(button) : enabledButtons_ & ~Bit(button);
}

// Starts every digit at 9 and subtracts one per cell holding it; 0 and out-of-range values are
// skipped. Three 5s leave remaining[4] at 6, and ten 5s from a file leave -1.
std::array<int, 9> SolverSession::RemainingCounts() const {
    std::array<int, 9> remaining;
    remaining.fill(9);
    for (const auto& row : board_.cellDigit) {
        for (const std::uint8_t digit : row) {
            if (digit >= 1 && digit <= 9) {
                --remaining[digit - 1];
            }
        }
    }
    return remaining;
}

puzzle_files::PuzzleData SolverSession::Puzzle() const {
    return TakePuzzle(board_);
}

std::string SolverSession::RecoveryText() const {
    const KeptPuzzle kept = KeptPuzzleOf(board_);
    // A default KeptPuzzle means the board and snapshot are as at start, so the text is empty
    // rather than a file of blank puzzles.
    return kept == KeptPuzzle{} ? std::string() : WriteRecoveryFile(kept);
}

template <typename Action>
SessionChange SolverSession::Changing(Action action) {
    SessionChange change;
    const KeptPuzzle kept = KeptPuzzleOf(board_);
    action(change);
    // True whenever the puzzle, the snapshot or either exclusion grid differs, whichever the
    // action changed, including undo and redo.
    change.keptChanged = KeptPuzzleOf(board_) != kept;
    return change;
}

void SolverSession::ChoosePaletteDigit(int digit) {
    marvik::ChoosePaletteDigit(board_, digit);
}

SessionChange SolverSession::PressCell(int row, int col, CellPress press) {
    return Changing([&](SessionChange& change) {
        // Taken before the entry, so RecordStep can compare against it; CellPress::Other calls
        // neither entry function and leaves entry default-constructed.
        const UndoState before = CaptureState();
        EntryResult entry;
        if (press == CellPress::Place) {
            entry = PlaceDigit(board_, row, col);
        } else if (press == CellPress::Erase) {
            entry = EraseCell(board_, row, col);
        }
        const bool drawn = entry.change == CellChange::Placed || entry.change == CellChange::Erased;
        // An erase clears "solved" before the solved test below, so only a press that completes
        // the board again can show it.
        if (entry.change == CellChange::Erased) {
            solvedShown_ = false;
        }
        if (drawn) {
            DrawCell(change, row, col, entry.shows);
        }
        // RefreshAndTestSolved runs only when the entry asks for the check, because of the
        // short-circuit.
        if (entry.checkSolved && RefreshAndTestSolved(board_)) {
            solvedShown_ = true;
        }
        // Any press in answer entry, even one that places nothing, gives the
        // tool buttons back.
        if (board_.inputMode == answerEntry) {
            SetToolButtonsEnabled(true);
        }
        // Every press updates the counts, so countsShown_ becomes true even when nothing was
        // placed.
        ShowCounts(change);
        if (drawn) {
            // Only a drawn cell records a step; tool enabling or counts changed by a press that
            // drew nothing join the next recorded step.
            RecordStep(before);
        }
    });
}

SessionChange SolverSession::Press(Button button) {
    return Changing([&](SessionChange& change) {
        const UndoState before = CaptureState();
        switch (button) {
            case Button::ProblemEntry:
                // Picture and tool buttons are reset before the board is cleared; RecordStep comes
                // last so the after state holds the new mode, enabling and counts.
                ClearPicture(change);
                SetToolButtonsEnabled(false);
                board_.inputMode = problemEntry;
                board_.ClearBoard();
                solvedShown_ = false;
                ShowCounts(change);
                RecordStep(before);
                break;
            case Button::AnswerEntry:
                board_.inputMode = answerEntry;
                SetToolButtonsEnabled(true);
                RecordStep(before);
                break;
            case Button::KeepSnapshot:
                // Keeping a snapshot records no history step, but Changing still reports
                // keptChanged when the snapshot differs.
                KeepSnapshot(board_, TakePuzzle(board_));
                board_.snapshotExcludedByPerson = board_.excludedByPerson;
                break;
            case Button::RestoreSnapshot: {
                // The person's exclusions, those kept with the snapshot and
                // those made since, stay in the cells the snapshot leaves
                // empty.
                MaskGrid byPerson = board_.excludedByPerson;
                // Cell by cell, a digit ruled out now and a digit kept with the snapshot both
                // stay: 3 ruled out now and 7 in the snapshot give both.
                for (int r = 0; r < 9; ++r) {
                    for (int c = 0; c < 9; ++c) {
                        byPerson[r][c] = static_cast<std::int16_t>(
                            byPerson[r][c] | board_.snapshotExcludedByPerson[r][c]);
                    }
                }
                // The merged grid was copied before PutPuzzle replaced the board, and is put back
                // only afterwards.
                PutPuzzle(board_, SnapshotOf(board_));
                PutBackExcludedByPerson(board_, byPerson);
                ShowPuzzle(change);
                RecordStep(before);
                break;
            }
            case Button::Quit:
                break;
            default: {
                // A mark changes no digit and no candidate a step keeps
                // apart from its refresh: no step. A fill is a step when it
                // filled a cell, a technique press when it ruled something
                // out beyond what the refresh at its start rules out.
                const puzzle_files::PuzzleData puzzle = TakePuzzle(board_);
                PressReport report;
                const PressEffect effect = PressButton(board_, button, report);
                TakeReport(report, change);
                // Marks leave change.press unset as well as recording no step.
                if (IsMarkButton(button)) {
                    break;
                }
                if (TakePuzzle(board_) != puzzle || effect.RuledOutCount() > 0) {
                    RecordStep(before);
                }
                change.press = effect;
                break;
            }
        }
    });
}

SessionChange SolverSession::PressInOrder(const std::vector<Button>& buttons) {
    return Changing([&](SessionChange& change) {
        const UndoState before = CaptureState();
        PressEffect all;
        for (const Button button : buttons) {
            // Only fill and technique buttons take part; any other button in the list is skipped
            // without a message.
            if (!IsFillButton(button) && !IsTechniqueButton(button)) {
                continue;
            }
            PressReport report;
            const PressEffect effect = PressButton(board_, button, report);
            TakeReport(report, change);
            // The merged effect names the last button pressed. ruledOut is ORed over the presses,
            // and filled keeps the first nonzero digit a cell got.
            all.button = button;
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    all.ruledOut[r][c] |= effect.ruledOut[r][c];
                    all.filled[r][c] =
                        all.filled[r][c] != 0 ? all.filled[r][c] : effect.filled[r][c];
                }
            }
        }
        // As for one press: a step when something was filled or ruled out.
        const bool changed = all.Changed();
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (board_.cellDigit[r][c] != 0) {
                    all.ruledOut[r][c] = 0;
                }
            }
        }
        // A long run would otherwise stop at a message box for every
        // technique that found something.
        std::vector<MessageShown> shown;
        // Drops every "change found" message and each message equal to one already seen. shown
        // records dropped ones too, so each other message stays once.
        std::erase_if(change.steps, [&](const ViewStep& step) {
            const auto* message = std::get_if<MessageShown>(&step);
            if (message == nullptr) {
                return false;
            }
            const bool drop = *message == PressMessageShown(PressMessage::ChangeFound) ||
                              std::find(shown.begin(), shown.end(), *message) != shown.end();
            shown.push_back(*message);
            return drop;
        });
        if (changed) {
            RecordStep(before);
        }
        change.press = all;
    });
}

// Loading the puzzle and redrawing it make one undo step.
SessionChange SolverSession::OpenPuzzle(const puzzle_files::PuzzleData& puzzle) {
    return Changing([&](SessionChange& change) {
        const UndoState before = CaptureState();
        PutPuzzle(board_, puzzle);
        ShowPuzzle(change);
        RecordStep(before);
    });
}

SessionChange SolverSession::OpenPuzzle(const puzzle_files::PuzzleData& puzzle,
                                        const puzzle_files::CandidateGrid& candidates) {
    return Changing([&](SessionChange& change) {
        const UndoState before = CaptureState();
        PutPuzzle(board_, puzzle);
        PutCandidates(board_, candidates);
        ShowPuzzle(change);
        RecordStep(before);
    });
}

SessionChange SolverSession::Recover(const KeptPuzzle& kept) {
    return Changing([&](SessionChange& change) {
        const UndoState before = CaptureState();
        PutPuzzle(board_, kept.puzzle);
        KeepSnapshot(board_, kept.snapshot);
        // The snapshot's exclusions are set as they are, but the board's go through
        // PutExcludedByPerson only when there are any.
        board_.snapshotExcludedByPerson = kept.snapshotExcludedByPerson;
        if (kept.excludedByPerson != MaskGrid{}) {
            PutExcludedByPerson(board_, kept.excludedByPerson);
        }
        ShowPuzzle(change);
        RecordStep(before);
    });
}

SessionChange SolverSession::ToggleCandidate(int row, int col, int digit) {
    return Changing([&](SessionChange& change) {
        const UndoState before = CaptureState();
        const CandidateEdit edit = marvik::ToggleCandidate(board_, row, col, digit);
        // The note is set even on refusal. A refusal returns before the tool buttons or the
        // history are touched.
        change.note = CandidateEditText(edit, row, col, digit);
        if (!Changed(edit)) {
            change.refused = true;
            return;
        }
        if (board_.inputMode == answerEntry) {
            SetToolButtonsEnabled(true);
        }
        RecordStep(before);
    });
}

SessionChange SolverSession::Undo() {
    return Changing([&](SessionChange& change) {
        // With nothing to undo, the change holds no steps and keptChanged stays false.
        if (const UndoState* state = history_.Undo()) {
            ShowState(*state, change);
        }
    });
}

SessionChange SolverSession::Redo() {
    return Changing([&](SessionChange& change) {
        if (const UndoState* state = history_.Redo()) {
            ShowState(*state, change);
        }
    });
}

Hint SolverSession::NextHint(const ButtonFilter& reachable) const {
    Hint hint;
    // A mistake the exact solver finds comes before a button.
    const auto mistake = [&]() -> std::optional<Hint> {
        return HasGivens(board_) ? MistakeHint(board_, SolutionsOfGivens()) : std::nullopt;
    };
    // In problem entry only board problems and mistakes in the givens are looked for, then the
    // entry text; no button hint is sought.
    if (board_.inputMode == problemEntry) {
        hint = FindBoardProblem(board_);
        if (hint.kind == HintKind::Nothing) {
            hint = mistake().value_or(hint);
        }
        if (hint.kind == HintKind::Nothing) {
            hint.text = problemEntryHint;
        }
        return hint;
    }
    if (std::optional<Hint> warning = mistake()) {
        return *warning;
    }
    // First only buttons both reachable and enabled. The second search ignores the enabling but is
    // used only when it names a button.
    hint = FindHint(board_, [&](Button button) { return reachable(button) && IsEnabled(button); });
    if (hint.kind == HintKind::Nothing) {
        Hint disabled = FindHint(board_, reachable);
        if (disabled.button) {
            hint = std::move(disabled);
            hint.text += std::string("\n") + disabledHint;
            if (board_.inputMode == answerEntry) {
                hint.text += clickToEnableHint;
            }
        }
    }
    return hint;
}

bool SolverSession::ShowsWaitCursor(Button button) {
    const TechniqueButton* technique = FindTechniqueButton(button);
    return technique != nullptr && technique->waitCursor;
}

// Counting to two is enough to tell none, one or several. mutable lets const checks fill the
// cache; a different givens grid replaces it.
const exact_solver::Solutions& SolverSession::SolutionsOfGivens() const {
    const exact_solver::Grid givens = GivensGrid(board_);
    if (!solutions_ || solutions_->first != givens) {
        solutions_.emplace(givens, exact_solver::CountSolutions(givens, 2));
    }
    return solutions_->second;
}

bool SolverSession::SolutionsAtHand() const {
    // No givens counts as at hand, since the checks then need no search.
    return !HasGivens(board_) || (solutions_ && solutions_->first == GivensGrid(board_));
}

void SolverSession::KeepSolutions(const exact_solver::Grid& givens,
                                  const exact_solver::Solutions& solutions) {
    solutions_.emplace(givens, solutions);
}

void SolverSession::Say(SessionChange& change, std::string text) {
    change.steps.emplace_back(std::in_place_type<MessageShown>, std::move(text),
                              std::string(checkTitle));
}

// Const and outside Changing: only a message, with no history step and no change to the board.
SessionChange SolverSession::CheckPuzzle() const {
    SessionChange change;
    Say(change, HasGivens(board_) ? PuzzleCheckText(board_, SolutionsOfGivens())
                                  : Phrase(CheckText::NoGivens));
    return change;
}

SessionChange SolverSession::CheckAnswers() const {
    SessionChange change;
    if (!HasGivens(board_)) {
        Say(change, Phrase(CheckText::NoGivens));
        return change;
    }
    const exact_solver::Solutions& solutions = SolutionsOfGivens();
    AnswerReview review;
    // Cells are marked only for a single solution; otherwise review stays default for the message.
    if (solutions.count == 1) {
        review = ReviewAnswers(board_, solutions.first);
        change.steps.emplace_back(std::in_place_type<AnswersMarked>, review.marks);
    }
    Say(change, AnswerCheckText(board_, solutions, review));
    return change;
}

SessionChange SolverSession::UndoToLastCorrect() {
    return Changing([&](SessionChange& change) {
        if (!HasGivens(board_)) {
            Say(change, Phrase(CheckText::NoGivens));
            return;
        }
        const exact_solver::Solutions& solutions = SolutionsOfGivens();
        if (solutions.count != 1) {
            Say(change, NoSingleSolutionText(board_, solutions));
            return;
        }
        // The number of undos from the current state back to the latest correct one; 0 means the
        // board is already correct.
        const std::optional<std::size_t> undos =
            UndosToCorrectState(history_, CaptureState(), solutions.first);
        if (!undos) {
            Say(change, Phrase(CheckText::NoCorrectState));
            return;
        }
        if (*undos == 0) {
            Say(change, Phrase(CheckText::AlreadyCorrect));
            return;
        }
        const UndoState* state = nullptr;
        // Undoing one at a time keeps every skipped step on the redo side; three undos leave state
        // at the third and the message says 3.
        for (std::size_t i = 0; i < *undos; ++i) {
            state = history_.Undo();
        }
        ShowState(*state, change);
        Say(change, Phrase(CheckText::WentBack, std::to_string(*undos)));
    });
}

AnswerMarks SolverSession::WrongAnswersAtHand() const {
    AnswerMarks marks;
    // SolutionsAtHand is checked first, so SolutionsOfGivens only reads the cache here and never
    // starts a search.
    if (HasGivens(board_) && SolutionsAtHand()) {
        const exact_solver::Solutions& solutions = SolutionsOfGivens();
        if (solutions.count == 1) {
            marks.wrongAnswer = ReviewAnswers(board_, solutions.first).marks.wrongAnswer;
        }
    }
    return marks;
}

UndoState SolverSession::CaptureState() const {
    // Besides the board, the enabling, "solved" and whether counts show are part of a step, so
    // undo brings them back too.
    UndoState state = PackBoard(board_);
    state.enabledButtons = enabledButtons_;
    state.solvedShown = solvedShown_;
    state.countsShown = countsShown_;
    return state;
}

void SolverSession::RecordStep(const UndoState& before) {
    const UndoState after = CaptureState();
    // Equal states add nothing, so a press that changes nothing leaves the redo steps in place.
    if (after != before) {
        history_.Record(before, after);
    }
}

void SolverSession::ShowPuzzle(SessionChange& change) {
    solvedShown_ = false;
    // Mode 1 disables the tool buttons, mode 2 enables them, any other mode
    // leaves them.
    if (board_.inputMode == problemEntry) {
        SetToolButtonsEnabled(false);
    } else if (board_.inputMode == answerEntry) {
        SetToolButtonsEnabled(true);
    }
    ClearPicture(change);
    // Column by column, top to bottom: givens red, others black.
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const int d = board_.cellDigit[r][c];
            // Empty cells, out-of-range digits and cells whose cellGiven is above 1 are not drawn;
            // cellGiven of 1 draws as a given.
            if (d < 1 || d > 9 || board_.cellGiven[r][c] > 1) {
                continue;
            }
            DrawCell(change, r, c, CellShows::Digit(d, board_.cellGiven[r][c] == 1));
        }
    }
    ShowCounts(change);
}

void SolverSession::ShowState(const UndoState& state, SessionChange& change) {
    // ShowPuzzle resets "solved" and the enabling, so the state's own values must be written after
    // it, not before.
    UnpackBoard(state, board_);
    ShowPuzzle(change);
    enabledButtons_ = state.enabledButtons;
    solvedShown_ = state.solvedShown;
    countsShown_ = state.countsShown;
}

void SolverSession::SetToolButtonsEnabled(bool enabled) {
    for (const Button button : toolButtons) {
        SetEnabled(button, enabled);
    }
}

void SolverSession::ShowCounts(SessionChange& change) {
    // The counts step carries RemainingCounts as the board stands at this moment.
    countsShown_ = true;
    change.steps.emplace_back(std::in_place_type<CountsUpdated>, RemainingCounts());
}

void SolverSession::TakeReport(const PressReport& report, SessionChange& change) {
    for (const PressEvent& event : report.Events()) {
        // event.value is read by kind: a mark, a digit, a message or a button number.
        switch (event.kind) {
            case PressEvent::Kind::Marked:
                DrawCell(change, event.row, event.col,
                         CellShows::Mark(static_cast<CellMark>(event.value)));
                break;
            case PressEvent::Kind::Filled:
                DrawCell(change, event.row, event.col, CellShows::Digit(event.value, false));
                break;
            case PressEvent::Kind::Said:
                change.steps.emplace_back(
                    PressMessageShown(static_cast<PressMessage>(event.value)));
                break;
            case PressEvent::Kind::Enabled:
            case PressEvent::Kind::Disabled: {
                const auto button = static_cast<Button>(event.value);
                const bool enabled = event.kind == PressEvent::Kind::Enabled;
                // The session's enabling changes as the event comes, so later events and the next
                // CaptureState see it.
                SetEnabled(button, enabled);
                change.steps.emplace_back(std::in_place_type<ButtonEnabled>, button, enabled);
                break;
            }
            case PressEvent::Kind::CountsShown:
                ShowCounts(change);
                break;
        }
    }
}

void SolverSession::ClearPicture(SessionChange& change) {
    // Reset with the step so picture() always matches what the steps drew.
    picture_ = {};
    change.steps.emplace_back(std::in_place_type<BoardCleared>);
}

void SolverSession::DrawCell(SessionChange& change, int row, int col, CellShows shows) {
    picture_[row][col] = shows;
    change.steps.emplace_back(std::in_place_type<CellDrawn>, row, col, shows);
}

}  // namespace marvik
