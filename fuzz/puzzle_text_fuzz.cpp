// Feeds arbitrary bytes to the puzzle-text reader. It must never crash, hang
// or read out of bounds. Every puzzle it reads holds digits 0 to 9 with no
// digit twice in a row, column or box, and its written line reads back to the
// same givens; candidates it reads give every cell one digit or more, the
// given's digit alone to a given and two or more to any other cell, of which
// one at least no given of the cell's row, column or box holds, and both
// candidate forms written from them read back to the same givens and
// candidates; every refusal is an empty grid, without candidates, with a
// whole UTF-8 sentence, and only a refusal tells of givens that clash; the
// single-puzzle reader and the reader of a file by its content agree with the
// list, and so does the list read in two pieces cut where the input's first
// byte says. The exact solver counts the solutions of every puzzle read:
// none, one or two, with a solution that fills every cell, keeps each digit
// once in every row, column and box, and agrees with every given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exact_solver/ExactSolver.h"
#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool HasNoDuplicate(const puzzle_files::DigitGrid& givens) {
    for (int a = 0; a < 81; ++a) {
        for (int b = a + 1; b < 81; ++b) {
            const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
            const bool peers = ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
            if (peers && givens[ra][ca] != 0 && givens[ra][ca] == givens[rb][cb]) {
                return false;
            }
        }
    }
    return true;
}

// Decodes the text code point by code point and refuses what is not UTF-8.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = -1;  // continuation bytes after the lead byte
        if (lead < 0x80) {
            extra = 0;
        } else if (lead >> 5 == 0b110) {
            extra = 1;
        } else if (lead >> 4 == 0b1110) {
            extra = 2;
        } else if (lead >> 3 == 0b11110) {
            extra = 3;
        }
        if (extra < 0 || i + extra >= text.size()) {
            return false;
        }
        std::uint32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 2) {
                return false;
            }
            point = point << 6 | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// Every cell holds 1 to 9, every given stands, and no peer repeats a digit.
bool SolvesGivens(const puzzle_files::DigitGrid& solution, const puzzle_files::DigitGrid& givens) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int digit = solution[r][c];
            if (digit < 1 || digit > 9 || (givens[r][c] != 0 && givens[r][c] != digit)) {
                return false;
            }
        }
    }
    return HasNoDuplicate(solution);
}

void CheckSolutions(const puzzle_files::DigitGrid& givens) {
    const exact_solver::Solutions solutions = exact_solver::CountSolutions(givens);
    Check(solutions.count >= 0 && solutions.count <= 2);
    const puzzle_files::DigitGrid first = exact_solver::ToDigitGrid(solutions.first);
    Check(solutions.count == 0 ? first == puzzle_files::DigitGrid{} : SolvesGivens(first, givens));
}

int CountOf(unsigned set) {
    int count = 0;
    for (int d = 0; d < 9; ++d) {
        count += (set >> d) & 1;
    }
    return count;
}

void CheckCandidates(const puzzle_files::DigitGrid& givens,
                     const puzzle_files::CandidateGrid& candidates) {
    bool listed = false;  // a cell of two candidates or more
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const unsigned set = candidates[r][c];
            Check(set != 0 && set <= 0x1FF);
            Check(givens[r][c] == 0 ? CountOf(set) >= 2 : set == 1u << (givens[r][c] - 1));
            listed = listed || givens[r][c] == 0;
            unsigned held = 0;  // the digits of the givens the cell sees
            for (int k = 0; k < 9; ++k) {
                for (const int digit :
                     {givens[r][k], givens[k][c], givens[r / 3 * 3 + k / 3][c / 3 * 3 + k % 3]}) {
                    held |= digit != 0 ? 1u << (digit - 1) : 0u;
                }
            }
            Check(givens[r][c] != 0 || (set & ~held) != 0);
        }
    }
    const puzzle_files::TextPuzzle line =
        puzzle_files::ReadPuzzleText(puzzle_files::WriteCandidateLine(givens, candidates));
    Check(line.ok() && line.givens == givens && line.candidates == candidates);
    // A grid of nothing but givens writes no list, so it reads as a plain grid.
    const puzzle_files::TextPuzzle grid =
        puzzle_files::ReadPuzzleText(puzzle_files::WritePencilMarkGrid(givens, candidates));
    Check(grid.ok() && grid.givens == givens);
    Check(listed ? grid.candidates == candidates : !grid.candidates.has_value());
}

