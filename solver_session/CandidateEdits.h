// The person's own changes to the candidates: a digit ruled out of a cell by
// hand or ruled back in, and candidates brought in from text. They go into
// the Board's cube, which every mark, fill, technique and hint reads, and are
// noted in excludedByPerson, so that they are drawn and kept apart from what
// the buttons ruled out. No Qt.
#pragma once

#include <string>

#include "board/Board.h"
#include "puzzle_files/DigitGrid.h"

namespace marvik {

// What a toggle did.
enum class CandidateEdit {
    RuledOut,     // the digit was a candidate and is ruled out now
    RuledBackIn,  // the digit was ruled out and is a candidate again
    // Refused, nothing changed:
    NoEntry,     // neither problem nor answer entry
    CellFilled,  // the cell holds a digit
    HeldByPeer,  // a digit placed in the same row, column or box rules it out
};

inline bool Changed(CandidateEdit edit) {
    return edit == CandidateEdit::RuledOut || edit == CandidateEdit::RuledBackIn;
}

// Rules digit d out of cell (row, col), or back in when it is ruled out, in
// problem or answer entry. The candidates are refreshed first (the placed
// digits ruled out of their peers, the masks packed), so the toggle acts on
// the candidates as shown, which a button press would refresh to anyway.
// Ruling back in takes the entry out of the cube whoever ruled it out, but a
// placed digit's own exclusions stay: that is refused, and so is a filled
// cell; a refusal leaves the board untouched.
CandidateEdit ToggleCandidate(Board& board, int row, int col, int d);

// A sentence for the window on what a toggle of digit d in cell (row, col)
// did or why it did nothing.
std::string CandidateEditText(CandidateEdit edit, int row, int col, int d);

// Candidates brought in with a puzzle (pasted, opened or read from text):
// after a refresh of the placed digits, each empty cell has every digit not
// in its set ruled out, by the person, unless a placed digit rules it out
// already.
void PutCandidates(Board& board, const puzzle_files::CandidateGrid& candidates);

// The person's exclusions kept from an earlier run: after a refresh of the
// placed digits, each is ruled out and noted as the person's again.
void PutExcludedByPerson(Board& board, const MaskGrid& excluded);

// The person's exclusions put back after the cube started afresh (an erase,
// a restore of the snapshot): those of the cells now empty, as
// PutExcludedByPerson puts them; those of filled cells are dropped. With
// none to put back the board is left as it is.
void PutBackExcludedByPerson(Board& board, MaskGrid excluded);

}  // namespace marvik
