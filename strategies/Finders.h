// The finders of the strategy table, one per strategy, by family. Each looks
// for its pattern on the grid in its own fixed order and returns the first
// step it finds that places a digit or rules a candidate out. Internal to the
// strategies: the table (Strategies.cpp) is the way in. No Qt.
#pragma once

#include <optional>

#include "strategies/Strategy.h"

namespace marvik::strategies {

// Basics.cpp
std::optional<StrategyStep> FindHiddenSingle(const StrategyGrid& grid);
std::optional<StrategyStep> FindNakedSingle(const StrategyGrid& grid);
std::optional<StrategyStep> FindPointing(const StrategyGrid& grid);
std::optional<StrategyStep> FindClaiming(const StrategyGrid& grid);
std::optional<StrategyStep> FindNakedPair(const StrategyGrid& grid);
std::optional<StrategyStep> FindNakedTriple(const StrategyGrid& grid);
std::optional<StrategyStep> FindNakedQuad(const StrategyGrid& grid);
std::optional<StrategyStep> FindHiddenPair(const StrategyGrid& grid);
std::optional<StrategyStep> FindHiddenTriple(const StrategyGrid& grid);
std::optional<StrategyStep> FindHiddenQuad(const StrategyGrid& grid);

// Fish.cpp
std::optional<StrategyStep> FindXWing(const StrategyGrid& grid);
std::optional<StrategyStep> FindSwordfish(const StrategyGrid& grid);
std::optional<StrategyStep> FindJellyfish(const StrategyGrid& grid);
std::optional<StrategyStep> FindFinnedXWing(const StrategyGrid& grid);
std::optional<StrategyStep> FindFinnedSwordfish(const StrategyGrid& grid);
std::optional<StrategyStep> FindFinnedJellyfish(const StrategyGrid& grid);
std::optional<StrategyStep> FindSashimiXWing(const StrategyGrid& grid);
std::optional<StrategyStep> FindSashimiSwordfish(const StrategyGrid& grid);
std::optional<StrategyStep> FindSashimiJellyfish(const StrategyGrid& grid);

// SingleDigit.cpp
std::optional<StrategyStep> FindSkyscraper(const StrategyGrid& grid);
std::optional<StrategyStep> FindTwoStringKite(const StrategyGrid& grid);
std::optional<StrategyStep> FindTurbotFish(const StrategyGrid& grid);
std::optional<StrategyStep> FindEmptyRectangle(const StrategyGrid& grid);
std::optional<StrategyStep> FindColourWrap(const StrategyGrid& grid);
std::optional<StrategyStep> FindColourTrap(const StrategyGrid& grid);
std::optional<StrategyStep> FindMultiColouring(const StrategyGrid& grid);

// Wings.cpp
std::optional<StrategyStep> FindXYWing(const StrategyGrid& grid);
std::optional<StrategyStep> FindXYZWing(const StrategyGrid& grid);
std::optional<StrategyStep> FindWWing(const StrategyGrid& grid);
std::optional<StrategyStep> FindWXYZWing(const StrategyGrid& grid);

// Uniqueness.cpp (only when the givens have one solution)
std::optional<StrategyStep> FindUniqueRectangle1(const StrategyGrid& grid);
std::optional<StrategyStep> FindUniqueRectangle2(const StrategyGrid& grid);
std::optional<StrategyStep> FindUniqueRectangle3(const StrategyGrid& grid);
std::optional<StrategyStep> FindUniqueRectangle4(const StrategyGrid& grid);
std::optional<StrategyStep> FindHiddenUniqueRectangle(const StrategyGrid& grid);
std::optional<StrategyStep> FindBugPlusOne(const StrategyGrid& grid);

// Chains.cpp
std::optional<StrategyStep> FindXChain(const StrategyGrid& grid);
std::optional<StrategyStep> FindXYChain(const StrategyGrid& grid);
std::optional<StrategyStep> FindAlternatingChain(const StrategyGrid& grid);

// AlmostLockedSets.cpp
std::optional<StrategyStep> FindAlsXZ(const StrategyGrid& grid);
std::optional<StrategyStep> FindAlsXYWing(const StrategyGrid& grid);

// Forcing.cpp
std::optional<StrategyStep> FindContradictionNet(const StrategyGrid& grid);
std::optional<StrategyStep> FindCellForcing(const StrategyGrid& grid);
std::optional<StrategyStep> FindUnitForcing(const StrategyGrid& grid);
std::optional<StrategyStep> FindDigitForcing(const StrategyGrid& grid);
std::optional<StrategyStep> FindNestedContradictionNet(const StrategyGrid& grid);

}  // namespace marvik::strategies
