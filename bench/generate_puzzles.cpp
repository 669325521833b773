// Writes new puzzles, one line of 81 characters each ('.' for an empty cell),
// to standard output:
//   generate_puzzles COUNT [LEVEL [SYMMETRY [SEED [THREADS]]]]
// LEVEL 1 to 6 or 0 for any (default 0), SYMMETRY none, half, quarter or
// mirror (default half), SEED (default 1), THREADS (default 1). It stands
// for a generating run of marvik-solve in bench/generate_vs_qqwing.sh. With
// GENERATE_STATS set it also writes the attempts and the levels made to
// standard error.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "puzzle_generator/Generator.h"

namespace {

bool ParseNumber(const char* text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long count = 0, level = 0, seed = 1, threads = 1;
    puzzle_generator::PuzzleRequest request;
    const bool ok = argc >= 2 && argc <= 6 && ParseNumber(argv[1], count) &&
                    (argc < 3 || (ParseNumber(argv[2], level) && level <= 6)) &&
                    (argc < 5 || ParseNumber(argv[4], seed)) &&
                    (argc < 6 || (ParseNumber(argv[5], threads) && threads >= 1 && threads <= 64));
    const auto symmetry = argc >= 4 ? puzzle_generator::SymmetryFromName(argv[3])
                                    : std::optional{puzzle_generator::Symmetry::HalfTurn};
    if (!ok || !symmetry) {
        std::fprintf(stderr,
                     "usage: generate_puzzles COUNT [LEVEL 0-6 [none|half|quarter|mirror "
                     "[SEED [THREADS]]]]\n");
        return 2;
    }
    request.level = static_cast<int>(level);
    request.symmetry = *symmetry;
    const std::vector<puzzle_generator::GeneratedPuzzle> puzzles =
        puzzle_generator::GeneratePuzzles(request, seed, count, static_cast<int>(threads));
    std::string out;
    std::uint64_t attempts = 0;
    std::array<int, 7> levels{};
    for (const puzzle_generator::GeneratedPuzzle& puzzle : puzzles) {
        for (const auto& row : puzzle.givens) {
            for (const std::uint8_t d : row) {
                out += d == 0 ? '.' : static_cast<char>('0' + d);
            }
        }
        out += '\n';
        attempts += puzzle.attempts;
        ++levels[static_cast<std::size_t>(puzzle.level)];
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (std::getenv("GENERATE_STATS") != nullptr) {
        std::fprintf(stderr, "%zu puzzles, %llu attempts; levels 1-6:", puzzles.size(),
                     static_cast<unsigned long long>(attempts));
        for (int l = 1; l <= 6; ++l) {
            std::fprintf(stderr, " %d", levels[static_cast<std::size_t>(l)]);
        }
        std::fprintf(stderr, "\n");
    }
    return std::ferror(stdout) != 0 || puzzles.size() != count ? 1 : 0;
}
