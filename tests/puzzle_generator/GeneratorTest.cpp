// New puzzles: one solution, the level asked for by the rating, the symmetry
// of the givens, the same puzzle from the same seed with any number of
// threads, and a stop that ends a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "exact_solver/ExactSolver.h"
#include "puzzle_generator/Generator.h"
#include "puzzle_generator/Random.h"
#include "puzzle_generator/Symmetry.h"
#include "solving/Rating.h"
#include "tests/support/Sanitized.h"

namespace puzzle_generator {
namespace {

using puzzle_files::DigitGrid;

// Where each symmetry takes cell (r, c), as the picture of the board says:
// the cells a symmetric puzzle must give together with (r, c).
std::vector<std::pair<int, int>> Images(Symmetry symmetry, int r, int c) {
    switch (symmetry) {
        case Symmetry::None:
            return {};
        case Symmetry::HalfTurn:
            return {{8 - r, 8 - c}};
        case Symmetry::QuarterTurn:
            return {{c, 8 - r}, {8 - r, 8 - c}, {8 - c, r}};
        case Symmetry::Mirror:
            return {{r, 8 - c}};
    }
    return {};
}

bool KeepsSymmetry(const DigitGrid& givens, Symmetry symmetry) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            for (const auto& [ir, ic] : Images(symmetry, r, c)) {
                if ((givens[r][c] != 0) != (givens[ir][ic] != 0)) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::string Line(const DigitGrid& grid) {
    std::string line;
    for (const auto& row : grid) {
        for (const std::uint8_t d : row) {
            line += d == 0 ? '.' : static_cast<char>('0' + d);
        }
    }
    return line;
}

TEST(GeneratePuzzle, EveryPuzzleHasOneSolutionTheLevelAskedForAndTheSymmetry) {
    // Level 4 is the rarest by far, above all with a quarter turn.
#ifdef MARVIK_SANITIZED
    const std::size_t perRequest = 1;
    const std::size_t ofLevel4 = 1;
#else
    const std::size_t perRequest = 20;
    const std::size_t ofLevel4 = 6;
#endif
    std::set<std::string> all;
    int notHalfTurn = 0;
    for (const Symmetry symmetry : allSymmetries) {
        for (int level = anyLevel; level <= marvik::highestLevel; ++level) {
            // Bounded, so that a generator that cannot make the level fails
            // here rather than running on: level 4 with a quarter turn, the
            // rarest, takes some thousands of attempts.
            const PuzzleRequest request{level, symmetry, 500000};
            const std::size_t count = level == 4 ? ofLevel4 : perRequest;
            const std::vector<GeneratedPuzzle> puzzles =
                GeneratePuzzles(request, 100 + static_cast<std::uint64_t>(level), count, 2);
            ASSERT_EQ(puzzles.size(), count);
            for (const GeneratedPuzzle& made : puzzles) {
                SCOPED_TRACE(std::string(SymmetryName(symmetry)) + " level " +
                             std::to_string(level) + ": " + Line(made.givens));
                const exact_solver::Solutions solutions =
                    exact_solver::CountSolutions(made.givens, 2);
                EXPECT_EQ(solutions.count, 1);
                EXPECT_EQ(solutions.first, exact_solver::ToGrid(made.solution));
                const marvik::Rating rating = marvik::RatePuzzle(made.givens);
                EXPECT_EQ(rating.level, made.level);
                if (level != anyLevel) {
                    EXPECT_EQ(rating.level, level);
                }
                EXPECT_TRUE(KeepsSymmetry(made.givens, symmetry));
                EXPECT_TRUE(IsSymmetric(made.givens, symmetry));
                EXPECT_GE(made.attempts, 1u);
                notHalfTurn += KeepsSymmetry(made.givens, Symmetry::HalfTurn) ? 0 : 1;
                all.insert(Line(made.givens));
            }
        }
    }
    // Different requests and seeds make different puzzles, and without a
    // symmetry asked for the givens mostly keep none.
    EXPECT_EQ(all.size(), 4 * (6 * perRequest + ofLevel4));
    EXPECT_GT(notHalfTurn, 0);
}

TEST(Symmetry, OrbitsAreTheCellsTheSymmetryMapsOntoEachOther) {
    const std::array<std::size_t, 4> orbitCounts{81, 41, 21, 45};
    for (const Symmetry symmetry : allSymmetries) {
        SCOPED_TRACE(SymmetryName(symmetry));
        EXPECT_EQ(SymmetryFromName(SymmetryName(symmetry)), symmetry);
        const std::vector<Orbit>& orbits = Orbits(symmetry);
        EXPECT_EQ(orbits.size(), orbitCounts[static_cast<std::size_t>(symmetry)]);
        std::array<int, 81> orbitOf{};
        orbitOf.fill(-1);
        for (std::size_t i = 0; i < orbits.size(); ++i) {
            for (int k = 0; k < orbits[i].size; ++k) {
                ASSERT_EQ(orbitOf[orbits[i].cells[k]], -1) << "cell in two orbits";
                orbitOf[orbits[i].cells[k]] = static_cast<int>(i);
            }
        }
        for (int cell = 0; cell < 81; ++cell) {
            ASSERT_NE(orbitOf[cell], -1) << "cell in no orbit";
            for (const auto& [r, c] : Images(symmetry, cell / 9, cell % 9)) {
                EXPECT_EQ(orbitOf[9 * r + c], orbitOf[cell]) << cell;
            }
        }
    }
    EXPECT_EQ(SymmetryFromName("rotate180"), std::nullopt);
    EXPECT_EQ(SymmetryFromName(""), std::nullopt);
}

TEST(Symmetry, IsSymmetricLooksAtTheGivenCellsOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        std::array<bool, 4> keeps;  // none, half, quarter, mirror
    };
    const std::vector<Case> cases = {
        {"centre", {{4, 4}}, {true, true, true, true}},
        {"a corner", {{0, 0}}, {true, false, false, false}},
        {"opposite corners", {{0, 0}, {8, 8}}, {true, true, false, false}},
        {"top corners", {{0, 0}, {0, 8}}, {true, false, false, true}},
        {"all corners", {{0, 0}, {0, 8}, {8, 0}, {8, 8}}, {true, true, true, true}},
        {"a quarter-turn pinwheel", {{0, 1}, {1, 8}, {8, 7}, {7, 0}}, {true, true, true, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        DigitGrid givens{};
        for (const auto& [r, c] : test.cells) {
            // The digits do not matter, only which cells hold one.
            givens[r][c] = static_cast<std::uint8_t>(1 + (r + c) % 9);
        }
        for (const Symmetry symmetry : allSymmetries) {
            EXPECT_EQ(IsSymmetric(givens, symmetry), test.keeps[static_cast<std::size_t>(symmetry)])
                << SymmetryName(symmetry);
        }
    }
}

TEST(GeneratePuzzle, TheSameSeedGivesTheSamePuzzleWithAnyNumberOfThreads) {
    // Requests the emptied grids serve and requests of the aimed search.
    struct Case {
        PuzzleRequest request;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {{anyLevel, Symmetry::QuarterTurn}, 12},
        {{2, Symmetry::HalfTurn}, 12},
        {{6, Symmetry::None}, 8},
        {{3, Symmetry::Mirror}, 12},
        {{4, Symmetry::HalfTurn}, 4},
        {{5, Symmetry::QuarterTurn}, 6},
    };
    for (const Case& test : cases) {
        PuzzleRequest request = test.request;
        request.maxAttempts = 500000;
        SCOPED_TRACE(std::string(SymmetryName(request.symmetry)) + " level " +
                     std::to_string(request.level));
        const std::optional<GeneratedPuzzle> first = GeneratePuzzle(request, 77);
        const std::optional<GeneratedPuzzle> again = GeneratePuzzle(request, 77);
        const std::optional<GeneratedPuzzle> other = GeneratePuzzle(request, 78);
        ASSERT_TRUE(first && again && other);
        EXPECT_EQ(first->givens, again->givens);
        EXPECT_EQ(first->attempts, again->attempts);
        EXPECT_NE(first->givens, other->givens);

        const std::vector<GeneratedPuzzle> alone = GeneratePuzzles(request, 5, test.count, 1);
        ASSERT_EQ(alone.size(), test.count);
        for (std::size_t i = 0; i < test.count; ++i) {
            const std::optional<GeneratedPuzzle> single = GeneratePuzzle(request, PuzzleSeed(5, i));
            ASSERT_TRUE(single);
            EXPECT_EQ(alone[i].givens, single->givens) << i;
            EXPECT_EQ(alone[i].attempts, single->attempts) << i;
        }
        for (const int threads : {2, 5, 64}) {
            const std::vector<GeneratedPuzzle> shared =
                GeneratePuzzles(request, 5, test.count, threads);
            ASSERT_EQ(shared.size(), test.count);
            for (std::size_t i = 0; i < test.count; ++i) {
                EXPECT_EQ(shared[i].givens, alone[i].givens) << threads << " threads, puzzle " << i;
            }
        }
        EXPECT_TRUE(GeneratePuzzles(request, 5, 0, 2).empty());
    }
}

// The first puzzle of a seed, as the generator made it when these lines were
// written: a seed makes these puzzles on every platform and in every later
// build. (The puzzles of levels 4 and 5, and of level 3 with a quarter turn or
// a mirror, changed once, when the search for them was aimed at their level;
// those of the other requests are still the first generator's.)
TEST(GeneratePuzzle, ASeedKeepsItsPuzzles) {
    struct Case {
        PuzzleRequest request;
        std::uint64_t seed;
        const char* givens;
    };
    const std::vector<Case> cases = {
        {{anyLevel, Symmetry::HalfTurn},
         1,
         "..4.3152..75...1...3.5...7.7...82.....9...8.....17...2.5...9.8...6...34..9246.7.."},
        {{anyLevel, Symmetry::None},
         12,
         "28....5.......5..8.5.....7...2..7......1.3.6.5.9...2..8..34...26......9...12....3"},
        {{1, Symmetry::None},
         2,
         "6.7...94....34...123.....6.....7...6.78...59....1......6......23...5....5.96..4.."},
        {{1, Symmetry::QuarterTurn},
         11,
         "7....6.483.2...7...46..913.6.98.2.......5.......1.49.7.672..35...3...8.698.6....1"},
        {{2, Symmetry::QuarterTurn},
         3,
         "5....2..9.9..4..2...167.3..1.....8...84.9.26...9.....7..7.645...3..1..4.4..8....3"},
        {{2, Symmetry::Mirror},
         10,
         ".8.6.3.9..........7.68.24.54.......1.2.4.9.7..5.1.8.3..7.....4..........14.7.5.68"},
        {{3, Symmetry::HalfTurn},
         4,
         "..649...81.83.......2.18..3.4....7.27.......12.1....5.6..83.2.......28.58...793.."},
        {{3, Symmetry::None},
         5,
         "9......58.2..3..9.....6924.......476.84...1..57........96.41.........8.....7.8..."},
        {{6, Symmetry::Mirror},
         6,
         "26.....974.9...5.2...........24.19..37.8.9.46..........2.3.6.5..9..1..7.13.....28"},
        {{6, Symmetry::HalfTurn},
         13,
         "....8.9..8......32.297..1.....6..79.19..2..86.47..9.....4..826.53......7..2.3...."},
        {{3, Symmetry::Mirror},
         9,
         "..85279...........7..6.3..4...........69843...8..5..1..7.....2.3.......6.29...43."},
        {{3, Symmetry::QuarterTurn},
         14,
         "4..53...9.6.....4...1...3.....283..52..6.1..38..957.....2...6...9.....8.7...16..4"},
        {{4, Symmetry::HalfTurn},
         7,
         "4..32.5..2....1..........93.1...8..4..27.38..9..6...5.67..........1....9..4.37..5"},
        {{4, Symmetry::None},
         15,
         "..1.......4.3..6.9...7.4...6.5..1.24.1.......8....2....8..3..6...2..74.........35"},
        {{5, Symmetry::QuarterTurn},
         8,
         "..1..83...7....41.48..7...69..6.3.....3...1.....1.9..58...1..23.37....9...95..7.."},
        {{5, Symmetry::Mirror},
         16,
         "4..3.9..77.38.29.4..........86...74.3..2.7..9...4.8...1..9.3..657.....92...5.4..."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(SymmetryName(test.request.symmetry)) + " level " +
                     std::to_string(test.request.level) + ", seed " + std::to_string(test.seed));
        const std::optional<GeneratedPuzzle> made =
            GeneratePuzzle(test.request, PuzzleSeed(test.seed, 0));
        ASSERT_TRUE(made);
        EXPECT_EQ(Line(made->givens), test.givens);
    }
}

// SplitMix64's published first outputs for the seed 1234567: the puzzles of
// a seed rest on these.
TEST(SplitMix64, GivesTheReferenceSequence) {
    SplitMix64 random(1234567);
    for (const std::uint64_t expected :
         {6457827717110365317u, 3203168211198807973u, 9817491932198370423u, 4593380528125082431u,
          16408922859458223821u}) {
        EXPECT_EQ(random.Next(), expected);
    }
}

TEST(SplitMix64, DrawsBelowTheBoundAndShufflesIntoAPermutation) {
    SplitMix64 random(9);
    // Just above half the range, almost every other draw is drawn again.
    const int draws = 2000;
    for (const std::uint64_t bound :
         {std::uint64_t{1}, std::uint64_t{3}, std::uint64_t{81}, (std::uint64_t{1} << 63) + 1}) {
        std::set<std::uint64_t> values;
        for (int i = 0; i < draws; ++i) {
            const std::uint64_t value = random.Below(bound);
            ASSERT_LT(value, bound);
            values.insert(value);
        }
        // Every value of a small bound comes up; a huge one repeats none.
        EXPECT_EQ(values.size(), bound <= 81 ? bound : std::uint64_t{draws}) << bound;
    }
    std::array<int, 9> items{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<std::array<int, 9>, 9> positions{};  // times item i came to place j
    for (int round = 0; round < 900; ++round) {
        random.Shuffle(items);
        std::array<int, 9> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (int j = 0; j < 9; ++j) {
            ++positions[static_cast<std::size_t>(items[static_cast<std::size_t>(j)])]
                       [static_cast<std::size_t>(j)];
        }
    }
    // Every item reaches every place.
    for (const auto& places : positions) {
        EXPECT_EQ(std::count(places.begin(), places.end(), 0), 0);
    }
}

TEST(GeneratePuzzle, RefusesLevelsOutOfRange) {
    for (const int level : {-1, 7, 100}) {
        EXPECT_THROW(GeneratePuzzle({level, Symmetry::HalfTurn}, 1), std::invalid_argument)
            << level;
    }
}

TEST(GeneratePuzzle, StopsWhenAskedOrOutOfAttempts) {
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(GeneratePuzzle({1, Symmetry::HalfTurn}, 1, stopped.get_token()));
    EXPECT_TRUE(GeneratePuzzles({1, Symmetry::HalfTurn}, 1, 10, 2, stopped.get_token()).empty());

    // A stop from the progress: the puzzles made before it, in order, and no
    // more than one a thread after it.
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        std::stop_source source;
        std::vector<std::size_t> progress;
        const std::vector<GeneratedPuzzle> made = GeneratePuzzles(
            {2, Symmetry::HalfTurn}, 8, 1000, threads, source.get_token(), [&](std::size_t done) {
                progress.push_back(done);
                if (done == 5) {
                    source.request_stop();
                }
            });
        EXPECT_LE(made.size(), 5u + static_cast<std::size_t>(threads) - 1);
        EXPECT_LE(progress.size(), 5u + static_cast<std::size_t>(threads) - 1);
        for (std::size_t i = 0; i < progress.size(); ++i) {
            EXPECT_EQ(progress[i], i + 1);
        }
        if (threads == 1) {
            EXPECT_EQ(made.size(), 5u);
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].givens,
                      GeneratePuzzle({2, Symmetry::HalfTurn}, PuzzleSeed(8, i))->givens);
        }
    }

    // A stop from another thread during puzzles of the rarest level: the
    // run ends long before its 100,000 puzzles.
    std::stop_source source;
    std::jthread stopper([&source] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        source.request_stop();
    });
    const std::vector<GeneratedPuzzle> made =
        GeneratePuzzles({4, Symmetry::QuarterTurn}, 3, 100000, 2, source.get_token());
    EXPECT_LT(made.size(), 100000u);
    EXPECT_TRUE(source.stop_requested());