void CheckPuzzle(const puzzle_files::TextPuzzle& puzzle) {
    Check(puzzle.line >= 1);
    Check(!puzzle.givensClash || !puzzle.ok());
    if (!puzzle.ok()) {
        Check(puzzle.givens == puzzle_files::DigitGrid{});
        Check(!puzzle.candidates.has_value());
        Check(IsUtf8(puzzle.reason) && puzzle.reason.ends_with("。"));
        return;
    }
    for (const auto& row : puzzle.givens) {
        for (const std::uint8_t digit : row) {
            Check(digit <= 9);
        }
    }
    Check(HasNoDuplicate(puzzle.givens));
    if (puzzle.candidates) {
        CheckCandidates(puzzle.givens, *puzzle.candidates);
    }
    const std::string line = puzzle_files::WritePuzzleLine(puzzle.givens);
    Check(line.size() == 81);
    const puzzle_files::TextPuzzle again = puzzle_files::ReadPuzzleText(line);
    Check(again.ok() && again.line == 1 && again.givens == puzzle.givens);
    const puzzle_files::PuzzleData data = puzzle_files::PuzzleDataFromGivens(puzzle.givens);
    Check(data.cellDigit == puzzle.givens);
    Check(puzzle_files::ReadPuzzleFile(puzzle_files::WritePuzzleFile(data)) == data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<puzzle_files::TextPuzzle> puzzles = puzzle_files::ReadPuzzleList(text);
    int previousLine = 0;
    for (const auto& puzzle : puzzles) {
        CheckPuzzle(puzzle);
        if (puzzle.ok()) {
            CheckSolutions(puzzle.givens);
        }
        Check(puzzle.line > previousLine);
        previousLine = puzzle.line;
    }
    if (!text.empty()) {
        const std::size_t cut = static_cast<unsigned char>(text[0]) % (text.size() + 1);
        std::vector<puzzle_files::TextPuzzle> pieces;
        puzzle_files::PuzzleListReader reader;
        reader.Read(text.substr(0, cut), pieces);
        reader.Read(text.substr(cut), pieces);
        reader.Finish(pieces);
        Check(pieces.size() == puzzles.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Check(pieces[i].line == puzzles[i].line && pieces[i].reason == puzzles[i].reason &&
                  pieces[i].givens == puzzles[i].givens &&
                  pieces[i].candidates == puzzles[i].candidates &&
                  pieces[i].givensClash == puzzles[i].givensClash);
        }
    }
    const puzzle_files::TextPuzzle single = puzzle_files::ReadPuzzleText(text);
    if (puzzles.empty()) {
        Check(!single.ok() && single.line == 0);
    } else {
        CheckPuzzle(single);
        Check(single.line == puzzles.front().line);
        Check(single.ok() == (puzzles.size() == 1 && puzzles.front().ok()));
        Check(!single.ok() || (single.givens == puzzles.front().givens &&
                               single.candidates == puzzles.front().candidates));
    }
    const auto opened = puzzle_files::ReadPuzzleFileOrText(text);
    if (const auto file = puzzle_files::ReadPuzzleFile(text)) {
        Check(opened == file);
    } else if (!puzzles.empty() && puzzles.front().ok()) {
        Check(opened == puzzle_files::PuzzleDataFromGivens(puzzles.front().givens));
        Check(puzzle_files::GivensOf(*opened) == puzzles.front().givens);
    } else {
        Check(!opened.has_value());
    }
    puzzle_files::PuzzleFileOrTextReader reader;
    reader.Read(text);
    reader.Finish();
    const bool fromText = !puzzle_files::ReadPuzzleFile(text) && opened.has_value();
    Check(reader.Puzzle() == opened);
    Check(reader.Candidates() == (fromText ? puzzles.front().candidates : std::nullopt));
    return 0;
}
