// The fast searches, fills and grid check against the written loop nests that
// define them: on random candidate states (contradictory ones and masks that
// no refresh makes included) and on every state met while solving the fixture
// puzzles, each search of each button must leave the same cube and masks as
// its loop nest, and each fill and the grid check the same board and calls.
//
// MARVIK_DIFFERENTIAL_STATES sets the number of random states per button
// (10000 by default, 500 in the sanitizer build), MARVIK_DIFFERENTIAL_SEED the
// seed they are made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "singles/Singles.h"
#include "solving/ButtonRounds.h"
#include "techniques/TechniqueFrame.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"
#include "tests/support/ReportedCalls.h"
#include "tests/support/Sanitized.h"

namespace marvik {
namespace {

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// The sanitizer build runs unoptimised, where the loop nests are some fifty
// times slower: it takes fewer states.
#ifdef MARVIK_SANITIZED
constexpr std::uint64_t defaultStates = 500;
constexpr int solveStateStride = 5;
#else
constexpr std::uint64_t defaultStates = 10000;
constexpr int solveStateStride = 1;
#endif

const std::uint64_t baseSeed = EnvironmentNumber("MARVIK_DIFFERENTIAL_SEED", 20261213);
const std::uint64_t statesPerButton =
    EnvironmentNumber("MARVIK_DIFFERENTIAL_STATES", defaultStates);

std::string MaskGrid(const Board& board) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            out += std::to_string(board.excludedMask[r][c]);
            out += c == 8 ? "\n" : " ";
        }
    }
    return out;
}

// Where two boards differ in the cube or the masks, or "" when they agree.
std::string Differences(const Board& expected, const Board& actual) {
    std::ostringstream out;
    for (int e = 0; e < 9; ++e) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (expected.excluded[e][r][c] != actual.excluded[e][r][c]) {
                    out << " digit " << e + 1 << " at (" << r << "," << c << "): loop nest "
                        << int{expected.excluded[e][r][c]} << ", fast "
                        << int{actual.excluded[e][r][c]} << ";";
                }
            }
        }
    }
    if (expected.excludedMask != actual.excludedMask) {
        out << " the masks differ;";
    }
    return out.str();
}

// Runs the button's searches one by one, each fast search on the state its
// loop nest starts from, and compares the two after each. Returns whether the
// loop nests changed the cube.
bool ExpectSameSearches(std::size_t button, const Board& state, const std::string& where) {
    const TechniqueButton& entry = techniqueButtons[button];
    Board expected = state;
    for (std::size_t i = 0; i < entry.plainSearches.size() && entry.plainSearches[i] != nullptr;
         ++i) {
        const Board input = expected;
        Board actual = expected;
        entry.plainSearches[i](expected);
        entry.searches[i](actual);
        const std::string differences = Differences(expected, actual);
        if (!differences.empty()) {
            ADD_FAILURE() << "button " << NumberOf(entry.button) << ", search " << i + 1 << ", "
                          << where << ":" << differences
                          << "\nstate before the search (candidates):\n"
                          << testing::CandidateGrid(input) << "masks:\n"
                          << MaskGrid(input);
            return false;
        }
    }
    return expected.excluded != state.excluded;
}

// The refresh and the count of the Board against their written loops.
void ExpectSameBoardOperations(const Board& state, const std::string& where) {
    Board expected = state;
    Board actual = state;
    plain::PropagatePlacements(expected);
    actual.PropagatePlacements();
    EXPECT_EQ(Differences(expected, actual), "") << "PropagatePlacements, " << where;
    expected = state;
    actual = state;
    plain::RebuildMasks(expected);
    actual.RebuildMasks();
    EXPECT_EQ(Differences(expected, actual), "") << "RebuildMasks, " << where;
    EXPECT_EQ(plain::CountExclusions(state), state.CountExclusions()) << where;
}

