// Almost locked sets (ALS): n empty cells of one unit with n + 1 digits
// among them. Without one of its digits an ALS is locked: its other digits
// fill it. ALS-XZ: two ALSs that cannot both hold a digit x (every x of one
// sees every x of the other) hold a common digit z between them. ALS-XY-Wing:
// two ALSs each tied that way to a third by different digits hold z.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

struct Als {
    CellSet cells;
    unsigned digits = 0;
    // Per digit: the set's cells holding it, and the cells that see all of those.
    std::array<CellSet, 9> holders{};
    std::array<CellSet, 9> seers{};
};

std::vector<Als> FindAlsList(const StrategyGrid& grid) {
    std::vector<CellSet> seen;
    std::vector<Als> list;
    for (int unit = 0; unit < unitCount; ++unit) {
        std::array<int, 9> cells{};
        int count = 0;
        for (const int cell : unitCells[unit] & grid.emptyCells) {
            cells[count++] = cell;
        }
        for (unsigned pick = 1; pick < (1u << count); ++pick) {
            const int size = std::popcount(pick);
            if (size >= count) {
                continue;
            }
            CellSet set;
            unsigned digits = 0;
            for (unsigned rest = pick; rest != 0; rest &= rest - 1) {
                const int cell = cells[std::countr_zero(rest)];
                set.Add(cell);
                digits |= grid.candidates[cell];
            }
            if (DigitCount(digits) != size + 1) {
                continue;
            }
            // A set inside a box and a line comes up in both units.
            if (std::find(seen.begin(), seen.end(), set) != seen.end()) {
                continue;
            }
            seen.push_back(set);
            Als als;
            als.cells = set;
            als.digits = digits;
            for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
                const int d = FirstDigit(rest);
                als.holders[d - 1] = set & grid.digitCells[d - 1];
                als.seers[d - 1] = CommonPeers(als.holders[d - 1]);
            }
            list.push_back(als);
        }
    }
    // Smaller sets first, each size in the order found.
    std::stable_sort(list.begin(), list.end(),
                     [](const Als& a, const Als& b) { return a.cells.Count() < b.cells.Count(); });
    return list;
}

// The digits that tie a and b: each is in both, and every cell of a holding
// it sees every cell of b holding it, so not both hold it.
unsigned RestrictedCommon(const Als& a, const Als& b) {
    unsigned tied = 0;
    for (unsigned rest = a.digits & b.digits; rest != 0; rest &= rest - 1) {
        const int d = FirstDigit(rest);
        if (b.holders[d - 1].Within(a.seers[d - 1])) {
            tied |= DigitMask(d);
        }
    }
    return tied;
}

// The cells that see every holder of z in a and b.
CellSet TargetsOf(const StrategyGrid& grid, const Als& a, const Als& b, int z) {
    return (a.seers[z - 1] & b.seers[z - 1] & grid.digitCells[z - 1]) - a.cells - b.cells;
}

std::string AlsText(const Als& als) {
    return FormatText(text::alsName, {CellsText(als.cells), DigitsText(als.digits)});
}

}  // namespace

std::optional<StrategyStep> FindAlsXZ(const StrategyGrid& grid) {
    const std::vector<Als> list = FindAlsList(grid);
    std::optional<StrategyStep> best;
    int bestSize = 100;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Als& a = list[i];
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const Als& b = list[j];
            const int size = a.cells.Count() + b.cells.Count();
            if (size >= bestSize || a.cells.Meets(b.cells) || DigitCount(a.digits & b.digits) < 2) {
                continue;
            }
            const unsigned tied = RestrictedCommon(a, b);
            if (tied == 0) {
                continue;
            }
            for (unsigned xs = tied; xs != 0 && size < bestSize; xs &= xs - 1) {
                const int x = FirstDigit(xs);
                for (unsigned rest = a.digits & b.digits & ~DigitMask(x); rest != 0;
                     rest &= rest - 1) {
                    const int z = FirstDigit(rest);
                    const CellSet targets = TargetsOf(grid, a, b, z);
                    if (targets.Empty()) {
                        continue;
                    }
                    StrategyStep step;
                    AddCellCandidates(step, grid, a.cells | b.cells, a.digits | b.digits);
                    AddCandidates(step, a.holders[x - 1] | b.holders[x - 1], x,
                                  CandidateRole::ColourA);
                    AddCandidates(step, a.holders[z - 1] | b.holders[z - 1], z,
                                  CandidateRole::ColourB);
                    AddRuledOut(step, targets, z);
                    SortConclusions(step);
                    step.text = FormatText(text::alsXZ, {AlsText(a), AlsText(b), DigitText(x),
                                                         DigitText(z), ConclusionText(step)});
                    best = std::move(step);
                    bestSize = size;
                    break;
                }
            }
        }
    }
    return best;
}

std::optional<StrategyStep> FindAlsXYWing(const StrategyGrid& grid) {
    const std::vector<Als> list = FindAlsList(grid);
    std::optional<StrategyStep> best;
    int bestSize = 100;
    std::vector<std::pair<std::size_t, unsigned>> partners;
    for (std::size_t c = 0; c < list.size(); ++c) {
        const Als& pivot = list[c];
        partners.clear();
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (k == c || list[k].cells.Meets(pivot.cells)) {
                continue;
            }
            const unsigned tied = RestrictedCommon(pivot, list[k]);
            if (tied != 0) {
                partners.emplace_back(k, tied);
            }
        }
        for (std::size_t i = 0; i < partners.size(); ++i) {
            for (std::size_t j = i + 1; j < partners.size(); ++j) {
                const Als& a = list[partners[i].first];
                const Als& b = list[partners[j].first];
                const int size = pivot.cells.Count() + a.cells.Count() + b.cells.Count();
                if (size >= bestSize || a.cells.Meets(b.cells)) {
                    continue;
                }
                // x ties a to the pivot and y ties b, x and y apart; z is in
                // a and b and is neither.
                for (unsigned xs = partners[i].second; xs != 0; xs &= xs - 1) {
                    const int x = FirstDigit(xs);
                    for (unsigned ys = partners[j].second & ~DigitMask(x); ys != 0; ys &= ys - 1) {
                        const int y = FirstDigit(ys);
                        for (unsigned zs = a.digits & b.digits & ~DigitMask(x) & ~DigitMask(y);
                             zs != 0; zs &= zs - 1) {
                            const int z = FirstDigit(zs);
                            const CellSet targets = TargetsOf(grid, a, b, z);
                            if (targets.Empty() || size >= bestSize) {
                                continue;
                            }
                            StrategyStep step;
                            AddCellCandidates(step, grid, pivot.cells | a.cells | b.cells,
                                              pivot.digits | a.digits | b.digits);
                            AddCandidates(step, a.holders[z - 1] | b.holders[z - 1], z,
                                          CandidateRole::ColourB);
                            AddRuledOut(step, targets, z);
                            SortConclusions(step);
                            step.text =
                                FormatText(text::alsXYWing,
                                           {AlsText(pivot), AlsText(a), AlsText(b), DigitText(x),
                                            DigitText(y), DigitText(z), ConclusionText(step)});
                            best = std::move(step);
                            bestSize = size;
                        }
                    }
                }
            }
        }
    }
    return best;
}

}  // namespace marvik::strategies
