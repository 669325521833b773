/*
 * Holds the one table of strategies and runs the search over it. FindSimplestStep walks the table
 * in ascending score and returns the first step an allowed finder yields, after FindStep stamps
 * the strategy's id, name and score onto it. FindNextStrategyStep does the same search starting
 * from a Board. ApplyStep writes a step's ruled-out candidates and placements back to a Board. The
 * table's order is checked at compile time, because the search's early stop by score depends on
 * it.
 */
#include <algorithm>
#include <array>

#include "board/Candidates.h"
#include "strategies/Finders.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

// The one table of strategies: stable id, Japanese name, family, difficulty
// score and finder. The scores (docs/DEVELOPING.md) decide the order of the
// search; a new strategy is one row here and one finder.
constexpr std::array strategyTable{
    Strategy{"hidden-single", text::hiddenSingleName, StrategyFamily::Singles, 10,
             FindHiddenSingle},
    Strategy{"naked-single", text::nakedSingleName, StrategyFamily::Singles, 12, FindNakedSingle},
    Strategy{"pointing", text::pointingName, StrategyFamily::LockedCandidates, 20, FindPointing},
    Strategy{"claiming", text::claimingName, StrategyFamily::LockedCandidates, 22, FindClaiming},
    Strategy{"naked-pair", text::nakedPairName, StrategyFamily::Subsets, 30, FindNakedPair},
    Strategy{"hidden-pair", text::hiddenPairName, StrategyFamily::Subsets, 32, FindHiddenPair},
    Strategy{"naked-triple", text::nakedTripleName, StrategyFamily::Subsets, 34, FindNakedTriple},
    Strategy{"hidden-triple", text::hiddenTripleName, StrategyFamily::Subsets, 36,
             FindHiddenTriple},
    Strategy{"x-wing", text::xWingName, StrategyFamily::Fish, 38, FindXWing},
    Strategy{"naked-quad", text::nakedQuadName, StrategyFamily::Subsets, 40, FindNakedQuad},
    Strategy{"hidden-quad", text::hiddenQuadName, StrategyFamily::Subsets, 42, FindHiddenQuad},
    Strategy{"skyscraper", text::skyscraperName, StrategyFamily::SingleDigit, 44, FindSkyscraper},
    Strategy{"two-string-kite", text::twoStringKiteName, StrategyFamily::SingleDigit, 45,
             FindTwoStringKite},
    Strategy{"swordfish", text::swordfishName, StrategyFamily::Fish, 46, FindSwordfish},
    Strategy{"empty-rectangle", text::emptyRectangleName, StrategyFamily::SingleDigit, 47,
             FindEmptyRectangle},
    Strategy{"turbot-fish", text::turbotFishName, StrategyFamily::SingleDigit, 48, FindTurbotFish},
    Strategy{"xy-wing", text::xyWingName, StrategyFamily::Wings, 50, FindXYWing},
    Strategy{"unique-rectangle-1", text::uniqueRectangle1Name, StrategyFamily::Uniqueness, 51,
             FindUniqueRectangle1},
    Strategy{"xyz-wing", text::xyzWingName, StrategyFamily::Wings, 52, FindXYZWing},
    Strategy{"unique-rectangle-2", text::uniqueRectangle2Name, StrategyFamily::Uniqueness, 53,
             FindUniqueRectangle2},
    Strategy{"w-wing", text::wWingName, StrategyFamily::Wings, 54, FindWWing},
    Strategy{"finned-x-wing", text::finnedXWingName, StrategyFamily::Fish, 55, FindFinnedXWing},
    Strategy{"sashimi-x-wing", text::sashimiXWingName, StrategyFamily::Fish, 56, FindSashimiXWing},
    Strategy{"unique-rectangle-4", text::uniqueRectangle4Name, StrategyFamily::Uniqueness, 57,
             FindUniqueRectangle4},
    Strategy{"bug-plus-one", text::bugPlusOneName, StrategyFamily::Uniqueness, 58, FindBugPlusOne},
    Strategy{"jellyfish", text::jellyfishName, StrategyFamily::Fish, 59, FindJellyfish},
    Strategy{"colour-wrap", text::colourWrapName, StrategyFamily::SingleDigit, 60, FindColourWrap},
    Strategy{"colour-trap", text::colourTrapName, StrategyFamily::SingleDigit, 61, FindColourTrap},
    Strategy{"unique-rectangle-3", text::uniqueRectangle3Name, StrategyFamily::Uniqueness, 62,
             FindUniqueRectangle3},
    Strategy{"hidden-unique-rectangle", text::hiddenUniqueRectangleName, StrategyFamily::Uniqueness,
             63, FindHiddenUniqueRectangle},
    Strategy{"finned-swordfish", text::finnedSwordfishName, StrategyFamily::Fish, 64,
             FindFinnedSwordfish},
    Strategy{"sashimi-swordfish", text::sashimiSwordfishName, StrategyFamily::Fish, 65,
             FindSashimiSwordfish},
    Strategy{"multi-colouring", text::multiColouringName, StrategyFamily::SingleDigit, 66,
             FindMultiColouring},
    Strategy{"wxyz-wing", text::wxyzWingName, StrategyFamily::Wings, 67, FindWXYZWing},
    Strategy{"finned-jellyfish", text::finnedJellyfishName, StrategyFamily::Fish, 68,
             FindFinnedJellyfish},
    Strategy{"sashimi-jellyfish", text::sashimiJellyfishName, StrategyFamily::Fish, 69,
             FindSashimiJellyfish},
    Strategy{"x-chain", text::xChainName, StrategyFamily::Chains, 70, FindXChain},
    Strategy{"xy-chain", text::xyChainName, StrategyFamily::Chains, 72, FindXYChain},
    Strategy{"als-xz", text::alsXZName, StrategyFamily::AlmostLockedSets, 74, FindAlsXZ},
    Strategy{"aic", text::alternatingChainName, StrategyFamily::Chains, 76, FindAlternatingChain},
    Strategy{"als-xy-wing", text::alsXYWingName, StrategyFamily::AlmostLockedSets, 78,
             FindAlsXYWing},
    Strategy{"contradiction-net", text::contradictionNetName, StrategyFamily::Forcing, 84,
             FindContradictionNet},
    Strategy{"cell-forcing", text::cellForcingName, StrategyFamily::Forcing, 85, FindCellForcing},
    Strategy{"unit-forcing", text::unitForcingName, StrategyFamily::Forcing, 86, FindUnitForcing},
    Strategy{"digit-forcing", text::digitForcingName, StrategyFamily::Forcing, 88,
             FindDigitForcing},
    Strategy{"nested-contradiction-net", text::nestedContradictionNetName, StrategyFamily::Forcing,
             95, FindNestedContradictionNet},
};