// The hidden-single fills and the grid check against their written loops: the
// same board, the same answer and the same view calls in the same order.
// Returns whether the loops filled anything.
bool ExpectSameFills(const Board& state, const std::string& where) {
    using Fill = bool (*)(Board&, PressReport&);
    const struct {
        const char* name;
        Fill fast;
        Fill plain;
    } fills[] = {
        {"FillNakedSingles",
         [](Board& b, PressReport& v) { return FillNakedSingles(b, v), b.fillMade == 1; },
         [](Board& b, PressReport& v) { return plain::FillNakedSingles(b, v), b.fillMade == 1; }},
        {"FillRowHiddenSingles",
         [](Board& b, PressReport& v) { return FillRowHiddenSingles(b, v), b.fillMade == 1; },
         [](Board& b, PressReport& v) {
             return plain::FillRowHiddenSingles(b, v), b.fillMade == 1;
         }},
        {"FillColumnHiddenSingles",
         [](Board& b, PressReport& v) { return FillColumnHiddenSingles(b, v), b.fillMade == 1; },
         [](Board& b, PressReport& v) {
             return plain::FillColumnHiddenSingles(b, v), b.fillMade == 1;
         }},
        {"FillBoxHiddenSingles",
         [](Board& b, PressReport& v) { return FillBoxHiddenSingles(b, v); },
         [](Board& b, PressReport& v) { return plain::FillBoxHiddenSingles(b, v); }},
        {"PressFillBoxHiddenSingles",
         [](Board& b, PressReport& v) { return PressFillBoxHiddenSingles(b, v), false; },
         [](Board& b, PressReport& v) { return plain::PressFillBoxHiddenSingles(b, v), false; }},
        {"PressFillSingles", [](Board& b, PressReport& v) { return PressFillSingles(b, v), false; },
         [](Board& b, PressReport& v) { return plain::PressFillSingles(b, v), false; }},
        {"VerifyGrid", [](Board& b, PressReport& v) { return VerifyGrid(b, v), false; },
         [](Board& b, PressReport& v) { return plain::VerifyGrid(b, v), false; }},
    };
    bool filled = false;
    for (const auto& fill : fills) {
        Board expected = state;
        Board actual = state;
        expected.fillMade = 0;
        actual.fillMade = 0;
        PressReport expectedView;
        PressReport actualView;
        const bool expectedAnswer = fill.plain(expected, expectedView);
        const bool actualAnswer = fill.fast(actual, actualView);
        EXPECT_TRUE(expected == actual) << fill.name << ", " << where << ": the boards differ";
        EXPECT_EQ(expectedAnswer, actualAnswer) << fill.name << ", " << where;
        EXPECT_EQ(testing::Calls(expectedView), testing::Calls(actualView))
            << fill.name << ", " << where;
        filled = filled || expected.cellDigit != state.cellDigit;
    }
    return filled;
}

// Random candidate states of several kinds, each cube entry 0 or 1 as
// everything that writes the cube leaves it.
class StateMaker {
  public:
    explicit StateMaker(std::uint64_t seed) : random_(seed) {}

    Board Make() {
        Board board;
        switch (Below(4)) {
            case 0:
                MakeDigitPlanes(board);
                break;
            case 1:
                MakeSmallCells(board);
                break;
            case 2:
                MakeNearSolution(board);
                break;
            default:
                MakeFromPlacements(board);
                break;
        }
        MakeMasks(board);
        return board;
    }

  private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    void SetCandidate(Board& board, int e, int r, int c, bool candidate) {
        board.excluded[e][r][c] = candidate ? 0 : 1;
    }

