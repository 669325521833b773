// The undo history of the window: every step keeps the whole state before
// and after it, packed, so that undo and redo bring either back exactly; the
// state before a step is shared with the step before it when they are equal.
// No Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "board/Board.h"

namespace marvik {

// The state of the board and of what the window shows beside it, packed: a
// digit in four bits, the filled and given flags, the ruled-out cube, the
// masks and the person's exclusions in one bit per entry (348 bytes). The
// palette choice, the current cell and the snapshot are not part of it.
struct UndoState {
    std::uint8_t inputMode = noMode;
    // Cell i (row-major, 9·row + col) in the low half of byte i / 2 for even
    // i, in the high half for odd i.
    std::array<std::uint8_t, 41> digits{};
    // Bit i: cell i.
    std::array<std::uint8_t, 11> filled{};
    std::array<std::uint8_t, 11> given{};
    // Bit 81·(d − 1) + i: digit d is ruled out of cell i, in the cube and in
    // the masks of the last refresh.
    std::array<std::uint8_t, 92> excluded{};
    std::array<std::uint8_t, 92> masks{};
    // The same bits of excludedByPerson.
    std::array<std::uint8_t, 92> byPerson{};

    // What the window shows, set by the window: bit n is set when the button
    // numbered n is enabled; "正解" shows; the remaining counts show their
    // numbers (they are empty at start).
    std::uint32_t enabledButtons = 0;
    bool solvedShown = false;
    bool countsShown = false;

    friend bool operator==(const UndoState&, const UndoState&) = default;
};

// The board's mode, digits, flags, cube, masks and the person's exclusions;
// what the window shows is
// left for the window to add. Digits are 0 to 9 and flags 0 or 1, as cell
// entry, the fills and the file reader leave them.
UndoState PackBoard(const Board& board);

// Puts the packed mode, digits and flags on the emptied board (PutPuzzle),
// then the cube, the masks and the person's exclusions. The palette choice, the current cell and
// the snapshot stay.
void UnpackBoard(const UndoState& state, Board& board);

class UndoHistory {
  public:
    // Far more steps than a session of solving makes; beyond it the oldest
    // steps are dropped.
    static constexpr std::size_t defaultCapacity = 50000;

    explicit UndoHistory(std::size_t capacity = defaultCapacity);

    // A new step from before to after. The steps undone so far can no longer
    // be redone, and a full history drops its oldest step.
    void Record(const UndoState& before, const UndoState& after);

    // The state before the last step done, which now counts as undone; null
    // when there is nothing to undo.
    const UndoState* Undo();
    // The state after the first step undone, which now counts as done again;
    // null when there is nothing to redo.
    const UndoState* Redo();

    // The state that `undos` calls of Undo() would bring back, 1 to
    // UndoCount(); nothing is undone.
    const UndoState& StateAfterUndos(std::size_t undos) const;

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The number of steps that can be undone, and that can be redone.
    std::size_t UndoCount() const { return done_; }
    std::size_t RedoCount() const { return steps_.size() - done_; }

  private:
    struct Step {
        UndoState after;
        // The state before the step when it is not the state after the step
        // before it: an action that is no step (a technique press that found
        // nothing, a mark button) changed something in between. Most steps
        // need none.
        std::unique_ptr<UndoState> before;
    };
    std::deque<Step> steps_;
    std::size_t done_ = 0;
    std::size_t capacity_;
};

}  // namespace marvik
