// Feeds arbitrary bytes to the puzzle-file reader. It must never crash, hang
// or read out of bounds; what it accepts must be in range, and writing it
// gives a text that reads back to the same puzzle and writes the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle_files/PuzzleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto puzzle = puzzle_files::ReadPuzzleFile(text);
    if (!puzzle) {
        return 0;
    }
    if (puzzle->inputMode > 2) {
        std::abort();
    }
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (puzzle->cellDigit[r][c] > 9 || puzzle->cellFilled[r][c] > 1 ||
                puzzle->cellGiven[r][c] > 1) {
                std::abort();
            }
        }
    }
    const std::string written = puzzle_files::WritePuzzleFile(*puzzle);
    const auto again = puzzle_files::ReadPuzzleFile(written);
    if (!again || !(*again == *puzzle) || puzzle_files::WritePuzzleFile(*again) != written) {
        std::abort();
    }
    return 0;
}
