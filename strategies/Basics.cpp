// The basics: singles, locked candidates (pointing and claiming), and naked
// and hidden subsets of two to four in every row, column and box.
#include <array>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"
#include "strategies/Subsets.h"

namespace marvik::strategies {

namespace {

// Units in the order a person scans them for singles: boxes, rows, columns.
constexpr std::array<int, unitCount> boxesFirst = [] {
    // The lambda fills the table at compile time. (i + 18) % 27 sends i = 0..8 to units 18..26
    // (the boxes), i = 9..17 to units 0..8 (the rows) and i = 18..26 to units 9..17 (the columns).
    // For example, i = 0 gives box unit 18 and i = 26 gives column unit 17.
    std::array<int, unitCount> units{};
    for (int i = 0; i < unitCount; ++i) {
        units[i] = (i + 18) % unitCount;
    }
    return units;
}();

}  // namespace

// The first digit, in boxesFirst unit order and then digit order, that has exactly one place in a
// unit is placed there. A count of zero means the digit has no place left in that unit, so it is
// skipped.
std::optional<StrategyStep> FindHiddenSingle(const StrategyGrid& grid) {
    for (const int unit : boxesFirst) {
        for (int d = 1; d <= 9; ++d) {
            const CellSet cells = grid.CellsIn(unit, d);
            if (cells.Count() != 1) {
                continue;
            }
            const int cell = cells.First();
            StrategyStep step;
            AddCandidate(step, cell, d);
            AddPlaced(step, cell, d);
            step.text =
                FormatText(text::hiddenSingle, {UnitName(unit), DigitText(d), CellName(cell)});
            return step;
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindNakedSingle(const StrategyGrid& grid) {
    // Empty cells come in ascending cell order, so the lowest cell with a single candidate is the
    // one reported.
    for (const int cell : grid.emptyCells) {
        if (DigitCount(grid.candidates[cell]) != 1) {
            continue;
        }
        const int d = FirstDigit(grid.candidates[cell]);
        StrategyStep step;
        AddCandidate(step, cell, d);
        AddPlaced(step, cell, d);
        step.text = FormatText(text::nakedSingle, {CellName(cell), DigitText(d)});
        return step;
    }
    return std::nullopt;
}

namespace {

// Digit d of unit `from` lies only where it meets unit `to`: d goes out of
// the rest of `to`.
std::optional<StrategyStep> LockedStep(const StrategyGrid& grid, int from, int to, int d,
                                       std::string_view pattern) {
    // Fewer than two places never yields a step here, so a lone place is left to the singles.
    // Within requires every place of d in `from` to lie in `to`.
    const CellSet cells = grid.CellsIn(from, d);
    if (cells.Count() < 2 || !cells.Within(unitCells[to])) {
        return std::nullopt;
    }
    // Because the places lie inside `to`, subtracting them leaves only the other cells of `to`
    // that still hold d. These are the cells d is ruled out of.
    const CellSet targets = grid.CellsIn(to, d) - cells;
    if (targets.Empty()) {
        return std::nullopt;
    }
    StrategyStep step;
    AddCandidates(step, cells, d);
    AddRuledOut(step, targets, d);
    // The conclusions are sorted before ConclusionText reads them for the text.
    SortConclusions(step);
    step.text = FormatText(pattern, {UnitName(from), DigitText(d), UnitName(to), CellsText(cells),
                                     ConclusionText(step)});
    return step;
}

}  // namespace

std::optional<StrategyStep> FindPointing(const StrategyGrid& grid) {
    for (int box = 0; box < 9; ++box) {
        for (int d = 1; d <= 9; ++d) {
            for (int k = 0; k < 3; ++k) {
                // For box b, k = 0..2 walks the box's three rows and three columns. For example,
                // box 5 gives rows 3, 4, 5 and columns 6, 7, 8.
                const int row = box / 3 * 3 + k;
                const int col = box % 3 * 3 + k;
                for (const int line : {RowUnit(row), ColumnUnit(col)}) {
                    if (auto step = LockedStep(grid, BoxUnit(box), line, d, text::pointing)) {
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindClaiming(const StrategyGrid& grid) {
    // Lines are unit numbers 0..17: the rows first, then the columns.
    for (int line = 0; line < 18; ++line) {
        for (int d = 1; d <= 9; ++d) {
            for (int k = 0; k < 3; ++k) {
                // The three boxes the line crosses.
                const int box = line < 9 ? line / 3 * 3 + k : k * 3 + (line - 9) / 3;
                // For column unit 13 (column 4), (13 - 9) / 3 = 1, so k = 0..2 gives boxes 1, 4
                // and 7.
                if (auto step = LockedStep(grid, line, BoxUnit(box), d, text::claiming)) {
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

namespace {

// Units in the order of the subset searches: rows, columns, boxes.
std::optional<StrategyStep> FindNakedSubset(const StrategyGrid& grid, int n) {
    for (int unit = 0; unit < unitCount; ++unit) {
        std::array<int, 9> cells{};
        int count = 0;
        int emptyCount = 0;
        // Only empty cells with 2..n candidates can be subset members. Nine slots suffice because
        // a unit has nine cells.
        for (const int cell : unitCells[unit] & grid.emptyCells) {
            ++emptyCount;
            const int size = DigitCount(grid.candidates[cell]);
            if (size >= 2 && size <= n) {
                cells[count++] = cell;
            }
        }
        // With n or fewer empty cells, any n cells that qualify would cover them all and leave
        // nothing to rule out.
        if (emptyCount <= n) {
            continue;
        }
        std::optional<StrategyStep> found;
        // The lambda returns false for a rejected combination. It returns true only after storing
        // the step in found. Only the first n entries of chosen are read.
        ForEachSubset(cells, count, n, [&](const std::array<int, 4>& chosen) {
            unsigned digits = 0;
            CellSet subset;
            for (int i = 0; i < n; ++i) {
                digits |= grid.candidates[chosen[i]];
                subset.Add(chosen[i]);
            }
            // The union of the chosen cells' candidates must hold exactly n digits. For example,
            // {1,2}, {2,3} and {1,3} join to {1,2,3}, which holds three digits.
            if (DigitCount(digits) != n) {
                return false;
            }
            StrategyStep step;
            // rest &= rest - 1 clears the lowest bit on each pass. For example, the mask 0b101
            // yields digit 1 and then digit 3.
            for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
                const int d = FirstDigit(rest);
                AddRuledOut(step, grid.CellsIn(unit, d) - subset, d);
            }
            // A subset that removes nothing is rejected, so the search goes on.
            if (step.ruledOut.empty()) {
                return false;
            }
            AddCellCandidates(step, grid, subset, digits);
            SortConclusions(step);
            const std::span<const int> named(chosen.data(), static_cast<std::size_t>(n));
            if (n == 2) {
                step.text = FormatText(
                    text::nakedPair,
                    {CellName(chosen[0]), CellName(chosen[1]), DigitText(FirstDigit(digits)),
                     DigitText(FirstDigit(digits & (digits - 1))), ConclusionText(step)});
            } else {
                step.text = FormatText(
                    n == 3 ? text::nakedTriple : text::nakedQuad,
                    {UnitName(unit), CellsText(named), DigitsText(digits), ConclusionText(step)});
            }
            found = std::move(step);
            return true;
        });
        if (found) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindHiddenSubset(const StrategyGrid& grid, int n) {
    for (int unit = 0; unit < unitCount; ++unit) {
        std::array<int, 9> digits{};
        int count = 0;
        int openDigits = 0;
        // openDigits counts digits that still have a place in the unit. Digits with 1..n places
        // are the ones that can join a hidden subset.
        for (int d = 1; d <= 9; ++d) {
            const int places = grid.CellsIn(unit, d).Count();
            openDigits += places > 0 ? 1 : 0;
            if (places >= 1 && places <= n) {
                digits[count++] = d;
            }
        }
        // With n or fewer open digits, their places fill the unit's remaining cells and no extra
        // candidate could be removed.
        if (openDigits <= n) {
            continue;
        }
        std::optional<StrategyStep> found;
        ForEachSubset(digits, count, n, [&](const std::array<int, 4>& chosen) {
            CellSet cells;
            unsigned mask = 0;
            for (int i = 0; i < n; ++i) {
                cells |= grid.CellsIn(unit, chosen[i]);
                mask |= DigitMask(chosen[i]);
            }
            // The chosen digits' places together must span exactly n cells.
            if (cells.Count() != n) {
                return false;
            }
            StrategyStep step;
            for (const int cell : cells) {
                // Every candidate in those cells outside the chosen digits' mask is ruled out.
                for (unsigned rest = grid.candidates[cell] & ~mask; rest != 0; rest &= rest - 1) {
                    AddRuledOut(step, cell, FirstDigit(rest));
                }
            }
            if (step.ruledOut.empty()) {
                return false;
            }
            AddCellCandidates(step, grid, cells, mask);
            SortConclusions(step);
            if (n == 2) {
                step.text = FormatText(text::hiddenPair,
                                       {UnitName(unit), DigitText(chosen[0]), DigitText(chosen[1]),
                                        CellsText(cells), ConclusionText(step)});
            } else {
                step.text = FormatText(
                    n == 3 ? text::hiddenTriple : text::hiddenQuad,
                    {UnitName(unit), DigitsText(mask), CellsText(cells), ConclusionText(step)});
            }
            found = std::move(step);
            return true;
        });
        if (found) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

// Each public finder fixes the subset size for the shared search.
std::optional<StrategyStep> FindNakedPair(const StrategyGrid& grid) {
    return FindNakedSubset(grid, 2);
}
std::optional<StrategyStep> FindNakedTriple(const StrategyGrid& grid) {
    return FindNakedSubset(grid, 3);
}
std::optional<StrategyStep> FindNakedQuad(const StrategyGrid& grid) {
    return FindNakedSubset(grid, 4);
}
std::optional<StrategyStep> FindHiddenPair(const StrategyGrid& grid) {
    return FindHiddenSubset(grid, 2);
}
std::optional<StrategyStep> FindHiddenTriple(const StrategyGrid& grid) {
    return FindHiddenSubset(grid, 3);
}
std::optional<StrategyStep> FindHiddenQuad(const StrategyGrid& grid) {
    return FindHiddenSubset(grid, 4);
}

}  // namespace marvik::strategies
