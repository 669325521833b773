// Strategies that rest on the givens having exactly one solution: unique
// rectangles of types 1 to 4, the hidden unique rectangle and BUG+1. Four
// empty cells at the corners of a rectangle over two rows, two columns and
// two boxes can never end as two digits crossing over (a b / b a): the two
// digits could be swapped and the givens would have two solutions.
#include <array>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"
#include "strategies/Subsets.h"

namespace marvik::strategies {

namespace {

// The rectangle handed to each visitor; ForEachRectangle reuses one object per corner set and
// rewrites pair for every digit pair.
struct Rectangle {
    // Corners (r1, c1), (r1, c2), (r2, c1), (r2, c2).
    std::array<int, 4> corners{};
    // Exactly two digit bits, both among the candidates that every corner shares.
    unsigned pair = 0;  // the two digits
};

// Calls visit for every rectangle of empty cells over two boxes and every
// pair of digits all four corners hold, rows first; visit returns a step to
// stop.
template <typename Visit>
std::optional<StrategyStep> ForEachRectangle(const StrategyGrid& grid, Visit&& visit) {
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Keeps rectangles over exactly two boxes: rows in one band with columns in
                    // different stacks, or the reverse. Rows 0 and 1 with columns 0 and 2 fall in
                    // one box, and rows 0 and 4 with columns 0 and 4 fall in four, so both are
                    // skipped.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) {
                        continue;
                    }
                    Rectangle rect;
                    rect.corners = {CellAt(r1, c1), CellAt(r1, c2), CellAt(r2, c1), CellAt(r2, c2)};
                    unsigned common = 0x1FF;
                    for (const int cell : rect.corners) {
                        common &= grid.candidates[cell];
                    }
                    if (DigitCount(common) < 2) {
                        continue;
                    }
                    // x & -x isolates the lowest bit, and b runs over the bits above a's lowest,
                    // so each unordered pair comes once. For 0b10110 the pairs are 0b00110,
                    // 0b10010, then 0b10100.
                    for (unsigned a = common; a != 0; a &= a - 1) {
                        for (unsigned b = a & (a - 1); b != 0; b &= b - 1) {
                            rect.pair = (a & -a) | (b & -b);
                            if (auto step = visit(rect)) {
                                return step;
                            }
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

CellSet CornerSet(const Rectangle& rect) {
    CellSet set;
    for (const int cell : rect.corners) {
        set.Add(cell);
    }
    return set;
}

// The corners whose candidates are exactly the pair.
CellSet Floor(const StrategyGrid& grid, const Rectangle& rect) {
    CellSet floor;
    for (const int cell : rect.corners) {
        // Equality, not inclusion: a corner with any digit beyond the pair stays out, and the
        // finders call those corners roofs.
        if (grid.candidates[cell] == rect.pair) {
            floor.Add(cell);
        }
    }
    return floor;
}

// Marks the pair's candidates in all four corners; every rectangle finder builds its step on top
// of this.
StrategyStep RectangleStep(const StrategyGrid& grid, const Rectangle& rect) {
    StrategyStep step;
    AddCellCandidates(step, grid, CornerSet(rect), rect.pair);
    return step;
}

// The units both cells lie in.
std::array<int, 2> SharedUnits(int a, int b, int& count) {
    std::array<int, 2> units{};
    count = 0;
    for (const int ua : UnitsOf(a)) {
        for (const int ub : UnitsOf(b)) {
            if (ua == ub && count < 2) {
                units[count++] = ua;
            }
        }
    }
    return units;
}

}  // namespace

// Type 1: three corners hold exactly the pair, so if the fourth took either digit the four would
// form the swappable pattern, and both digits leave it. Four exact corners are skipped, being the
// pattern itself.
std::optional<StrategyStep> FindUniqueRectangle1(const StrategyGrid& grid) {
    return ForEachRectangle(grid, [&](const Rectangle& rect) -> std::optional<StrategyStep> {
        const CellSet floor = Floor(grid, rect);
        if (floor.Count() != 3) {
            return std::nullopt;
        }
        // The single corner outside the floor; it holds the pair plus at least one more digit.
        const int roof = (CornerSet(rect) - floor).First();
        StrategyStep step = RectangleStep(grid, rect);
        for (unsigned rest = rect.pair; rest != 0; rest &= rest - 1) {
            AddRuledOut(step, roof, FirstDigit(rest));
        }
        SortConclusions(step);
        step.text =
            FormatText(text::uniqueRectangle1, {CellsText(CornerSet(rect)), DigitsText(rect.pair),
                                                CellName(roof), ConclusionText(step)});
        return step;
    });
}

// Type 2: two corners hold exactly the pair, and the two roofs hold the pair plus one and the same
// digit c. One roof must be c, so cells seeing both roofs lose c.
std::optional<StrategyStep> FindUniqueRectangle2(const StrategyGrid& grid) {
    return ForEachRectangle(grid, [&](const Rectangle& rect) -> std::optional<StrategyStep> {
        const CellSet floor = Floor(grid, rect);
        if (floor.Count() != 2) {
            return std::nullopt;
        }
        const CellSet roofs = CornerSet(rect) - floor;
        unsigned extra = 0;
        // The first roof sets extra and the second must match it; own is never zero, since a roof
        // holds the pair and differs from it.
        for (const int roof : roofs) {
            const unsigned own = grid.candidates[roof] & ~rect.pair;
            if (extra != 0 && own != extra) {
                return std::nullopt;
            }
            extra = own;
        }
        if (DigitCount(extra) != 1) {
            return std::nullopt;
        }
        const int c = FirstDigit(extra);
        const CellSet targets = CommonPeers(roofs) & grid.digitCells[c - 1];
        if (targets.Empty()) {
            return std::nullopt;
        }
        StrategyStep step = RectangleStep(grid, rect);
        AddCandidates(step, roofs, c, CandidateRole::Fin);
        AddRuledOut(step, targets, c);
        SortConclusions(step);
        step.text = FormatText(text::uniqueRectangle2,
                               {CellsText(CornerSet(rect)), DigitsText(rect.pair), CellsText(roofs),
                                DigitText(c), ConclusionText(step)});
        return step;
    });
}

// Type 3: one roof must take a digit beyond the pair, so the roofs act as one cell holding extra.
// With k more cells of a shared unit, k + 1 digits in k + 1 places fill those places and leave the
// rest of the unit.
std::optional<StrategyStep> FindUniqueRectangle3(const StrategyGrid& grid) {
    return ForEachRectangle(grid, [&](const Rectangle& rect) -> std::optional<StrategyStep> {
        const CellSet floor = Floor(grid, rect);
        if (floor.Count() != 2) {
            return std::nullopt;
        }
        const CellSet roofs = CornerSet(rect) - floor;
        const int roofA = roofs.First();
        const int roofB = (roofs - CellSet::Of(roofA)).First();
        const unsigned extra = (grid.candidates[roofA] | grid.candidates[roofB]) & ~rect.pair;
        if (DigitCount(extra) < 2) {
            return std::nullopt;
        }
        int sharedCount = 0;
        const std::array<int, 2> shared = SharedUnits(roofA, roofB, sharedCount);
        for (int s = 0; s < sharedCount; ++s) {
            const int unit = shared[s];
            // One roof holds one of the extra digits: with k more cells of the
            // unit whose candidates lie in k + 1 digits with them, those
            // digits are taken in the unit.
            std::array<int, 9> others{};
            int count = 0;
            // Any cell with a pair digit is left out, so no subset digit is a pair digit.
            for (const int cell : (unitCells[unit] & grid.emptyCells) - roofs) {
                if ((grid.candidates[cell] & rect.pair) == 0) {
                    others[count++] = cell;
                }
            }
            for (int k = 1; k <= 3; ++k) {
                std::optional<StrategyStep> found;
                ForEachSubset(others, count, k, [&](const std::array<int, 4>& chosen) {
                    unsigned digits = extra;
                    CellSet subset;
                    for (int i = 0; i < k; ++i) {
                        digits |= grid.candidates[chosen[i]];
                        subset.Add(chosen[i]);
                    }
                    // With k = 2, extra {4, 6} and cells {4, 8} and {6, 8} give {4, 6, 8}: three
                    // digits for three places, so it passes. A single cell {4, 8} with k = 1 gives
                    // three digits for two places and fails.
                    if (DigitCount(digits) != k + 1) {
                        return false;
                    }
                    StrategyStep step = RectangleStep(grid, rect);
                    for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
                        const int d = FirstDigit(rest);
                        // The subset and the roofs are the places for these digits, so only the
                        // unit's other cells lose them.
                        AddRuledOut(step, grid.CellsIn(unit, d) - subset - roofs, d);
                    }
                    if (step.ruledOut.empty()) {
                        return false;
                    }
                    AddCellCandidates(step, grid, roofs, extra, CandidateRole::Fin);
                    AddCellCandidates(step, grid, subset, digits, CandidateRole::ColourB);
                    SortConclusions(step);
                    step.text =
                        FormatText(text::uniqueRectangle3,
                                   {CellsText(CornerSet(rect)), DigitsText(rect.pair),
                                    CellsText(roofs), DigitsText(extra), CellsText(subset),
                                    UnitName(unit), DigitsText(digits), ConclusionText(step)});
                    // found carries the step out of the callback for the loop over k to return.
                    found = std::move(step);
                    return true;
                });
                if (found) {
                    return found;
                }
            }
        }
        return std::nullopt;
    });
}

// Type 4: when a pair digit, held, lies in a shared unit only at the two roofs, one roof takes it.
// The other roof then cannot take the other digit without forming the swappable pattern, so that
// digit leaves both roofs.
std::optional<StrategyStep> FindUniqueRectangle4(const StrategyGrid& grid) {
    return ForEachRectangle(grid, [&](const Rectangle& rect) -> std::optional<StrategyStep> {
        const CellSet floor = Floor(grid, rect);
        if (floor.Count() != 2) {
            return std::nullopt;
        }
        const CellSet roofs = CornerSet(rect) - floor;
        int sharedCount = 0;
        const std::array<int, 2> shared =
            SharedUnits(roofs.First(), (roofs - CellSet::Of(roofs.First())).First(), sharedCount);
        for (int s = 0; s < sharedCount; ++s) {
            const int unit = shared[s];
            for (unsigned rest = rect.pair; rest != 0; rest &= rest - 1) {
                const int held = FirstDigit(rest);
                const int other = FirstDigit(rect.pair & ~DigitMask(held));
                // held lies only in the roofs of the unit: one roof holds it,
                // so the other cannot be the other digit.
                if (grid.CellsIn(unit, held) != roofs) {
                    continue;
                }
                StrategyStep step = RectangleStep(grid, rect);
                AddRuledOut(step, roofs, other);
                SortConclusions(step);
                step.text = FormatText(
                    text::uniqueRectangle4,
                    {CellsText(CornerSet(rect)), DigitsText(rect.pair), UnitName(unit),
                     DigitText(held), CellsText(roofs), DigitText(other), ConclusionText(step)});
                return step;
            }
        }
        return std::nullopt;
    });
}

// Hidden rectangle: when a appears in the opposite corner's row and column only at corners, b
// there would force a into both mates and b into the exact corner, which is the swappable pattern;
// so b leaves the opposite corner.
std::optional<StrategyStep> FindHiddenUniqueRectangle(const StrategyGrid& grid) {
    return ForEachRectangle(grid, [&](const Rectangle& rect) -> std::optional<StrategyStep> {
        // Corner k's opposite is 3 - k; its mates share its row and column.
        for (int k = 0; k < 4; ++k) {
            const int corner = rect.corners[k];
            if (grid.candidates[corner] != rect.pair) {
                continue;
            }
            // For k = 1 the corner (r1, c2) faces (r2, c1), whose row mate is (r2, c2) and whose
            // column mate is (r1, c1).
            const int opposite = rect.corners[3 - k];
            const int rowMate = CellAt(RowOf(opposite), ColumnOf(corner));
            const int colMate = CellAt(RowOf(corner), ColumnOf(opposite));
            for (unsigned rest = rect.pair; rest != 0; rest &= rest - 1) {
                const int a = FirstDigit(rest);
                const int b = FirstDigit(rect.pair & ~DigitMask(a));
                const CellSet inRow = grid.CellsIn(RowUnit(RowOf(opposite)), a);
                const CellSet inCol = grid.CellsIn(ColumnUnit(ColumnOf(opposite)), a);
                // The row and the column must each hold a at exactly the opposite corner and its
                // mate; a third place or a missing one skips this digit.
                if (inRow != (CellSet::Of(opposite) | CellSet::Of(rowMate)) ||
                    inCol != (CellSet::Of(opposite) | CellSet::Of(colMate))) {
                    continue;
                }
                StrategyStep step = RectangleStep(grid, rect);
                AddRuledOut(step, opposite, b);
                SortConclusions(step);
                step.text =
                    FormatText(text::hiddenUniqueRectangle,
                               {CellsText(CornerSet(rect)), DigitsText(rect.pair), CellName(corner),
                                CellName(opposite), DigitText(b), DigitText(a), CellName(rowMate),
                                CellName(colMate), ConclusionText(step)});
                return step;
            }
        }
        return std::nullopt;
    });
}

// BUG+1: all empty cells have two candidates but one with three, and every digit has zero or two
// places in each unit except one digit with three in each unit of that cell. That cell must take
// the digit, or the grid would have more than one solution or none.
std::optional<StrategyStep> FindBugPlusOne(const StrategyGrid& grid) {
    int three = -1;
    for (const int cell : grid.emptyCells) {
        const int n = DigitCount(grid.candidates[cell]);
        // A second three-candidate cell, or any cell with one or with four or more candidates,
        // reaches the else and ends the search.
        if (n == 3 && three < 0) {
            three = cell;
        } else if (n != 2) {
            return std::nullopt;
        }
    }
    if (three < 0) {
        return std::nullopt;
    }
    // Every digit has two places in every unit, but one digit of the cell
    // with three: it has three in that cell's units.
    int extra = 0;
    for (int unit = 0; unit < unitCount; ++unit) {
        const bool own = unitCells[unit].Has(three);
        for (int d = 1; d <= 9; ++d) {
            const int places = grid.CellsIn(unit, d).Count();
            if (places == 0 || places == 2) {
                continue;
            }
            // Other counts pass only in a unit of the three-candidate cell, only as three places,
            // and only for one digit across all units.
            if (!own || places != 3 || (extra != 0 && extra != d)) {
                return std::nullopt;
            }
            extra = d;
        }
    }
    if (extra == 0) {
        return std::nullopt;
    }
    // Units of that cell where the digit had two places passed the loop above, so each is checked
    // for three here.
    for (const int unit : UnitsOf(three)) {
        if (grid.CellsIn(unit, extra).Count() != 3) {
            return std::nullopt;
        }
    }
    StrategyStep step;
    AddCellCandidates(step, grid, CellSet::Of(three), grid.candidates[three]);
    AddPlaced(step, three, extra);
    step.text = FormatText(text::bugPlusOne, {CellName(three), DigitText(extra)});
    return step;
}

}  // namespace marvik::strategies
