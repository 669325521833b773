#include <algorithm>
#include <array>

#include "board/Candidates.h"
#include "strategies/Finders.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

// The one table of strategies: stable id, Japanese name, difficulty score,
// whether it rests on the givens having one solution, and its finder. The
// scores (docs/DEVELOPING.md) decide the order of the search; a new
// strategy is one row here and one finder.
constexpr std::array strategyTable{
    Strategy{"hidden-single", text::hiddenSingleName, 10, false, FindHiddenSingle},
    Strategy{"naked-single", text::nakedSingleName, 12, false, FindNakedSingle},
    Strategy{"pointing", text::pointingName, 20, false, FindPointing},
    Strategy{"claiming", text::claimingName, 22, false, FindClaiming},
    Strategy{"naked-pair", text::nakedPairName, 30, false, FindNakedPair},
    Strategy{"hidden-pair", text::hiddenPairName, 32, false, FindHiddenPair},
    Strategy{"naked-triple", text::nakedTripleName, 34, false, FindNakedTriple},
    Strategy{"hidden-triple", text::hiddenTripleName, 36, false, FindHiddenTriple},
    Strategy{"x-wing", text::xWingName, 38, false, FindXWing},
    Strategy{"naked-quad", text::nakedQuadName, 40, false, FindNakedQuad},
    Strategy{"hidden-quad", text::hiddenQuadName, 42, false, FindHiddenQuad},
    Strategy{"skyscraper", text::skyscraperName, 44, false, FindSkyscraper},
    Strategy{"two-string-kite", text::twoStringKiteName, 45, false, FindTwoStringKite},
    Strategy{"swordfish", text::swordfishName, 46, false, FindSwordfish},
    Strategy{"empty-rectangle", text::emptyRectangleName, 47, false, FindEmptyRectangle},
    Strategy{"turbot-fish", text::turbotFishName, 48, false, FindTurbotFish},
    Strategy{"xy-wing", text::xyWingName, 50, false, FindXYWing},
    Strategy{"unique-rectangle-1", text::uniqueRectangle1Name, 51, true, FindUniqueRectangle1},
    Strategy{"xyz-wing", text::xyzWingName, 52, false, FindXYZWing},
    Strategy{"unique-rectangle-2", text::uniqueRectangle2Name, 53, true, FindUniqueRectangle2},
    Strategy{"w-wing", text::wWingName, 54, false, FindWWing},
    Strategy{"finned-x-wing", text::finnedXWingName, 55, false, FindFinnedXWing},
    Strategy{"sashimi-x-wing", text::sashimiXWingName, 56, false, FindSashimiXWing},
    Strategy{"unique-rectangle-4", text::uniqueRectangle4Name, 57, true, FindUniqueRectangle4},
    Strategy{"bug-plus-one", text::bugPlusOneName, 58, true, FindBugPlusOne},
    Strategy{"jellyfish", text::jellyfishName, 59, false, FindJellyfish},
    Strategy{"colour-wrap", text::colourWrapName, 60, false, FindColourWrap},
    Strategy{"colour-trap", text::colourTrapName, 61, false, FindColourTrap},
    Strategy{"unique-rectangle-3", text::uniqueRectangle3Name, 62, true, FindUniqueRectangle3},
    Strategy{"hidden-unique-rectangle", text::hiddenUniqueRectangleName, 63, true,
             FindHiddenUniqueRectangle},
    Strategy{"finned-swordfish", text::finnedSwordfishName, 64, false, FindFinnedSwordfish},
    Strategy{"sashimi-swordfish", text::sashimiSwordfishName, 65, false, FindSashimiSwordfish},
    Strategy{"multi-colouring", text::multiColouringName, 66, false, FindMultiColouring},
    Strategy{"wxyz-wing", text::wxyzWingName, 67, false, FindWXYZWing},
    Strategy{"finned-jellyfish", text::finnedJellyfishName, 68, false, FindFinnedJellyfish},
    Strategy{"sashimi-jellyfish", text::sashimiJellyfishName, 69, false, FindSashimiJellyfish},
    Strategy{"x-chain", text::xChainName, 70, false, FindXChain},
    Strategy{"xy-chain", text::xyChainName, 72, false, FindXYChain},
    Strategy{"als-xz", text::alsXZName, 74, false, FindAlsXZ},
    Strategy{"aic", text::alternatingChainName, 76, false, FindAlternatingChain},
    Strategy{"als-xy-wing", text::alsXYWingName, 78, false, FindAlsXYWing},
    Strategy{"contradiction-net", text::contradictionNetName, 84, false, FindContradictionNet},
    Strategy{"cell-forcing", text::cellForcingName, 85, false, FindCellForcing},
    Strategy{"unit-forcing", text::unitForcingName, 86, false, FindUnitForcing},
    Strategy{"digit-forcing", text::digitForcingName, 88, false, FindDigitForcing},
    Strategy{"nested-contradiction-net", text::nestedContradictionNetName, 95, false,
             FindNestedContradictionNet},
};

static_assert(std::is_sorted(strategyTable.begin(), strategyTable.end(),
                             [](const Strategy& a, const Strategy& b) {
                                 return a.score < b.score;
                             }),
              "the table is in ascending score");

}  // namespace

std::span<const Strategy> Strategies() {
    return strategyTable;
}

const Strategy* StrategyById(std::string_view id) {
    for (const Strategy& strategy : strategyTable) {
        if (strategy.id == id) {
            return &strategy;
        }
    }
    return nullptr;
}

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
    if (grid.emptyCells.Empty() || !HasNoVisibleContradiction(grid)) {
        return std::nullopt;
    }
    for (const Strategy& strategy : strategyTable) {
        if (strategy.score > options.maxScore) {
            break;
        }
        if (strategy.needsUniqueSolution && !options.uniqueSolutionShown) {
            continue;
        }
        if (auto step = FindStep(strategy, grid)) {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindNextStrategyStep(const Board& board,
                                                 const StrategyOptions& options) {
    return FindSimplestStep(GridFromBoard(board), options);
}

void ApplyStep(Board& board, const StrategyStep& step) {
    board.PropagatePlacements();
    for (const CellDigit& entry : step.ruledOut) {
        if (board.cellDigit[entry.row][entry.col] != 0 ||
            !isCandidate(board, entry.digit, entry.row, entry.col)) {
            continue;
        }
        ruleOut(board, entry.digit, entry.row, entry.col);
        auto& byPerson = board.excludedByPerson[entry.row][entry.col];
        byPerson = static_cast<std::int16_t>(byPerson | digitBit[entry.digit - 1]);
    }
    for (const CellDigit& entry : step.placed) {
        if (board.cellDigit[entry.row][entry.col] == 0) {
            board.cellDigit[entry.row][entry.col] = entry.digit;
            board.cellFilled[entry.row][entry.col] = 1;
        }
    }
    board.RefreshCandidates();
}

}  // namespace marvik::strategies
