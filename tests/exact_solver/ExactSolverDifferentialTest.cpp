// The exact solver against the plain backtracking solver on random grids:
// grids cut from random full grids, the same with a few digits written over
// (clashing or not), the same with digits ruled out, and digits scattered
// with no regard to the rules, each counted to a random limit of 1 to 3; and
// grids with many givens counted to the end. CountSolutions and each of its
// two searches alone must agree with the plain solver on the count, their
// first solution must fill the grid within its candidates, and a lone
// solution must be the plain solver's.
//
// MARVIK_DIFFERENTIAL_STATES sets the number of grids of each kind (2000 by
// default, 200 in the sanitizer build), MARVIK_DIFFERENTIAL_SEED the seed
// they are made from.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "exact_solver/ExactSolver.h"
#include "exact_solver/OneSearch.h"
#include "tests/exact_solver/PlainSolver.h"
#include "tests/exact_solver/RandomGrids.h"
#include "tests/support/Sanitized.h"

namespace exact_solver::testing {
namespace {

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// The sanitizer build runs unoptimised: it takes fewer grids.
#ifdef MARVIK_SANITIZED
constexpr std::uint64_t defaultGrids = 200;
#else
constexpr std::uint64_t defaultGrids = 2000;
#endif

const std::uint64_t baseSeed = EnvironmentNumber("MARVIK_DIFFERENTIAL_SEED", 20261226);
const std::uint64_t gridsPerKind = EnvironmentNumber("MARVIK_DIFFERENTIAL_STATES", defaultGrids);

double Uniform(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

int UniformInt(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A random full grid with each cell kept with probability keep.
Grid Cut(const Grid& full, double keep, std::mt19937_64& random) {
    Grid grid = full;
    for (std::uint8_t& digit : grid) {
        if (Uniform(random, 0, 1) >= keep) {
            digit = 0;
        }
    }
    return grid;
}

// The grid with random digits written in random cells, as many times as said,
// whatever the rules say.
Grid WrittenOver(Grid grid, int times, std::mt19937_64& random) {
    for (; times > 0; --times) {
        grid[UniformInt(random, 0, 80)] = static_cast<std::uint8_t>(UniformInt(random, 1, 9));
    }
    return grid;
}

// How much of a full grid to keep: mostly as much as puzzles have, 17 to 50
// givens, sometimes anything from nothing to all.
double KeptShare(std::mt19937_64& random) {
    return UniformInt(random, 0, 9) == 0 ? Uniform(random, 0, 1) : Uniform(random, 0.21, 0.62);
}

std::string Describe(const Grid& grid, const RuledOut& ruledOut, int limit) {
    std::string text = TextFromGrid(grid) + ", limit " + std::to_string(limit);
    for (int cell = 0; cell < 81; ++cell) {
        if (grid[cell] == 0 && (ruledOut[cell] & 511) != 0) {
            text += ", cell " + std::to_string(cell) + " rules out mask " +
                    std::to_string(ruledOut[cell] & 511);
        }
    }
    return text;
}

// Compares the solvers on one grid: CountSolutions, and each of its two
// searches alone, against the plain solver. Returns the count, or -1 after
// the first difference.
int ExpectSameSolutions(const Grid& grid, const RuledOut* ruledOut, int limit) {
    const RuledOut none{};
    const RuledOut& candidates = ruledOut != nullptr ? *ruledOut : none;
    const Solutions plain = PlainCountSolutions(grid, candidates, limit);
    const std::string where = Describe(grid, candidates, limit);
    const struct {
        const char* name;
        Solutions solutions;
    } counts[] = {
        {"CountSolutions", ruledOut != nullptr ? CountSolutions(grid, *ruledOut, limit)
                                               : CountSolutions(grid, limit)},
        {"the lowest-first search", detail::CountInOneSearch(grid, candidates, limit, false)},
        {"the highest-first search", detail::CountInOneSearch(grid, candidates, limit, true)},
    };
    for (const auto& [name, exact] : counts) {
        if (exact.count != plain.count) {
            ADD_FAILURE() << name << " " << exact.count << ", plain " << plain.count << " for "
                          << where;
            return -1;
        }
        if (exact.count == 0 ? exact.first != Grid{} : !SolvesGrid(exact.first, grid, candidates)) {
            ADD_FAILURE() << name << ", first solution " << TextFromGrid(exact.first) << " for "
                          << where;
            return -1;
        }
        if (exact.count == 1 && limit >= 2 && exact.first != plain.first) {
            ADD_FAILURE() << name << ", solution " << TextFromGrid(exact.first) << ", plain "
                          << TextFromGrid(plain.first) << " for " << where;
            return -1;
        }
    }
    return plain.count;
}

// How many of a kind's grids had no solution, exactly one, and two or more.
struct Tally {
    int none = 0;
    int one = 0;
    int several = 0;
};

// Compares the solvers on each grid of a kind that make(random, ruledOut,
// keepToCandidates, limit) returns: with keepToCandidates set, the count
// keeps to the candidates that ruledOut leaves; the limit is drawn from 1 to
// 3 unless make sets it.
template <typename Make>
Tally CompareOnRandomGrids(std::uint64_t kind, Make make) {
    std::mt19937_64 random(baseSeed + kind);
    Tally tally;
    for (std::uint64_t i = 0; i < gridsPerKind; ++i) {
        bool keepToCandidates = false;
        RuledOut ruledOut{};
        int limit = UniformInt(random, 1, 3);
        const Grid grid = make(random, ruledOut, keepToCandidates, limit);
        const int count = ExpectSameSolutions(grid, keepToCandidates ? &ruledOut : nullptr, limit);
        if (count < 0) {
            break;
        }
        tally.none += count == 0 ? 1 : 0;
        tally.one += count == 1 && limit >= 2 ? 1 : 0;
        tally.several += count >= 2 ? 1 : 0;
    }
    return tally;
}

// A kind of grids that drifted to one answer would test little: with enough
// grids each kind reaches the answers it is made for.
void ExpectReached(const Tally& tally, bool none, bool one, bool several) {
    if (gridsPerKind >= 200) {
        EXPECT_TRUE(!none || tally.none > 0) << "no grid without solution";
        EXPECT_TRUE(!one || tally.one > 0) << "no grid with one solution";
        EXPECT_TRUE(!several || tally.several > 0) << "no grid with several solutions";
    }
}

TEST(ExactSolverDifferentialTest, GridsCutFromFullGrids) {
    const Tally tally =
        CompareOnRandomGrids(0, [](std::mt19937_64& random, RuledOut&, bool&, int&) {
            return Cut(RandomSolutionGrid(random), KeptShare(random), random);
        });
    // A grid cut from a full grid keeps that one as a solution.
    EXPECT_EQ(tally.none, 0);
    ExpectReached(tally, false, true, true);
}

TEST(ExactSolverDifferentialTest, GridsWithDigitsWrittenOver) {
    const Tally tally =
        CompareOnRandomGrids(1, [](std::mt19937_64& random, RuledOut&, bool&, int&) {
            const Grid grid = Cut(RandomSolutionGrid(random), KeptShare(random), random);
            return WrittenOver(grid, UniformInt(random, 1, 3), random);
        });
    ExpectReached(tally, true, true, true);
}

TEST(ExactSolverDifferentialTest, GridsWithDigitsRuledOut) {
    const Tally tally = CompareOnRandomGrids(
        2, [](std::mt19937_64& random, RuledOut& ruledOut, bool& keepToCandidates, int&) {
            keepToCandidates = true;
            const Grid full = RandomSolutionGrid(random);
            const Grid grid = Cut(full, KeptShare(random), random);
            const double share = Uniform(random, 0, 0.3);
            for (int cell = 0; cell < 81; ++cell) {
                for (int d = 0; d < 9; ++d) {
                    if (Uniform(random, 0, 1) < share) {
                        ruledOut[cell] = static_cast<std::uint16_t>(ruledOut[cell] | 1 << d);
                    }
                }
            }
            // Mostly keep the full grid among the candidates, so that one or
            // more solutions are left as often as none.
            if (UniformInt(random, 0, 2) != 0) {
                for (int cell = 0; cell < 81; ++cell) {
                    ruledOut[cell] =
                        static_cast<std::uint16_t>(ruledOut[cell] & ~(1 << (full[cell] - 1)));
                }
            }
            return grid;
        });
    ExpectReached(tally, true, true, true);
}

TEST(ExactSolverDifferentialTest, ScatteredDigits) {
    const Tally tally =
        CompareOnRandomGrids(3, [](std::mt19937_64& random, RuledOut&, bool&, int&) {
            return WrittenOver(Grid{}, UniformInt(random, 0, 24), random);
        });
    ExpectReached(tally, true, false, true);
}

// Every solution counted, up to a high limit, where a search that left out an
// option of a guess would come short: grids of 34 to 57 givens, most of them
// with a few to some hundreds of solutions.
TEST(ExactSolverDifferentialTest, GridsCountedToTheEnd) {
    const Tally tally =
        CompareOnRandomGrids(4, [](std::mt19937_64& random, RuledOut&, bool&, int& limit) {
            limit = 1000;
            return Cut(RandomSolutionGrid(random), Uniform(random, 0.42, 0.7), random);
        });
    ExpectReached(tally, false, true, true);
}

}  // namespace
}  // namespace exact_solver::testing
