// Patterns of one digit: skyscraper, two-string kite, empty rectangle and
// turbot fish (two strong links joined by a weak one), simple colouring
// (trap and wrap) and multi-colouring over the digit's strong links.
#include <array>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

// A strong link: the digit's only two cells in a unit.
struct StrongLink {
    // a is the cell CellSet::First yields for the unit and b is the other one; the finders try
    // either cell as the meeting end through End and endOrders.
    int a = 0;
    int b = 0;
    // Index of the unit holding the link, in the numbering KindOf and UnitName take.
    int unit = 0;
};

// All strong links of one digit. A unit gives at most one link, so count never exceeds unitCount
// and only links[0] to links[count - 1] are filled.
struct StrongLinks {
    std::array<StrongLink, unitCount> links{};
    int count = 0;
};

// Scans every unit in index order and keeps those where digit d has exactly two candidate cells,
// so the links come out ordered by unit. Units with none, one, or three or more cells give no
// link.
StrongLinks StrongLinksOf(const StrategyGrid& grid, int d) {
    StrongLinks found;
    for (int unit = 0; unit < unitCount; ++unit) {
        const CellSet cells = grid.CellsIn(unit, d);
        if (cells.Count() == 2) {
            CellSet rest = cells;
            const int a = rest.First();
            rest.Remove(a);
            // Removing a from the copy leaves only the second cell, which First then returns.
            found.links[found.count++] = {a, rest.First(), unit};
        }
    }
    return found;
}

// True when b is listed among a's peers in peerCells.
bool Sees(int a, int b) {
    return peerCells[a].Has(b);
}

// The two-link pattern: d is in p1 or q1 (link 1) and in p2 or q2 (link 2),
// and p1 and p2 cannot both hold d, so q1 or q2 does; the targets see both.
StrategyStep TwoLinkStep(int d, int p1, int q1, int p2, int q2, CellSet targets,
                         std::string_view pattern, std::string_view unit1, std::string_view unit2) {
    // The candidates go in chain order q1, p1, p2, q2. The two meeting ends get ColourA and the
    // two far ends get ColourB, since one of the far ends must hold d.
    StrategyStep step;
    AddCandidate(step, q1, d, CandidateRole::ColourB);
    AddCandidate(step, p1, d, CandidateRole::ColourA);
    AddCandidate(step, p2, d, CandidateRole::ColourA);
    AddCandidate(step, q2, d, CandidateRole::ColourB);
    AddRuledOut(step, targets, d);
    SortConclusions(step);
    // The arguments fill {1} to {8} in this order: first unit, digit, p1, q1, second unit, p2, q2,
    // then the conclusions.
    step.text =
        FormatText(pattern, {std::string(unit1), DigitText(d), CellName(p1), CellName(q1),
                             std::string(unit2), CellName(p2), CellName(q2), ConclusionText(step)});
    return step;
}

// Both ends of each link, as (p, q) with p the end that meets the other link.
constexpr std::array<std::array<int, 2>, 2> endOrders{{{0, 1}, {1, 0}}};

// which 0 gives the link's a and 1 gives its b.
int End(const StrongLink& link, int which) {
    return which == 0 ? link.a : link.b;
}

}  // namespace