    // Each digit a candidate of each cell with its own probability, some
    // cells filled: sparse digits make pointing, claims, rectangles and hidden
    // pairs.
    void MakeDigitPlanes(Board& board) {
        static constexpr double densities[] = {0.0, 0.08, 0.15, 0.25, 0.4, 0.6, 0.85};
        const double filled = 0.15 + Below(3) * 0.2;
        for (int e = 0; e < 9; ++e) {
            const double density = densities[Below(7)];
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    SetCandidate(board, e, r, c, Chance(density));
                }
            }
        }
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (Chance(filled)) {
                    board.cellDigit[r][c] = static_cast<std::uint8_t>(1 + Below(9));
                    for (int e = 0; e < 9; ++e) {
                        SetCandidate(board, e, r, c, false);
                    }
                }
            }
        }
    }

    // Cells with few candidates from a small pool of digits, some with none,
    // some filled: naked pairs, triples, quads and quints, and their
    // contradictions.
    void MakeSmallCells(Board& board) {
        std::vector<int> pool{0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(pool.begin(), pool.end(), random_);
        pool.resize(static_cast<std::size_t>(3 + Below(4)));
        const double empty = Chance(0.5) ? 0.0 : 0.08;
        const double full = Below(3) * 0.25;
        const double stray = Chance(0.5) ? 0.0 : 0.05;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                for (int e = 0; e < 9; ++e) {
                    SetCandidate(board, e, r, c, false);
                }
                if (Chance(empty)) {
                    continue;
                }
                if (Chance(full)) {
                    board.cellDigit[r][c] = static_cast<std::uint8_t>(1 + Below(9));
                    continue;
                }
                const int size = 1 + Below(std::min<int>(5, static_cast<int>(pool.size())));
                for (int k = 0; k < size; ++k) {
                    SetCandidate(
                        board, pool[static_cast<std::size_t>(Below(static_cast<int>(pool.size())))],
                        r, c, true);
                }
                for (int e = 0; e < 9; ++e) {
                    if (Chance(stray)) {
                        SetCandidate(board, e, r, c, true);
                    }
                }
            }
        }
    }

    // A fixture solution with some cells filled and the others keeping their
    // true digit and a few more; now and then the true digit is gone.
    void MakeNearSolution(Board& board) {
        static const std::vector<testing::Puzzle> puzzles = testing::ReadPuzzles();
        const std::string& solution =
            puzzles[static_cast<std::size_t>(Below(static_cast<int>(puzzles.size())))].solution;
        static constexpr double extras[] = {0.05, 0.1, 0.2, 0.35};
        const double extra = extras[Below(4)];
        const double filled = Below(3) * 0.3;
        const double lost = Chance(0.5) ? 0.0 : 0.03;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const int truth = solution[static_cast<std::size_t>(r * 9 + c)] - '1';
                const bool isFilled = Chance(filled);
                if (isFilled) {
                    board.cellDigit[r][c] = static_cast<std::uint8_t>(truth + 1);
                }
                for (int e = 0; e < 9; ++e) {
                    const bool candidate = e == truth ? !Chance(lost) : Chance(extra);
                    SetCandidate(board, e, r, c, !isFilled && candidate);
                }
            }
        }
    }

    // Random digits placed (a few of them clashing) and propagated as a
    // refresh does, then some candidates ruled out as techniques would.
    void MakeFromPlacements(Board& board) {
        const int placed = Below(70);
        for (int k = 0; k < placed; ++k) {
            board.cellDigit[Below(9)][Below(9)] = static_cast<std::uint8_t>(1 + Below(9));
        }
        board.PropagatePlacements();
        const double ruledOut = Below(4) * 0.1;
        for (int e = 0; e < 9; ++e) {
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    if (Chance(ruledOut)) {
                        SetCandidate(board, e, r, c, false);
                    }
                }
            }
        }
    }

    // Masks as a refresh leaves them, or as they stand during a press (the
    // cube has ruled out more since), or partly from no refresh at all.
    void MakeMasks(Board& board) {
        board.RebuildMasks();
        const int kind = Below(10);
        if (kind >= 6 && kind < 9) {
            const double later = Below(3) * 0.1 + 0.05;
            for (int e = 0; e < 9; ++e) {
                for (int r = 0; r < 9; ++r) {
                    for (int c = 0; c < 9; ++c) {
                        if (Chance(later)) {
                            SetCandidate(board, e, r, c, false);
                        }
                    }
                }
            }
        } else if (kind == 9) {
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    if (Chance(0.2)) {
                        board.excludedMask[r][c] = static_cast<std::int16_t>(Below(512));
                    } else if (Chance(0.02)) {
                        board.excludedMask[r][c] = static_cast<std::int16_t>(Below(65536) - 32768);
                    }
                }
            }
        }
    }

    std::mt19937_64 random_;
};

