// Wings: XY-Wing, XYZ-Wing, W-Wing and WXYZ-Wing.
#include <array>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

// Empty cells whose candidate count lies in low..high, both ends included.
CellSet CellsWithCount(const StrategyGrid& grid, int low, int high) {
    CellSet cells;
    for (const int cell : grid.emptyCells) {
        const int n = DigitCount(grid.candidates[cell]);
        if (n >= low && n <= high) {
            cells.Add(cell);
        }
    }
    return cells;
}

// Pivot with pincers a and b, each sharing one digit with the pivot and the
// digit z with each other; the targets see every cell that may hold z.
std::optional<StrategyStep> FindPivotWing(const StrategyGrid& grid, int pivotSize,
                                          std::string_view pattern) {
    const CellSet pairs = CellsWithCount(grid, 2, 2);
    for (const int pivot : CellsWithCount(grid, pivotSize, pivotSize)) {
        const unsigned p = grid.candidates[pivot];
        // Pincers are two-candidate cells that see the pivot.
        const CellSet pincers = peerCells[pivot] & pairs;
        for (const int a : pincers) {
            const unsigned pa = grid.candidates[a];
            for (const int b : pincers) {
                const unsigned pb = grid.candidates[b];
                // b > a takes each pincer pair once; the two pincers must differ and share exactly
                // one digit, z.
                if (b <= a || pa == pb || DigitCount(pa & pb) != 1) {
                    continue;
                }
                const unsigned z = pa & pb;
                // XY-Wing: the pivot is the two other digits; XYZ-Wing: all three.
                const unsigned wanted = pivotSize == 2 ? (pa | pb) & ~z : pa | pb;
                if (p != wanted) {
                    continue;
                }
                const int d = FirstDigit(z);
                CellSet holders = CellSet::Of(a) | CellSet::Of(b);
                // An XYZ-Wing pivot may itself take z, so targets must see it as well as both
                // pincers.
                if (pivotSize == 3) {
                    holders.Add(pivot);
                }
                // Whichever holder gets z, the targets see it; digitCells is indexed from zero,
                // hence d - 1.
                const CellSet targets = CommonPeers(holders) & grid.digitCells[d - 1];
                if (targets.Empty()) {
                    continue;
                }
                StrategyStep step;
                AddCellCandidates(step, grid, CellSet::Of(pivot), p);
                AddCellCandidates(step, grid, CellSet::Of(a) | CellSet::Of(b), pa | pb);
                AddRuledOut(step, targets, d);
                SortConclusions(step);
                step.text = FormatText(
                    pattern, {CellName(pivot), DigitsText(p), CellName(a), DigitsText(pa),
                              CellName(b), DigitsText(pb), DigitText(d), ConclusionText(step)});
                return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// XY-Wing: a two-candidate pivot whose digits are the pincers' digits other than z.
std::optional<StrategyStep> FindXYWing(const StrategyGrid& grid) {
    return FindPivotWing(grid, 2, text::xyWing);
}

std::optional<StrategyStep> FindXYZWing(const StrategyGrid& grid) {
    return FindPivotWing(grid, 3, text::xyzWing);
}

// W-Wing: two cells hold the same two digits and do not see each other. If a unit holds x in
// exactly two cells, one seeing each of them, one of those cells is x, so a or b is not x and
// holds y; cells seeing both lose y.
std::optional<StrategyStep> FindWWing(const StrategyGrid& grid) {
    const CellSet pairs = CellsWithCount(grid, 2, 2);
    for (const int a : pairs) {
        for (const int b : pairs) {
            if (b <= a || grid.candidates[a] != grid.candidates[b] || peerCells[a].Has(b)) {
                continue;
            }
            const unsigned both = grid.candidates[a];
            // x takes each of the pair's digits in turn, the lowest and then the lowest left once
            // that bit is cleared; y is the other.
            for (const int x : {FirstDigit(both), FirstDigit(both & (both - 1))}) {
                const int y = FirstDigit(both & ~DigitMask(x));
                const CellSet targets =
                    CommonPeers(CellSet::Of(a) | CellSet::Of(b)) & grid.digitCells[y - 1];
                if (targets.Empty()) {
                    continue;
                }
                // A strong link on x with one end seeing a and the other b:
                // one of a and b is not x, so holds y.
                for (int unit = 0; unit < unitCount; ++unit) {
                    const CellSet link = grid.CellsIn(unit, x);
                    // The link must have exactly two cells for x and use neither a nor b.
                    if (link.Count() != 2 || link.Has(a) || link.Has(b)) {
                        continue;
                    }
                    CellSet rest = link;
                    const int c = rest.First();
                    rest.Remove(c);
                    const int e = rest.First();
                    // Tries both ends of the link on a's side, so either orientation is found.
                    for (const auto& [nearA, nearB] : {std::array{c, e}, std::array{e, c}}) {
                        if (!peerCells[a].Has(nearA) || !peerCells[b].Has(nearB)) {
                            continue;
                        }
                        StrategyStep step;
                        AddCellCandidates(step, grid, CellSet::Of(a) | CellSet::Of(b), both);
                        AddCandidate(step, nearA, x, CandidateRole::ColourA);
                        AddCandidate(step, nearB, x, CandidateRole::ColourA);
                        AddRuledOut(step, targets, y);
                        SortConclusions(step);
                        step.text = FormatText(
                            text::wWing, {CellName(a), CellName(b), DigitsText(both),
                                          UnitName(unit), DigitText(x), CellName(nearA),
                                          CellName(nearB), DigitText(y), ConclusionText(step)});
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindWXYZWing(const StrategyGrid& grid) {
    // Four cells with four digits among them, not all in one unit: when
    // every digit but z has its cells in the set all seeing each other, the
    // set cannot be filled without z, so the cells that see every z of the
    // set lose it.
    const CellSet small = CellsWithCount(grid, 2, 4);
    // Every cell with two to four candidates is tried as pivot, together with three of its peers
    // from the same set.
    for (const int pivot : small) {
        // Twenty slots, as a cell has twenty peers.
        std::array<int, 20> wings{};
        int count = 0;
        for (const int cell : peerCells[pivot] & small) {
            // A wing that brings the digit count with the pivot above four can never be part of a
            // four-digit set, so it is dropped here.
            if (DigitCount(grid.candidates[cell] | grid.candidates[pivot]) <= 4) {
                wings[count++] = cell;
            }
        }
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                for (int k = j + 1; k < count; ++k) {
                    // The three wings all see the pivot but need not see each other, which is how
                    // the set can leave every single unit.
                    const std::array<int, 4> cells{pivot, wings[i], wings[j], wings[k]};
                    unsigned digits = 0;
                    CellSet set;
                    for (const int cell : cells) {
                        digits |= grid.candidates[cell];
                        set.Add(cell);
                    }
                    if (DigitCount(digits) != 4) {
                        continue;
                    }
                    bool inOneUnit = false;
                    for (int unit = 0; unit < unitCount; ++unit) {
                        inOneUnit = inOneUnit || set.Within(unitCells[unit]);
                    }
                    if (inOneUnit) {
                        continue;
                    }
                    int z = 0;
                    int unrestricted = 0;
                    for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
                        const int d = FirstDigit(rest);
                        // A digit is restricted when the set's cells that hold it all see one
                        // another, so at most one of them can take it; z is the digit that is not.
                        if (!AllSeeEachOther(set & grid.digitCells[d - 1])) {
                            z = d;
                            ++unrestricted;
                        }
                    }
                    // Zero unrestricted digits, or two or more, give no single z, so the set is
                    // skipped.
                    if (unrestricted != 1) {
                        continue;
                    }
                    const CellSet holders = set & grid.digitCells[z - 1];
                    // Targets see every holder of z in the set, so whichever holder takes z, they
                    // cannot.
                    const CellSet targets = CommonPeers(holders) & grid.digitCells[z - 1];
                    if (targets.Empty()) {
                        continue;
                    }
                    StrategyStep step;
                    AddCellCandidates(step, grid, set, digits);
                    AddRuledOut(step, targets, z);
                    SortConclusions(step);
                    step.text = FormatText(text::wxyzWing,
                                           {CellsText(set), DigitsText(digits), DigitText(z),
                                            CellsText(holders), ConclusionText(step)});
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace marvik::strategies
