// Cell entry on the Board: the palette choice, placing and erasing a digit,
// the placement check and the solved test. No Qt: the window draws what
// these report.
#pragma once

#include "board/Board.h"
#include "hints/BoardPicture.h"

namespace marvik {

// What a press on a board cell did.
enum class CellChange {
    None,      // no mode, a filled cell, no digit chosen yet, or a protected given
    Rejected,  // the placement conflicted and was taken back; nothing to draw
    Placed,
    Erased,
};

struct EntryResult {
    CellChange change = CellChange::None;
    // What the current cell (currentRow, currentCol) now shows: Placed, the
    // chosen digit, a given in problem entry and an answer in answer entry;
    // Erased, the blank.
    CellShows shows{};
    // An answer was placed: the solved check runs next.
    bool checkSolved = false;
};

// Digit 1 to 9 is chosen on the palette: the one that placements use.
void ChoosePaletteDigit(Board& board, int digit);

// A left press on cell (row, col). In problem or answer entry the cell
// becomes the current cell; an empty cell gets selectedDigit (a given in
// problem entry), which CheckPlacement then keeps or takes back without a
// trace. In any other mode nothing happens.
EntryResult PlaceDigit(Board& board, int row, int col);

// A right press on cell (row, col). In problem or answer entry the cell
// becomes the current cell and is emptied, and every exclusion on the board
// but the person's own (PutBackExcludedByPerson) is dropped; a given in
// answer entry is left alone. In any other mode
// nothing happens.
EntryResult EraseCell(Board& board, int row, int col);

// The palette choice of digit d, then a left press on (row, col): what the
// user does to enter d there.
EntryResult EnterDigit(Board& board, int row, int col, int d);

// Checks the current cell (currentRow, currentCol) after a digit was written
// into it. Sets conflictFlag to 1 when a filled cell of the current column has
// a duplicate in its row, a filled cell of the current row has a duplicate in
// its column, or any box holds the current cell's digit twice; otherwise
// leaves it. Digits are compared as they are, so empty cells equal each other.
void CheckPlacement(Board& board);

// Refreshes the candidates; true when every mask is 511 and every cell filled:
// the test after an answer that decides whether "正解" shows. (IsSolved of the
// button rounds reads the digits alone and changes nothing.)
bool RefreshAndTestSolved(Board& board);

}  // namespace marvik