// std::is_sorted with < allows equal neighbours. The search only needs scores never to drop along
// the table, since FindSimplestStep stops at the first score past the limit.
static_assert(std::is_sorted(strategyTable.begin(), strategyTable.end(),
                             [](const Strategy& a, const Strategy& b) {
                                 return a.score < b.score;
                             }),
              "the table is in ascending score");

}  // namespace

// Forcing leaves the switch by break, so any value not listed above also returns forcing.
std::string_view FamilyId(StrategyFamily family) {
    switch (family) {
        case StrategyFamily::Singles:
            return "singles";
        case StrategyFamily::LockedCandidates:
            return "locked-candidates";
        case StrategyFamily::Subsets:
            return "subsets";
        case StrategyFamily::Fish:
            return "fish";
        case StrategyFamily::SingleDigit:
            return "single-digit";
        case StrategyFamily::Wings:
            return "wings";
        case StrategyFamily::Uniqueness:
            return "uniqueness";
        case StrategyFamily::Chains:
            return "chains";
        case StrategyFamily::AlmostLockedSets:
            return "als";
        case StrategyFamily::Forcing:
            break;
    }
    return "forcing";
}

std::span<const Strategy> Strategies() {
    return strategyTable;
}

// Linear search for an exact id match; returns nullptr when no row has the id.
const Strategy* StrategyById(std::string_view id) {
    for (const Strategy& strategy : strategyTable) {
        if (strategy.id == id) {
            return &strategy;
        }
    }
    return nullptr;
}

// The finder's step gets the row's id, name and score here, on top of what the finder filled in.
std::optional<StrategyStep> FindStep(const Strategy& strategy, const StrategyGrid& grid) {
    std::optional<StrategyStep> step = strategy.find(grid);
    if (step) {
        step->id = strategy.id;
        step->name = strategy.name;
        step->score = strategy.score;
    }
    return step;
}

std::optional<StrategyStep> FindSimplestStep(const StrategyGrid& grid,
                                             const StrategyOptions& options) {
    // A full grid, or one with a contradiction in view, gives no step before any finder runs.
    if (grid.emptyCells.Empty() || !HasNoVisibleContradiction(grid)) {
        return std::nullopt;
    }
    for (const Strategy& strategy : strategyTable) {
        // The table is in ascending score, so the first row over maxScore ends the search.
        if (strategy.score > options.maxScore) {
            break;
        }
        // Strategies that rest on a unique solution are skipped unless options says one is shown.
        if (strategy.NeedsUniqueSolution() && !options.uniqueSolutionShown) {
            continue;
        }
        // The first finder to yield a step wins; for example, a grid with a hidden single never
        // reaches naked-single.
        if (auto step = FindStep(strategy, grid)) {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindNextStrategyStep(const Board& board,
                                                 const StrategyOptions& options) {
    // Converts the board to a StrategyGrid and searches that grid.
    return FindSimplestStep(GridFromBoard(board), options);
}

namespace {

// Rows and columns 0 to 8 and digits 1 to 9.
bool InRange(const CellDigit& entry) {
    return entry.row < 9 && entry.col < 9 && entry.digit >= 1 && entry.digit <= 9;
}

}  // namespace

void ApplyStep(Board& board, const StrategyStep& step) {
    board.PropagatePlacements();
    for (const CellDigit& entry : step.ruledOut) {
        // Skips entries out of range, entries in filled cells and entries whose digit is not a
        // candidate there, so only live candidates of empty cells are touched.
        if (!InRange(entry) || board.cellDigit[entry.row][entry.col] != 0 ||
            !isCandidate(board, entry.digit, entry.row, entry.col)) {
            continue;
        }
        ruleOut(board, entry.digit, entry.row, entry.col);
        auto& byPerson = board.excludedByPerson[entry.row][entry.col];
        // The digit's bit, digitBit at index digit - 1, is also added to the cell's
        // excludedByPerson mask.
        byPerson = static_cast<std::int16_t>(byPerson | digitBit[entry.digit - 1]);
    }
    for (const CellDigit& entry : step.placed) {
        // A placement only fills an empty cell, setting both cellDigit and cellFilled; an occupied
        // cell keeps its digit.
        if (InRange(entry) && board.cellDigit[entry.row][entry.col] == 0) {
            board.cellDigit[entry.row][entry.col] = entry.digit;
            board.cellFilled[entry.row][entry.col] = 1;
        }
    }
    // Candidates are recomputed once, after all edits.
    board.RefreshCandidates();
}

}  // namespace marvik::strategies