// Looks for two parallel strong links, both in rows or both in columns, whose p ends share a
// column (or row) while their q ends do not. Then d lies in q1 or q2, so any d candidate seeing
// both q ends loses it. Digits run from 1 to 9, and the first layout with a target is returned.
std::optional<StrategyStep> FindSkyscraper(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        const StrongLinks links = StrongLinksOf(grid, d);
        for (int i = 0; i < links.count; ++i) {
            for (int j = i + 1; j < links.count; ++j) {
                const StrongLink& l1 = links.links[i];
                const StrongLink& l2 = links.links[j];
                const UnitKind kind = KindOf(l1.unit);
                // Box links and row-column pairs do not form this layout; FindTwoStringKite and
                // FindTurbotFish take such pairs.
                if (kind == UnitKind::Box || KindOf(l2.unit) != kind) {
                    continue;
                }
                // The cross coordinate: columns for row links, rows for
                // column links.
                const auto across = [kind](int cell) {
                    return kind == UnitKind::Row ? ColumnOf(cell) : RowOf(cell);
                };
                // Four end choices are tried for each pair. For example, row links r2 {c3,c7} and
                // r6 {c3,c9} pass the test only with p1=r2c3, p2=r6c3, q1=r2c7 and q2=r6c9.
                for (const auto& o1 : endOrders) {
                    for (const auto& o2 : endOrders) {
                        const int p1 = End(l1, o1[0]);
                        const int q1 = End(l1, o1[1]);
                        const int p2 = End(l2, o2[0]);
                        const int q2 = End(l2, o2[1]);
                        // If the q ends also shared a column, the four cells would form a
                        // rectangle, and that case is skipped.
                        if (across(p1) != across(p2) || across(q1) == across(q2)) {
                            continue;
                        }
                        // Only cells that still hold d as a candidate can lose it.
                        const CellSet targets =
                            CommonPeers(CellSet::Of(q1) | CellSet::Of(q2)) & grid.digitCells[d - 1];
                        if (targets.Any()) {
                            return TwoLinkStep(d, p1, q1, p2, q2, targets, text::skyscraper,
                                               UnitName(l1.unit), UnitName(l2.unit));
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Pairs a row link with a column link whose p ends are two different cells of one box and whose q
// ends lie outside that box. Because p1 and p2 see each other through the box, q1 or q2 must hold
// d.
std::optional<StrategyStep> FindTwoStringKite(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        const StrongLinks links = StrongLinksOf(grid, d);
        for (int i = 0; i < links.count; ++i) {
            // j starts at 0 because the pair is ordered: link i must be a row link and link j a
            // column link.
            for (int j = 0; j < links.count; ++j) {
                const StrongLink& row = links.links[i];
                const StrongLink& col = links.links[j];
                if (KindOf(row.unit) != UnitKind::Row || KindOf(col.unit) != UnitKind::Column) {
                    continue;
                }
                for (const auto& o1 : endOrders) {
                    for (const auto& o2 : endOrders) {
                        const int p1 = End(row, o1[0]);
                        const int q1 = End(row, o1[1]);
                        const int p2 = End(col, o2[0]);
                        const int q2 = End(col, o2[1]);
                        // p1 and p2 share a box; the other ends lie outside it.
                        if (p1 == p2 || BoxOf(p1) != BoxOf(p2) || BoxOf(q1) == BoxOf(p1) ||
                            BoxOf(q2) == BoxOf(p1) || q1 == q2) {
                            continue;
                        }
                        const CellSet targets =
                            CommonPeers(CellSet::Of(q1) | CellSet::Of(q2)) & grid.digitCells[d - 1];
                        if (targets.Any()) {
                            return TwoLinkStep(d, p1, q1, p2, q2, targets, text::twoStringKite,
                                               UnitName(row.unit), UnitName(col.unit));
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// The general form takes any two strong links of any unit kinds, with four different end cells and
// p1 seeing p2. Skyscraper and kite layouts also pass this test.
std::optional<StrategyStep> FindTurbotFish(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        const StrongLinks links = StrongLinksOf(grid, d);
        for (int i = 0; i < links.count; ++i) {
            // Each unordered pair is tried once, because endOrders already covers both directions
            // of each link.
            for (int j = i + 1; j < links.count; ++j) {
                const StrongLink& l1 = links.links[i];
                const StrongLink& l2 = links.links[j];
                for (const auto& o1 : endOrders) {
                    for (const auto& o2 : endOrders) {
                        const int p1 = End(l1, o1[0]);
                        const int q1 = End(l1, o1[1]);
                        const int p2 = End(l2, o2[0]);
                        const int q2 = End(l2, o2[1]);
                        // Four different cells, p1 and p2 seeing each other.
                        if (p1 == p2 || p1 == q2 || q1 == p2 || q1 == q2 || !Sees(p1, p2)) {
                            continue;
                        }
                        const CellSet targets =
                            CommonPeers(CellSet::Of(q1) | CellSet::Of(q2)) & grid.digitCells[d - 1];
                        if (targets.Any()) {
                            return TwoLinkStep(d, p1, q1, p2, q2, targets, text::turbotFish,
                                               UnitName(l1.unit), UnitName(l2.unit));
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Looks for a box whose d candidates all lie on one row r and one column c of the box, with at
// least one off the crossing on each. It also needs a strong link from that row or column out to a
// far cell. The cell where the far end's line meets the box's other line then cannot hold d.
std::optional<StrategyStep> FindEmptyRectangle(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        for (int box = 0; box < 9; ++box) {
            const CellSet inBox = grid.CellsIn(BoxUnit(box), d);
            // With fewer than two places, the box cannot have a place off the crossing on both
            // arms.
            if (inBox.Count() < 2) {
                continue;
            }
            // r and c run over the box's three rows and three columns; for example, box 5 covers
            // rows 3 to 5 and columns 6 to 8.
            for (int r = box / 3 * 3; r < box / 3 * 3 + 3; ++r) {
                for (int c = box % 3 * 3; c < box % 3 * 3 + 3; ++c) {
                    const CellSet rowArm = inBox & unitCells[RowUnit(r)];
                    const CellSet colArm = inBox & unitCells[ColumnUnit(c)];
                    // Every place in the box lies on row r or column c, and
                    // both arms hold a place off the crossing.
                    if (!inBox.Within(rowArm | colArm) ||
                        (rowArm - unitCells[ColumnUnit(c)]).Empty() ||
                        (colArm - unitCells[RowUnit(r)]).Empty()) {
                        continue;
                    }
                    // A strong link along a column outside the box's stack with
                    // one end on row r, or along a row outside its band with
                    // one end on column c.
                    for (const bool alongColumn : {true, false}) {
                        for (int k = 0; k < 9; ++k) {
                            // A k inside the box's stack (or band) would put near inside the box
                            // itself, so it is skipped.
                            if (alongColumn ? k / 3 == box % 3 : k / 3 == box / 3) {
                                continue;
                            }
                            const int unit = alongColumn ? ColumnUnit(k) : RowUnit(k);
                            const CellSet link = grid.CellsIn(unit, d);
                            if (link.Count() != 2) {
                                continue;
                            }
                            const int near = alongColumn ? CellAt(r, k) : CellAt(k, c);
                            if (!link.Has(near)) {
                                continue;
                            }
                            // The link has exactly two cells, so removing near leaves the far end
                            // for First to return.
                            const int far = (link - CellSet::Of(near)).First();
                            // The far end's line outside the box's band (or
                            // stack), crossed with the box's other arm.
                            if (alongColumn ? RowOf(far) / 3 == box / 3
                                            : ColumnOf(far) / 3 == box % 3) {
                                continue;
                            }
                            // If the target held d, far could not (they share a line), so near
                            // would by the link. Near then clears the box's row r (or column c)
                            // and the target clears the other arm, leaving the box with no d. For
                            // example, box 0 with r=1 and c=1, plus a column-5 link r2c6/r8c6,
                            // gives the target r8c2.
                            const int target =
                                alongColumn ? CellAt(RowOf(far), c) : CellAt(r, ColumnOf(far));
                            if (!grid.HasCandidate(target, d)) {
                                continue;
                            }
                            StrategyStep step;
                            // The box's candidates keep the Pattern role. Near and far lie outside
                            // the box, so AddCandidate's first-role-wins check leaves their colour
                            // roles in place.
                            AddCandidates(step, inBox, d);
                            AddCandidate(step, near, d, CandidateRole::ColourA);
                            AddCandidate(step, far, d, CandidateRole::ColourB);
                            AddRuledOut(step, target, d);
                            SortConclusions(step);
                            step.text = FormatText(
                                text::emptyRectangle,
                                {UnitName(BoxUnit(box)), DigitText(d), UnitName(RowUnit(r)),
                                 UnitName(ColumnUnit(c)), UnitName(unit), CellName(near),
                                 CellName(far), ConclusionText(step)});
                            return step;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

namespace {

// The digit's cells joined by strong links, in components, each coloured in
// two: colour[k][0] and colour[k][1] of component k.
struct Colouring {
    // One pair of sides per component. Each component holds at least two cells, so 81 cells give
    // at most 40 components and the 41 slots are enough.
    std::array<std::array<CellSet, 2>, 41> colour{};
    int count = 0;
};

// Builds the link graph of d, then splits it into connected components by breadth-first search.
// The side flips at each level, so a cell reached across a link from level n lands on the other
// side at level n+1.
Colouring ColourStrongLinks(const StrategyGrid& grid, int d) {
    const StrongLinks links = StrongLinksOf(grid, d);
    // linked[cell] holds the cells strongly linked to cell. A cell is in at most three links, one
    // each for its row, column and box.
    std::array<CellSet, 81> linked{};
    CellSet inLinks;
    for (int i = 0; i < links.count; ++i) {
        linked[links.links[i].a].Add(links.links[i].b);
        linked[links.links[i].b].Add(links.links[i].a);
        inLinks.Add(links.links[i].a);
        inLinks.Add(links.links[i].b);
    }
    Colouring colouring;
    CellSet left = inLinks;
    // Each pass takes the lowest uncoloured linked cell as the seed of a new component.
    while (left.Any() && colouring.count < static_cast<int>(colouring.colour.size())) {
        auto& sides = colouring.colour[colouring.count++];
        CellSet frontier = CellSet::Of(left.First());
        int side = 0;
        while (frontier.Any()) {
            // Cells at the same distance from the seed share a side.
            sides[side] |= frontier;
            left -= frontier;
            CellSet next;
            for (const int cell : frontier) {
                next |= linked[cell];
            }
            // Masking with left keeps coloured cells from being visited again, so the loop ends
            // once the component is used up.
            frontier = next & left;
            side = 1 - side;
        }
    }
    return colouring;
}

// Union of the peers of every cell in cells; an empty input gives an empty set.
CellSet PeersOfAny(CellSet cells) {
    CellSet peers;
    for (const int cell : cells) {
        peers |= peerCells[cell];
    }
    return peers;
}

std::string ColourText(CellSet cells) {
    return FormatText(text::colourGroup, {CellsText(cells)});
}

// Side 0 is marked ColourA and side 1 ColourB, which is the same marking the wrap and trap texts
// use.
StrategyStep ColouringPattern(int d, const std::array<CellSet, 2>& sides) {
    StrategyStep step;
    AddCandidates(step, sides[0], d, CandidateRole::ColourA);
    AddCandidates(step, sides[1], d, CandidateRole::ColourB);
    return step;
}

}  // namespace

// Colour wrap: two cells on one side see each other, so that side cannot be the true one and every
// cell on it loses d. The first clash found is reported, naming the cell and one peer of the same
// colour.
std::optional<StrategyStep> FindColourWrap(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        const Colouring colouring = ColourStrongLinks(grid, d);
        for (int k = 0; k < colouring.count; ++k) {
            const auto& sides = colouring.colour[k];
            for (int side = 0; side < 2; ++side) {
                for (const int cell : sides[side]) {
                    // Any hit means the two cells cannot both hold d, so the whole side is false.
                    const CellSet clash = peerCells[cell] & sides[side];
                    if (clash.Empty()) {
                        continue;
                    }
                    StrategyStep step = ColouringPattern(d, sides);
                    // The whole side is ruled out, not only the clashing pair.
                    AddRuledOut(step, sides[side], d);
                    SortConclusions(step);
                    step.text =
                        FormatText(text::colourWrap,
                                   {DigitText(d), ColourText(sides[0]), ColourText(sides[1]),
                                    CellName(cell), CellName(clash.First()), ConclusionText(step)});
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

// Colour trap: one side of a component holds d in all its cells. So a d candidate that sees a cell
// of each side loses d, whichever side is true.
std::optional<StrategyStep> FindColourTrap(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        const Colouring colouring = ColourStrongLinks(grid, d);
        for (int k = 0; k < colouring.count; ++k) {
            const auto& sides = colouring.colour[k];
            // Cells of the component itself are taken out of the targets.
            const CellSet targets =
                (PeersOfAny(sides[0]) & PeersOfAny(sides[1]) & grid.digitCells[d - 1]) -
                (sides[0] | sides[1]);
            if (targets.Empty()) {
                continue;
            }
            StrategyStep step = ColouringPattern(d, sides);
            AddRuledOut(step, targets, d);
            SortConclusions(step);
            step.text = FormatText(text::colourTrap, {DigitText(d), ColourText(sides[0]),
                                                      ColourText(sides[1]), ConclusionText(step)});
            return step;
        }
    }
    return std::nullopt;
}

// Pairs two components of d. When a colour of one sees a colour of the other, those two colours
// cannot both be true. Ordered pairs (i, j) are tried so that wraps are found in both directions.
std::optional<StrategyStep> FindMultiColouring(const StrategyGrid& grid) {
    for (int d = 1; d <= 9; ++d) {
        const Colouring colouring = ColourStrongLinks(grid, d);
        for (int i = 0; i < colouring.count; ++i) {
            for (int j = 0; j < colouring.count; ++j) {
                if (i == j) {
                    continue;
                }
                const auto& x = colouring.colour[i];
                const auto& y = colouring.colour[j];
                for (int xs = 0; xs < 2; ++xs) {
                    const CellSet seenByX = PeersOfAny(x[xs]);
                    for (int ys = 0; ys < 2; ++ys) {
                        // A cell of colour x[xs] sees one of colour y[ys], so the
                        // two are not both true: x's other colour or y's other
                        // colour is. When x[xs] also sees y's other colour it is
                        // false itself (wrap); otherwise the cells that see both
                        // other colours lose the digit (trap), each pair once.
                        if (!seenByX.Meets(y[ys])) {
                            continue;
                        }
                        const bool wrap = seenByX.Meets(y[1 - ys]);
                        // A trap on (i, j, xs, ys) has the same targets as on (j, i, ys, xs),
                        // because seeing is symmetric, so only i < j is kept. Wraps depend on
                        // which component is x and are tried both ways.
                        if (!wrap && i > j) {
                            continue;
                        }
                        // For a wrap, every cell of x[xs] loses d. For a trap, d candidates seeing
                        // both other colours lose it, unless they belong to one of the four colour
                        // sets.
                        const CellSet targets =
                            wrap ? x[xs]
                                 : (PeersOfAny(x[1 - xs]) & PeersOfAny(y[1 - ys]) &
                                    grid.digitCells[d - 1]) -
                                       (x[0] | x[1] | y[0] | y[1]);
                        if (targets.Empty()) {
                            continue;
                        }
                        StrategyStep step;
                        // The two clashing colours are marked ColourA and their opposite colours
                        // ColourB.
                        AddCandidates(step, x[xs], d, CandidateRole::ColourA);
                        AddCandidates(step, y[ys], d, CandidateRole::ColourA);
                        AddCandidates(step, x[1 - xs], d, CandidateRole::ColourB);
                        AddCandidates(step, y[1 - ys], d, CandidateRole::ColourB);
                        AddRuledOut(step, targets, d);
                        SortConclusions(step);
                        step.text = FormatText(
                            wrap ? text::multiColouringWrap : text::multiColouring,
                            {DigitText(d), ColourText(x[xs]), ColourText(y[ys]),
                             ColourText(x[1 - xs]), ColourText(y[1 - ys]), ConclusionText(step)});
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace marvik::strategies
