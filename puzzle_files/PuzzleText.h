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
    bool ok() const { return reason.empty(); }
};

// Exactly one puzzle, as pasted: refused when the text holds none, when the
// puzzle is bad, or when anything but skipped lines follows it.
//
// A puzzle is refused for the first fault found, line by line: a character
// that is no cell; a line of the wrong number of cells (81 for a one-line
// puzzle, 9 for a grid row); a digit already in the cell's row, column or box
// (checked in this order, cell by cell); a grid that ends before its 9th row.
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

  private:
    void Decide();

    PuzzleFileReader file_;
    PuzzleListReader text_;
    std::vector<TextPuzzle> first_;
    bool decided_ = false;
    std::optional<PuzzleData> puzzle_;
};

// The digits of the cells whose given flag is set; 0 for every other cell.
DigitGrid GivensOf(const PuzzleData& puzzle);

}  // namespace puzzle_files
