// Single digits: the four mark buttons, the two fill buttons, the fills they
// run and the duplicate check after a fill. What they mark, fill, say and
// enable goes into the press's report.
#pragma once

#include "board/Board.h"
#include "board/PressReport.h"

namespace marvik {

// ---- Fills ----
// A fill reports the cell and its digit, then writes cellDigit and
// cellFilled. None of them refreshes or touches the cube or the masks, so all
// tests of one button rest on the state of its last refresh.

// For each digit 1 to 9, a row-major scan for cells whose mask leaves exactly
// that digit. Sets fillMade when it fills.
void FillNakedSingles(Board& board, PressReport& report);
// Hidden singles of the rows: rows 0 to 8, columns 0 to 8, digits 1 to 9.
// Sets fillMade when it fills.
void FillRowHiddenSingles(Board& board, PressReport& report);
// Hidden singles of the columns: columns 0 to 8, rows 0 to 8, digits 1 to 9.
// Sets fillMade when it fills.
void FillColumnHiddenSingles(Board& board, PressReport& report);
// One pass over the boxes in reading order, cells row by row, digits 1 to 9.
// Returns whether the pass filled anything; fillMade is not touched.
bool FillBoxHiddenSingles(Board& board, PressReport& report);

// Box duplicates always; on a full board also the total of each digit and
// column and row duplicates. Shows the duplicate message at most once.
void VerifyGrid(const Board& board, PressReport& report);

// The written loops that define the four fills and the grid check above;
// those give the same board and the same report calls in the same
// order, faster.
namespace plain {
void FillNakedSingles(Board& board, PressReport& report);
void FillRowHiddenSingles(Board& board, PressReport& report);
void FillColumnHiddenSingles(Board& board, PressReport& report);
bool FillBoxHiddenSingles(Board& board, PressReport& report);
void VerifyGrid(const Board& board, PressReport& report);
// The second-row "口" with a whole refresh before every pass.
void PressFillBoxHiddenSingles(Board& board, PressReport& report);
// The second-row "*" with the fills above.
void PressFillSingles(Board& board, PressReport& report);
}  // namespace plain

// ---- The buttons ----

// Top-row "口": square marks on the hidden singles of the boxes.
void PressMarkBoxHiddenSingles(Board& board, PressReport& report);
// Top-row "*": circle marks on the naked singles.
void PressMarkNakedSingles(Board& board, PressReport& report);
// "横": horizontal bar marks on the hidden singles of the rows.
void PressMarkRowHiddenSingles(Board& board, PressReport& report);
// "縦": vertical bar marks on the hidden singles of the columns.
void PressMarkColumnHiddenSingles(Board& board, PressReport& report);
// Second-row "口": box fill passes until one fills nothing, then the grid
// check, the counts and the enabling.
void PressFillBoxHiddenSingles(Board& board, PressReport& report);
// Second-row "*": naked, then column, then row hidden singles from one
// refresh, the enabling, the grid check and the counts.
void PressFillSingles(Board& board, PressReport& report);

// What the caller knows of the board before the first refresh of a fill
// button, so that the refresh can leave out what would change nothing; the
// board it leaves is that of the whole refresh.
struct RefreshStart {
    // Digits every exclusion of which the cube holds already, as a refresh
    // with these digits leaves it, or null when unknown: only the cells whose
    // digit differs are then propagated.
    const ByteGrid* propagated = nullptr;
    // The masks match the cube.
    bool masksMatchCube = false;
};
void PressFillBoxHiddenSingles(Board& board, PressReport& report, const RefreshStart& start);
void PressFillSingles(Board& board, PressReport& report, const RefreshStart& start);

}  // namespace marvik