// States with digits placed at random too (clashes and all), for the refresh.
TEST(RandomStates, RefreshAndCountGiveTheResultsOfTheirLoops) {
    for (std::uint64_t i = 0; i < statesPerButton; ++i) {
        const std::uint64_t seed = baseSeed * 1000003 + 999331 + i * 104729;
        StateMaker maker(seed);
        Board state = maker.Make();
        std::mt19937_64 random(seed);
        const double placed = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        for (auto& row : state.cellDigit) {
            for (std::uint8_t& digit : row) {
                if (std::bernoulli_distribution(placed)(random)) {
                    digit = static_cast<std::uint8_t>(random() % 10);
                }
            }
        }
        ExpectSameBoardOperations(
            state, "random state " + std::to_string(i) +
                       " (MARVIK_DIFFERENTIAL_SEED=" + std::to_string(baseSeed) + ")");
        if (HasFailure()) {
            return;
        }
    }
}

// States whose digits are left, scattered at random, or fill the whole board
// (a fixture solution, now and then with a wrong digit or two cells swapped,
// or digits at random), for the fills and the grid check.
TEST(RandomStates, FillsAndGridCheckGiveTheResultsOfTheirLoops) {
    static const std::vector<testing::Puzzle> puzzles = testing::ReadPuzzles();
    std::uint64_t filled = 0;
    for (std::uint64_t i = 0; i < statesPerButton; ++i) {
        const std::uint64_t seed = baseSeed * 1000003 + 424243 + i * 104729;
        StateMaker maker(seed);
        Board state = maker.Make();
        std::mt19937_64 random(seed);
        const std::string& solution = puzzles[random() % puzzles.size()].solution;
        const auto kind = random() % 5;
        for (int cell = 0; cell < 81; ++cell) {
            std::uint8_t& digit = state.cellDigit[cell / 9][cell % 9];
            if (kind == 1 && random() % 3 == 0) {
                digit = static_cast<std::uint8_t>(random() % 10);
            } else if (kind == 2) {
                digit = static_cast<std::uint8_t>(1 + random() % 9);
            } else if (kind == 3) {
                digit = static_cast<std::uint8_t>(random() % 40 == 0 ? 1 + random() % 9
                                                                     : solution[cell] - '0');
            } else if (kind == 4) {
                digit = static_cast<std::uint8_t>(solution[cell] - '0');
            }
        }
        if (kind == 4) {
            // Two cells of one box swapped along a row or a column: only the
            // columns or only the rows show it.
            const int r = static_cast<int>(random() % 9);
            const int c = static_cast<int>(random() % 9);
            const int other = (c / 3 * 3) + (c + 1 + static_cast<int>(random() % 2)) % 3;
            if (random() % 2 == 0) {
                std::swap(state.cellDigit[r][c], state.cellDigit[r][other]);
            } else {
                std::swap(state.cellDigit[c][r], state.cellDigit[other][r]);
            }
        }
        filled += ExpectSameFills(
                      state, "random state " + std::to_string(i) +
                                 " (MARVIK_DIFFERENTIAL_SEED=" + std::to_string(baseSeed) + ")")
                      ? 1
                      : 0;
        if (HasFailure()) {
            return;
        }
    }
    RecordProperty("statesThatFilled", std::to_string(filled));
    EXPECT_GE(filled * 100, statesPerButton);
}

