// Puzzles written as text, as they are pasted or kept in files of many
// puzzles. Pure functions: text in, givens out; no I/O.
//
// A puzzle is either one line of 81 cells or a grid of 9 lines of 9 cells,
// read row by row from the top left. A cell is a digit 1 to 9, or one of
// . 0 * _ - for an empty cell; blanks (space, tab), | and + between cells are
// separators. Skipped everywhere: lines whose first non-blank is #, blank
// lines, and lines made only of - = + | and blanks (so a row of nothing but
// '-' cells reads as a separator line). Lines end in LF, CR LF or CR; a UTF-8
// byte order mark at the start is dropped. A line of 45 cells or more is taken
// for a one-line puzzle, a shorter one for a grid row; a one-line puzzle in
// the middle of a grid ends that grid.
//
// Two more forms carry each cell's candidates:
// - The pencil-mark grid: nine rows of nine cells parted by blanks, | or +,
//   each cell its candidates as digits in increasing order ("5", "129"); a
//   grid is one as soon as a row lists two digits or more in a cell (such a
//   row is a grid row however long it is). Its frame lines may also use
//   . : ' and * at the corners (".----+----:"): a line made only of
//   - = + | . : ' * and blanks with three '-' or '=' in a row is skipped when
//   it holds : or ' or has neither 9 nor 81 cells.
// - The candidate line: one line of 729 cells, nine for each cell, where the
//   k-th of them is k when k is a candidate and an empty cell otherwise.
// In both, a cell with one candidate is a given, and a cell without any is
// refused, as is a cell whose candidates the givens of its row, column or box
// all hold.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_files/DigitGrid.h"
#include "puzzle_files/PuzzleFile.h"

namespace puzzle_files {

// One puzzle read from text, or why it was refused.
struct TextPuzzle {
    int line = 0;        // the 1-based line where the puzzle starts; 0 when there is none
    DigitGrid givens{};  // 1 to 9, 0 for an empty cell; all 0 when refused
    std::string reason;  // empty when read, else a Japanese sentence naming the line at fault
    // The candidates of every cell, when the text wrote them (a pencil-mark
    // grid or a candidate line): a given's is its digit alone, every other
    // cell's two digits or more. A candidate that a given of the same row,
    // column or box rules out may be among them. Nothing when refused.
    std::optional<CandidateGrid> candidates;
    // Refused because a digit stands twice in a row, column or box, and for
    // nothing else: the text is a puzzle whose givens have no solution.
    bool givensClash = false;
    bool ok() const { return reason.empty(); }
};

// Exactly one puzzle, as pasted: refused when the text holds none, when the
// puzzle is bad, or when anything but skipped lines follows it.
//
// A puzzle is refused for the first fault found, line by line: a character
// that is no cell; a line of the wrong number of cells (81 for a one-line
// puzzle, 9 for a grid row); a digit already in the cell's row, column or box
// (checked in this order, cell by cell); a grid that ends before its 9th row.
// With candidates also: a cell without any, a candidate line's digit out of
// its place, a cell of digits not in increasing order, a grid whose rows mix
// the two ways of writing cells, and last, once every given is known, a cell
// whose candidates the givens all rule out (at the line of its row, with the
// reason of a cell without any). After givens that clash the puzzle is still
// read to its end for the other faults, which givensClash tells apart.
TextPuzzle ReadPuzzleText(std::string_view text);

// Every puzzle of the text in order, good and refused alike. A refused puzzle
// ends where its layout says (after its one line, or its 9th row) and reading
// goes on with the next line.
std::vector<TextPuzzle> ReadPuzzleList(std::string_view text);

// ReadPuzzleList for a text that arrives in pieces, such as a file too large
// to hold at once: the same puzzles with the same lines and reasons, however
// the text is cut (inside a line or between the CR and LF of a line end).
class PuzzleListReader {
  public:
    PuzzleListReader();
    ~PuzzleListReader();
    PuzzleListReader(PuzzleListReader&&) noexcept;
    PuzzleListReader& operator=(PuzzleListReader&&) noexcept;

    // The next piece of the text; appends the puzzles it completes to out.
    void Read(std::string_view piece, std::vector<TextPuzzle>& out);
    // The end of the text: appends the puzzle still open, if any. The reader
    // is done then.
    void Finish(std::vector<TextPuzzle>& out);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The 81 cells row by row, '.' for a cell that holds no digit 1 to 9; no line end.
std::string WritePuzzleLine(const DigitGrid& givens);

// The pencil-mark grid: a framed grid of nine rows, each cell its digit when
// it holds one (1 to 9), else its candidates ('.' for none), the cells of a
// column padded to one width; lines end in LF.
std::string WritePencilMarkGrid(const DigitGrid& digits, const CandidateGrid& candidates);

// The candidate line: 729 cells, nine for each cell row by row, the k-th of
// them k where k is a candidate and '.' elsewhere; a cell holding a digit
// has that digit alone. No line end.
std::string WriteCandidateLine(const DigitGrid& digits, const CandidateGrid& candidates);

// What opening a puzzle file of these givens in answer entry holds: mode 2,
// every digit 1 to 9 filled and given, every other cell empty.
PuzzleData PuzzleDataFromGivens(const DigitGrid& givens);

// A file that holds a puzzle, told by its content: a "*.kvr" puzzle file as
// it is (ReadPuzzleFile), else puzzle text, whose first puzzle must read
// without fault (a file of one puzzle or of many) and is taken as opened in
// answer entry (PuzzleDataFromGivens). Reading stops after the first puzzle.
// Nothing when the text is neither.
std::optional<PuzzleData> ReadPuzzleFileOrText(std::string_view text);

// ReadPuzzleFileOrText for a text that arrives in pieces, such as a file
// read a piece at a time: the same answer however the text is cut, known as
// soon as the text read so far tells it, so that a long file is read no
// further than its first puzzle.
class PuzzleFileOrTextReader {
  public:
    // The next piece; true once the answer is known, when no more is needed.
    bool Read(std::string_view piece);
    // The end of the text: the answer is known then.
    void Finish();
    bool Decided() const { return decided_; }
    // The puzzle, once the answer is known and the text holds one.
    const std::optional<PuzzleData>& Puzzle() const { return puzzle_; }
    // The candidates the puzzle text wrote, if it wrote any.
    const std::optional<CandidateGrid>& Candidates() const { return candidates_; }

  private:
    void Decide();

    PuzzleFileReader file_;
    PuzzleListReader text_;
    std::vector<TextPuzzle> first_;
    bool decided_ = false;
    std::optional<PuzzleData> puzzle_;
    std::optional<CandidateGrid> candidates_;
};

// The digits of the cells whose given flag is set; 0 for every other cell.
DigitGrid GivensOf(const PuzzleData& puzzle);

}  // namespace puzzle_files
