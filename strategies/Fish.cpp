// Fish of two, three and four lines (X-Wing, swordfish, jellyfish), plain,
// finned and sashimi: n base lines whose places of a digit lie in n cover
// lines, with the fins of a finned fish in one box.
#include <array>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"
#include "strategies/Subsets.h"

namespace marvik::strategies {

namespace {

// Plain keeps every base place in the cover lines; Finned and Sashimi allow extra places (fins) in
// one box, Sashimi when some base line has only one place left in the cover.
enum class FishShape { Plain, Finned, Sashimi };

// The unit of line i (0..8) of the base (rows or columns) or of the cover.
int LineUnit(bool rowsAreBase, bool base, int i) {
    // Base and cover lines run across each other: with rows as base, a base index names a row and
    // a cover index names a column, and the reverse with columns as base.
    return (rowsAreBase == base) ? RowUnit(i) : ColumnUnit(i);
}

std::optional<StrategyStep> FindFish(const StrategyGrid& grid, int n, FishShape shape) {
    for (int d = 1; d <= 9; ++d) {
        for (const bool rowsAreBase : {true, false}) {
            // lines gets the indices of the base lines where d has at least two places, in the
            // first count slots; places[i] is the position mask of d in line i for every line.
            std::array<int, 9> lines{};
            std::array<unsigned, 9> places{};
            int count = 0;
            for (int i = 0; i < 9; ++i) {
                const unsigned p = grid.PlacesIn(LineUnit(rowsAreBase, true, i), d);
                places[i] = p;
                if (DigitCount(p) >= 2) {
                    lines[count++] = i;
                }
            }
            std::optional<StrategyStep> found;
            // The true returned once found is set passes up through this callback as the result of
            // the inner ForEachSubset; found is checked after the search.
            ForEachSubset(lines, count, n, [&](const std::array<int, 4>& base) {
                unsigned all = 0;
                CellSet baseCells;
                CellSet baseUnits;
                for (int i = 0; i < n; ++i) {
                    all |= places[base[i]];
                    baseCells |= grid.CellsIn(LineUnit(rowsAreBase, true, base[i]), d);
                    // baseUnits holds whole base lines, so that no target is taken from a base
                    // line itself.
                    baseUnits |= unitCells[LineUnit(rowsAreBase, true, base[i])];
                }
                const int size = DigitCount(all);
                // The number of distinct positions decides the shape: plain needs exactly n,
                // finned and sashimi need more. For example, with n = 2, rows whose places are in
                // columns {3,7} and {3,7,8} give size 3, which is only a finned candidate.
                if ((shape == FishShape::Plain) != (size == n) || size < n) {
                    return false;
                }
                std::array<int, 9> positions{};
                int positionCount = 0;
                // rest &= rest - 1 drops one set bit per pass, so positions gets one entry per
                // place in all.
                for (unsigned rest = all; rest != 0; rest &= rest - 1) {
                    positions[positionCount++] = FirstDigit(rest) - 1;
                }
                return ForEachSubset(
                    positions, positionCount, n, [&](const std::array<int, 4>& cover) {
                        unsigned coverMask = 0;
                        CellSet coverUnits;
                        for (int i = 0; i < n; ++i) {
                            coverMask |= 1u << cover[i];
                            coverUnits |= unitCells[LineUnit(rowsAreBase, false, cover[i])];
                        }
                        bool sashimi = false;
                        for (int i = 0; i < n; ++i) {
                            // Any base line with no place in the cover rules the cover out; a line
                            // with exactly one place there marks the fish as sashimi.
                            const int inCover = DigitCount(places[base[i]] & coverMask);
                            if (inCover == 0) {
                                return false;
                            }
                            sashimi = sashimi || inCover == 1;
                        }
                        // Fins are the base cells of d outside the cover lines; they are empty for
                        // a plain fish (cover equals all positions) and never empty otherwise,
                        // since size > n leaves a position uncovered.
                        const CellSet fins = baseCells - coverUnits;
                        CellSet targets = (grid.digitCells[d - 1] & coverUnits) - baseUnits;
                        if (shape != FishShape::Plain) {
                            if (sashimi != (shape == FishShape::Sashimi)) {
                                return false;
                            }
                            // Every fin must share the box of the first fin, and eliminations are
                            // then limited to that box.
                            const int finBox = BoxOf(fins.First());
                            if (!fins.Within(unitCells[BoxUnit(finBox)])) {
                                return false;
                            }
                            targets &= unitCells[BoxUnit(finBox)];
                        }
                        if (targets.Empty()) {
                            return false;
                        }
                        StrategyStep step;
                        // Base cells that are not fins are marked as the pattern and fins get
                        // their own role, then the ruled-out targets are added and sorted.
                        AddCandidates(step, baseCells - fins, d);
                        AddCandidates(step, fins, d, CandidateRole::Fin);
                        AddRuledOut(step, targets, d);
                        SortConclusions(step);
                        std::array<int, 4> baseUnitList{};
                        std::array<int, 4> coverUnitList{};
                        for (int i = 0; i < n; ++i) {
                            baseUnitList[i] = LineUnit(rowsAreBase, true, base[i]);
                            coverUnitList[i] = LineUnit(rowsAreBase, false, cover[i]);
                        }
                        const std::span<const int> baseNames(baseUnitList.data(),
                                                             static_cast<std::size_t>(n));
                        const std::span<const int> coverNames(coverUnitList.data(),
                                                              static_cast<std::size_t>(n));
                        if (shape == FishShape::Plain) {
                            step.text = FormatText(text::fish,
                                                   {UnitsText(baseNames), DigitText(d),
                                                    UnitsText(coverNames), ConclusionText(step)});
                        } else {
                            step.text = FormatText(
                                text::finnedFish,
                                {UnitsText(baseNames), DigitText(d), UnitsText(coverNames),
                                 CellsText(fins), ConclusionText(step)});
                        }
                        found = std::move(step);
                        return true;
                    });
            });
            // The first fish ends the search, so lower digits come first and rows come before
            // columns.
            if (found) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Each finder fixes n at 2, 3 or 4 lines and a shape, and returns the first matching fish or
// nothing.
std::optional<StrategyStep> FindXWing(const StrategyGrid& grid) {
    return FindFish(grid, 2, FishShape::Plain);
}
std::optional<StrategyStep> FindSwordfish(const StrategyGrid& grid) {
    return FindFish(grid, 3, FishShape::Plain);
}
std::optional<StrategyStep> FindJellyfish(const StrategyGrid& grid) {
    return FindFish(grid, 4, FishShape::Plain);
}
std::optional<StrategyStep> FindFinnedXWing(const StrategyGrid& grid) {
    return FindFish(grid, 2, FishShape::Finned);
}
std::optional<StrategyStep> FindFinnedSwordfish(const StrategyGrid& grid) {
    return FindFish(grid, 3, FishShape::Finned);
}
std::optional<StrategyStep> FindFinnedJellyfish(const StrategyGrid& grid) {
    return FindFish(grid, 4, FishShape::Finned);
}
std::optional<StrategyStep> FindSashimiXWing(const StrategyGrid& grid) {
    return FindFish(grid, 2, FishShape::Sashimi);
}
std::optional<StrategyStep> FindSashimiSwordfish(const StrategyGrid& grid) {
    return FindFish(grid, 3, FishShape::Sashimi);
}
std::optional<StrategyStep> FindSashimiJellyfish(const StrategyGrid& grid) {
    return FindFish(grid, 4, FishShape::Sashimi);
}

}  // namespace marvik::strategies