class RandomStates : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RandomStates, FastSearchesLeaveTheCubeOfTheLoopNests) {
    const std::size_t button = GetParam();
    std::uint64_t changed = 0;
    for (std::uint64_t i = 0; i < statesPerButton; ++i) {
        const std::uint64_t seed = baseSeed * 1000003 + button * 7919 + i * 104729;
        StateMaker maker(seed);
        const Board state = maker.Make();
        const std::string where = "random state " + std::to_string(i) +
                                  " (MARVIK_DIFFERENTIAL_SEED=" + std::to_string(baseSeed) +
                                  ", state seed " + std::to_string(seed) + ")";
        changed += ExpectSameSearches(button, state, where) ? 1 : 0;
        if (HasFailure()) {
            return;
        }
    }
    RecordProperty("statesThatChanged", std::to_string(changed));
    // The states must give the searches something to find, or the comparison
    // says little: at least one state in a hundred changes the cube.
    EXPECT_GE(changed * 100, statesPerButton)
        << "button " << NumberOf(techniqueButtons[button].button);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RandomStates, ::testing::Range<std::size_t>(0, 18),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "Button" +
                                    std::to_string(NumberOf(techniqueButtons[info.param].button));
                         });

// A fixture puzzle solved with the loop nests: before every press, each
// button's searches are compared on the board as the press's refresh leaves
// it (in the sanitizer build, before every fifth press). The same solve with
// the fast searches ends on the same board with the same report.
class SolveStates : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SolveStates, FastSearchesLeaveTheCubeOfTheLoopNests) {
    const testing::Puzzle puzzle = testing::ReadPuzzles().at(GetParam());
    const Board start = testing::PartlySolved(puzzle, 0);
    Board plainBoard = start;
    Board before = start;
    std::vector<std::string> plainCalls;
    int presses = 0;
    int states = 0;
    const SolveReport plainReport = PressButtonsToTheEnd(
        plainBoard,
        [&](const PressRecord& press, const Board& after) {
            const std::vector<std::string> calls = testing::Calls(*press.report);
            plainCalls.insert(plainCalls.end(), calls.begin(), calls.end());
            if (presses++ % solveStateStride == 0) {
                const std::string where = puzzle.givens + " before round " +
                                          std::to_string(press.round) + " button " +
                                          std::to_string(NumberOf(press.button));
                ExpectSameBoardOperations(before, where);
                Board refreshed = before;
                refreshed.RefreshCandidates();
                for (std::size_t button = 0; button < techniqueButtons.size(); ++button) {
                    ExpectSameSearches(button, refreshed, where);
                }
                ExpectSameFills(refreshed, where);
                ++states;
            }
            before = after;
            return !HasFailure();
        },
        Searches::Plain);
    ASSERT_FALSE(HasFailure());
    RecordProperty("statesCompared", std::to_string(states));
    EXPECT_GE(states * solveStateStride, 40);

    Board fastBoard = start;
    std::vector<std::string> fastCalls;
    const SolveReport fastReport =
        PressButtonsToTheEnd(fastBoard, [&](const PressRecord& press, const Board&) {
            const std::vector<std::string> calls = testing::Calls(*press.report);
            fastCalls.insert(fastCalls.end(), calls.begin(), calls.end());
            return true;
        });
    EXPECT_EQ(Differences(plainBoard, fastBoard), "");
    EXPECT_EQ(fastBoard.cellDigit, plainBoard.cellDigit);
    EXPECT_EQ(fastReport.rounds, plainReport.rounds);
    EXPECT_EQ(fastReport.ruledOut, plainReport.ruledOut);
    EXPECT_EQ(fastReport.placed, plainReport.placed);
    EXPECT_EQ(fastReport.solved, plainReport.solved);
    EXPECT_EQ(fastCalls, plainCalls);
}

INSTANTIATE_TEST_SUITE_P(FixturePuzzles, SolveStates,
                         ::testing::Range<std::size_t>(0, testing::ReadPuzzles().size()));

}  // namespace
}  // namespace marvik
