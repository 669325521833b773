// Named solving strategies beyond the buttons, as a person applies them to
// the candidates: each finds a step (the pattern's cells and candidates, what
// it rules out or places, one explanation in Japanese) on the candidate state
// the buttons use. One table names every strategy with its stable id, its
// Japanese name, its difficulty score and its finder; the simplest step is
// the first found in the order of the scores. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "strategies/StrategyGrid.h"

namespace marvik::strategies {

// A digit in a cell; rows and columns 0 to 8, digits 1 to 9.
struct CellDigit {
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    std::uint8_t digit = 0;
    friend constexpr bool operator==(CellDigit, CellDigit) = default;
    friend constexpr auto operator<=>(CellDigit, CellDigit) = default;
};

// What a candidate of the pattern is to it, for tinting: part of the pattern,
// a fin of a fish, or one of the two sides of a colouring or a chain (the
// candidates of one side are all true or all false together, or, in a chain,
// ColourA marks the candidates assumed false and ColourB those that follow
// true).
enum class CandidateRole : std::uint8_t { Pattern, Fin, ColourA, ColourB };

struct PatternCandidate {
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    std::uint8_t digit = 0;
    CandidateRole role = CandidateRole::Pattern;
    friend constexpr bool operator==(PatternCandidate, PatternCandidate) = default;
};

struct PatternCell {
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    friend constexpr bool operator==(PatternCell, PatternCell) = default;
};

struct StrategyStep {
    // The strategy's row of the table.
    std::string_view id;    // stable ASCII id, "x-wing"
    std::string_view name;  // Japanese name, "X-Wing"
    int score = 0;
    // What the step concludes: digits placed, candidates ruled out (each in
    // cell order, then digit order). One of the two is not empty.
    std::vector<CellDigit> placed;
    std::vector<CellDigit> ruledOut;
    // The pattern: its cells in the order they are named, and its candidates.
    std::vector<PatternCell> cells;
    std::vector<PatternCandidate> candidates;
    // What a person reads, with cells as r4c1 (rows and columns from 1). A
    // forcing step has one line a branch, separated by '\n'.
    std::string text;
};

// A finder looks for its pattern on the grid and returns the first step it
// finds in its own fixed order, or nothing.
using Finder = std::optional<StrategyStep> (*)(const StrategyGrid& grid);

// The families of strategies, simplest first.
enum class StrategyFamily : std::uint8_t {
    Singles,
    LockedCandidates,
    Subsets,
    Fish,
    SingleDigit,  // skyscraper to multi-colouring: one digit's patterns
    Wings,
    Uniqueness,
    Chains,
    AlmostLockedSets,
    Forcing,
};
// A stable ASCII id of the family: "singles", "fish", "forcing", ...
std::string_view FamilyId(StrategyFamily family);

struct Strategy {
    std::string_view id;
    std::string_view name;
    StrategyFamily family = StrategyFamily::Singles;
    int score = 0;
    Finder find = nullptr;

    // Reasons from the givens having exactly one solution.
    constexpr bool NeedsUniqueSolution() const { return family == StrategyFamily::Uniqueness; }
};

// The table of every strategy, in ascending score (ties in the table's order).
std::span<const Strategy> Strategies();
// The strategy with this id; null when there is none.
const Strategy* StrategyById(std::string_view id);

struct StrategyOptions {
    // The exact solver has shown that the givens have exactly one solution:
    // the uniqueness strategies may be used. Off, they are left out.
    bool uniqueSolutionShown = false;
    // Only strategies up to this score are tried.
    int maxScore = 1000;
};

// The simplest step on the grid: the first strategy of the table (the
// options allowing it) whose finder finds one, with its id, name and score
// filled in. Nothing on a grid with a visible contradiction, a full grid, or
// when no strategy finds anything.
std::optional<StrategyStep> FindSimplestStep(const StrategyGrid& grid,
                                             const StrategyOptions& options = {});

// The step of one strategy on the grid, with its id, name and score.
std::optional<StrategyStep> FindStep(const Strategy& strategy, const StrategyGrid& grid);

// The next strategy step on a board: its candidates as a refresh leaves
// them (the board is not changed).
std::optional<StrategyStep> FindNextStrategyStep(const Board& board,
                                                 const StrategyOptions& options = {});

// Applies a step to the board as a person would: a candidate it rules out is
// set in the cube and noted as the person's own (excludedByPerson), a digit it
// places is written as an answer (cellDigit and cellFilled); then the
// candidates are refreshed. Entries outside the board, candidates ruled out
// already and cells filled already are passed over.
void ApplyStep(Board& board, const StrategyStep& step);

}  // namespace marvik::strategies
