// Pressing the buttons to the end as a user would: one round is the 18
// technique buttons in their table order, then the second-row "*"
// (FillSingles), then the second-row "口" (FillBoxHiddenSingles), each pressed
// through the same function
// the window calls, whether or not the window would have it enabled. Rounds
// repeat until a whole round changes neither the cube nor a digit. Between
// fills the loop tells each press what the last one left refreshed
// (KnownRefresh), so the press skips only work that would change nothing.
// A run may press only some of the buttons: the others are left out of every
// round as if they were not there.
#pragma once

#include <array>
#include <functional>

#include "board/Board.h"
#include "board/PressReport.h"
#include "solving/ButtonSet.h"
#include "techniques/TechniqueFrame.h"

namespace marvik {

// The buttons of one round, in pressing order.
extern const std::array<Button, 20> roundButtons;
// The same buttons as a set.
extern const ButtonSet allRoundButtons;

// What one press did.
struct PressRecord {
    int round = 0;  // 1 for the first round
    Button button = Button::Pointing;
    // Candidates the technique ruled out, as the frame counts them (the
    // exclusions of placed digits are not the technique's); 0 for a fill.
    int ruledOut = 0;
    // Empty cells a fill filled; 0 for a technique.
    int placed = 0;
    // What the press marked, filled, said and enabled; valid while the
    // observer is called.
    const PressReport* report = nullptr;
};

// Called after every press with the board as the press left it; returning
// false ends the run there.
using PressObserver = std::function<bool(const PressRecord&, const Board&)>;

struct SolveReport {
    // Rounds pressed, the last one (which changed nothing) included.
    int rounds = 0;
    // Totals over the run, indexed by button number: candidates ruled out by
    // each technique button and cells filled by each fill button.
    std::array<int, buttonNumberEnd> ruledOut{};
    std::array<int, buttonNumberEnd> placed{};
    // Every cell holds a digit and each row, column and box holds each digit once.
    bool solved = false;
    // "間違っています。" titled "重複" was shown at least once.
    bool duplicateShown = false;
    // An empty cell has every digit ruled out. Such a cell can never be filled,
    // so once it happens it lasts to the end.
    bool emptyCellWithoutCandidate = false;
    // The observer ended the run before a round changed nothing.
    bool stopped = false;

    bool Contradiction() const { return duplicateShown || emptyCellWithoutCandidate; }
};

// Presses the rounds on board until one changes nothing (or the observer
// stops the run). searches may be Plain, to run the written loop nests of the
// technique searches. Only the buttons of pressed are pressed, in their
// places in the round; a round of the others changes nothing and ends the run.
SolveReport PressButtonsToTheEnd(Board& board, const PressObserver& onPress = {},
                                 Searches searches = Searches::Fast,
                                 ButtonSet pressed = allRoundButtons);

// Every cell holds a digit and each row, column and box holds each digit once.
bool IsSolved(const Board& board);

// Some empty cell has all nine digits ruled out in the cube.
bool HasEmptyCellWithoutCandidate(const Board& board);

}  // namespace marvik