    // Ten attempts each: some puzzles of level 2 are not made, and a batch
    // ends before the first of them.
    const PuzzleRequest few{2, Symmetry::HalfTurn, 10};
    // The index of the first puzzle of the seed's batch not made, up to 100.
    const auto firstNotMade = [&few](std::uint64_t seed) {
        std::size_t i = 0;
        while (i < 100 && GeneratePuzzle(few, PuzzleSeed(seed, i))) {
            ++i;
        }
        return i;
    };
    std::uint64_t seed = 1;
    while (seed < 100 && (firstNotMade(seed) < 2 || firstNotMade(seed) == 100)) {
        ++seed;
    }
    const std::size_t firstMissing = firstNotMade(seed);
    ASSERT_GE(firstMissing, 2u);
    ASSERT_LT(firstMissing, 100u);
    const std::vector<GeneratedPuzzle> beforeMissing =
        GeneratePuzzles(few, seed, firstMissing + 10, 2);
    EXPECT_EQ(beforeMissing.size(), firstMissing);
    for (const GeneratedPuzzle& made : beforeMissing) {
        EXPECT_LE(made.attempts, 10u);
    }
    const std::optional<GeneratedPuzzle> enough = GeneratePuzzle({4, Symmetry::HalfTurn, 0}, 4);
    ASSERT_TRUE(enough);
    EXPECT_GT(enough->attempts, 1u);
}

}  // namespace
}  // namespace puzzle_generator
