// Pressing a tool button: what the press ruled out or filled, with the
// candidates as the next press would test them. The window, the hint, the
// path and the command line all press through PressButton.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/PressReport.h"

namespace marvik {

// The digits of a set, counted.
int DigitCount(std::uint16_t set);

// The candidates of every cell as the next mark, fill or technique press
// would test them: the cube after a refresh of the placed digits, with every
// exclusion the techniques made so far. A filled cell has none. Works on a
// copy; the board is not touched.
DigitSets RemainingCandidates(const Board& board);

// The cube as a refresh would leave it, taken on a copy.
ExclusionCube RefreshedCube(const Board& board);

// What one press did beyond the refresh that opens it.
struct PressEffect {
    Button button = Button::ProblemEntry;
    // The digits the press's searches ruled out of each cell: the cube after
    // the press minus the cube after its own opening refresh. Only technique
    // presses rule out; the fills leave the cube alone.
    DigitSets ruledOut{};
    // The digit a fill placed in each cell, 0 where it placed none.
    ByteGrid filled{};

    int RuledOutCount() const;
    int FilledCount() const;
    bool Changed() const { return RuledOutCount() > 0 || FilledCount() > 0; }
};

// The digits that were candidates in start and are ruled out in after, per
// cell.
DigitSets RuledOutBetween(const ExclusionCube& start, const ExclusionCube& after);
// The digits of after in the cells empty in before.
ByteGrid FilledBetween(const ByteGrid& before, const ByteGrid& after);

// Presses a mark, fill or technique button exactly as the window does:
// what it marked, filled, said and enabled goes into report (after what the
// report holds), and the return says what it ruled out or filled. The marks
// fill and rule out nothing, so their effect is empty; any other button does
// nothing.
PressEffect PressButton(Board& board, Button button, PressReport& report);

}  // namespace marvik
