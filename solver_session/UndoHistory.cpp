/*
 * Packs a board into a fixed-size UndoState and back, and keeps the steps between such states for
 * undo and redo. Each cell's digit takes four bits, and each flag or digit-and-cell entry takes
 * one bit. Each step stores its state after, plus a copy of the state before only when that
 * differs from the previous step's state after. done_ splits the deque: steps below it can be
 * undone, steps from it on can be redone.
 */
#include "solver_session/UndoHistory.h"

#include <utility>

#include "solver_session/BoardPuzzle.h"

namespace marvik {

// Each step holds one or two of them; keep them small.
static_assert(sizeof(UndoState) <= 348);

namespace {

template <std::size_t N>
void SetBit(std::array<std::uint8_t, N>& bits, int i, bool on) {
    // Bits are only ever set, never cleared, so the arrays must start zeroed, as a fresh
    // UndoState's are.
    if (on) {
        bits[i / 8] = static_cast<std::uint8_t>(bits[i / 8] | 1 << (i % 8));
    }
}

template <std::size_t N>
std::uint8_t Bit(const std::array<std::uint8_t, N>& bits, int i) {
    return static_cast<std::uint8_t>(bits[i / 8] >> (i % 8) & 1);
}

}  // namespace

UndoState PackBoard(const Board& board) {
    const PuzzleData puzzle = TakePuzzle(board);
    UndoState state;
    state.inputMode = puzzle.inputMode;
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9;
        const int c = i % 9;
        // Cell 10 (row 1, col 1) lands in the low half of byte 5 and cell 11 in its high half; the
        // & 15 keeps a digit from spilling into its neighbour.
        state.digits[i / 2] = static_cast<std::uint8_t>(
            state.digits[i / 2] | (puzzle.cellDigit[r][c] & 15) << (i % 2 * 4));
        SetBit(state.filled, i, puzzle.cellFilled[r][c] != 0);
        SetBit(state.given, i, puzzle.cellGiven[r][c] != 0);
        for (int d = 1; d <= 9; ++d) {
            // Digit 3 of cell 10 is bit 81·2 + 10 = 172, which is byte 21, bit 4; the largest
            // index, 728, needs the 92nd byte.
            SetBit(state.excluded, 81 * (d - 1) + i, board.excluded[d - 1][r][c] != 0);
            SetBit(state.masks, 81 * (d - 1) + i,
                   (board.excludedMask[r][c] & digitBit[d - 1]) != 0);
            SetBit(state.byPerson, 81 * (d - 1) + i,
                   (board.excludedByPerson[r][c] & digitBit[d - 1]) != 0);
        }
    }
    return state;
}

void UnpackBoard(const UndoState& state, Board& board) {
    PuzzleData puzzle;
    puzzle.inputMode = state.inputMode;
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9;
        const int c = i % 9;
        puzzle.cellDigit[r][c] = static_cast<std::uint8_t>(state.digits[i / 2] >> (i % 2 * 4) & 15);
        puzzle.cellFilled[r][c] = Bit(state.filled, i);
        puzzle.cellGiven[r][c] = Bit(state.given, i);
    }
    // The cube entries below are assigned outright, while the two masks only gain bits by OR on
    // top of what PutPuzzle left.
    PutPuzzle(board, puzzle);
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9;
        const int c = i % 9;
        for (int d = 1; d <= 9; ++d) {
            board.excluded[d - 1][r][c] = Bit(state.excluded, 81 * (d - 1) + i);
            for (const auto& [bits, masks] :
                 {std::pair{&state.masks, &board.excludedMask},
                  std::pair{&state.byPerson, &board.excludedByPerson}}) {
                if (Bit(*bits, 81 * (d - 1) + i) != 0) {
                    (*masks)[r][c] = static_cast<std::int16_t>((*masks)[r][c] | digitBit[d - 1]);
                }
            }
        }
    }
}

UndoHistory::UndoHistory(std::size_t capacity) : capacity_(capacity) {}

void UndoHistory::Record(const UndoState& before, const UndoState& after) {
    // Drops the steps that could still be redone.
    steps_.resize(done_);
    Step step{after, nullptr};
    // After A→B, recording B→C stores no before, since the previous step's state after already is
    // B.
    if (steps_.empty() || steps_.back().after != before) {
        step.before = std::make_unique<UndoState>(before);
    }
    steps_.push_back(std::move(step));
    if (steps_.size() > capacity_) {
        // The new oldest step keeps its own copy of the state before it.
        if (!steps_[1].before) {
            steps_[1].before = std::make_unique<UndoState>(steps_[0].after);
        }
        steps_.pop_front();
    }
    done_ = steps_.size();
}

const UndoState* UndoHistory::Undo() {
    if (!CanUndo()) {
        return nullptr;
    }
    // Looked up before done_ drops, since StateAfterUndos counts back from done_.
    const UndoState* state = &StateAfterUndos(1);
    --done_;
    return state;
}

const UndoState& UndoHistory::StateAfterUndos(std::size_t undos) const {
    // The oldest step always keeps its state before.
    const std::size_t step = done_ - undos;
    // With undos = 1 and done_ = 2, step 1 is read: its own before when it kept one, else step 0's
    // after.
    return steps_[step].before ? *steps_[step].before : steps_[step - 1].after;
}

const UndoState* UndoHistory::Redo() {
    if (!CanRedo()) {
        return nullptr;
    }
    ++done_;
    return &steps_[done_ - 1].after;
}

}  // namespace marvik
