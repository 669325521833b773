// Forcing chains and nets, the last resort: an assumption is followed through
// its consequences by singles alone (a placed digit leaves its cell's other
// candidates and its peers; a cell with one candidate left or a digit with
// one place left in a unit is placed), every consequence resting on the
// facts before it. A candidate whose assumption ends in a contradiction is
// false (or true, when assuming it false does); a fact that follows from
// every candidate of a cell, every place of a digit in a unit, or from a
// candidate both true and false, holds. Each step lists, per branch, the
// facts its conclusion needs in the order they follow.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

constexpr int literalCount = 729;

constexpr int LiteralOf(int cell, int d) {
    return cell * 9 + d - 1;
}

// Why a fact holds.
enum class Rule : std::uint8_t {
    Assumed,
    SameCell,      // another digit is placed in the cell
    SamePeer,      // the digit is placed in a peer
    NakedSingle,   // the cell's last candidate
    HiddenSingle,  // the digit's last place in a unit
    Nested,        // placing the digit leads to a contradiction by singles
};

struct Fact {
    std::int16_t literal = 0;
    bool on = false;
    Rule rule = Rule::Assumed;
    // SameCell and SamePeer: the fact placing the digit; HiddenSingle: the
    // unit; Nested: the proof's index.
    std::int16_t from = -1;
};

enum class Clash : std::uint8_t { None, EmptyCell, NoPlace, BothWays };

struct Assumption {
    int cell = 0;
    int d = 0;
    bool on = true;
};

// The branches of a forcing: up to nine assumptions.
struct Branches {
    std::array<Assumption, 9> list{};
    std::size_t count = 0;
    void Add(const Assumption& a) { list[count++] = a; }
    std::span<const Assumption> All() const { return {list.data(), count}; }
};

std::string ClashText(Clash clash, int cell, int unit, int d) {
    switch (clash) {
        case Clash::None:
            break;
        case Clash::EmptyCell:
            return FormatText(text::clashEmptyCell, {CellName(cell)});
        case Clash::NoPlace:
            return FormatText(text::clashNoPlace, {UnitName(unit), DigitText(d)});
        case Clash::BothWays:
            return FormatText(text::clashBothWays, {CellName(cell), DigitText(d)});
    }
    return {};
}

// Why a nested fact holds: placing the digit in the branch as it stood led
// to a contradiction by singles, resting on these facts of the branch.
struct NestedProof {
    std::vector<int> branchFacts;
    // The facts of the inner branch the contradiction needs, in order.
    std::vector<Fact> innerFacts;
    Clash clash = Clash::None;
    int clashCell = -1;
    int clashUnit = -1;
    int clashDigit = 0;
};

// One branch: the facts that follow from the assumptions, until a
// contradiction if one comes.
class Net {
  public:
    // nesting 1: once singles stop, every candidate left is placed in turn on
    // an inner branch, and one that leads to a contradiction by singles
    // there is ruled out; then singles go on.
    explicit Net(const StrategyGrid& grid, int nesting = 0) : grid_(grid), nesting_(nesting) {
        facts_.reserve(2 * literalCount);
    }
    Net(const Net& other)
        : grid_(other.grid_),
          nesting_(other.nesting_),
          facts_(other.facts_),
          onIndex_(other.onIndex_),
          offIndex_(other.offIndex_),
          candidates_(other.candidates_),
          placed_(other.placed_),
          unitPlaced_(other.unitPlaced_) {}

    void Run(std::span<const Assumption> assumptions) {
        base_ = 0;
        processed_ = 0;
        nested_.clear();
        facts_.clear();
        onIndex_.fill(-1);
        offIndex_.fill(-1);
        clash_ = Clash::None;
        candidates_ = grid_.candidates;
        placed_.fill(0);
        unitPlaced_.fill(0);
        for (int cell = 0; cell < 81; ++cell) {
            if (grid_.digits[cell] != 0) {
                for (const int unit : UnitsOf(cell)) {
                    unitPlaced_[unit] |= DigitMask(grid_.digits[cell]);
                }
            }
        }
        for (const Assumption& a : assumptions) {
            Derive(a.cell, a.d, a.on, Rule::Assumed, -1);
        }
        Propagate();
        if (nesting_ > 0) {
            RuleOutByInnerContradictions();
        }
    }

    // An inner branch: the outer branch's facts as they stand, then a.
    void RunFrom(const Net& outer, const Assumption& a) {
        facts_.assign(outer.facts_.begin(), outer.facts_.end());
        onIndex_ = outer.onIndex_;
        offIndex_ = outer.offIndex_;
        candidates_ = outer.candidates_;
        placed_ = outer.placed_;
        unitPlaced_ = outer.unitPlaced_;
        clash_ = Clash::None;
        base_ = static_cast<int>(facts_.size());
        processed_ = base_;
        nested_.clear();
        Derive(a.cell, a.d, a.on, Rule::Assumed, -1);
        Propagate();
    }

    bool Contradiction() const { return clash_ != Clash::None; }
    const std::vector<Fact>& facts() const { return facts_; }
    int IndexOf(int literal, bool on) const { return on ? onIndex_[literal] : offIndex_[literal]; }

    // Marks the facts that fact index rests on, itself included; on an inner
    // branch, the outer facts it rests on are marked but not followed.
    void MarkNeeded(int index, std::vector<char>& needed) const {
        if (index < 0 || needed[index] != 0) {
            return;
        }
        needed[index] = 1;
        if (index < base_) {
            return;
        }
        const Fact& fact = facts_[index];
        const int cell = fact.literal / 9;
        const int d = fact.literal % 9 + 1;
        switch (fact.rule) {
            case Rule::Assumed:
                break;
            case Rule::SameCell:
            case Rule::SamePeer:
                MarkNeeded(fact.from, needed);
                break;
            case Rule::NakedSingle:
                MarkCellOffs(cell, d, needed);
                break;
            case Rule::HiddenSingle:
                MarkUnitOffs(fact.from, cell, d, needed);
                break;
            case Rule::Nested:
                for (const int before : nested_[fact.from].branchFacts) {
                    MarkNeeded(before, needed);
                }
                break;
        }
    }

    const NestedProof& NestedProofOf(const Fact& fact) const { return nested_[fact.from]; }

    // Marks what the contradiction rests on.
    void MarkContradiction(std::vector<char>& needed) const {
        switch (clash_) {
            case Clash::None:
                break;
            case Clash::EmptyCell:
                MarkCellOffs(clashCell_, 0, needed);
                break;
            case Clash::NoPlace:
                MarkUnitOffs(clashUnit_, -1, clashDigit_, needed);
                break;
            case Clash::BothWays:
                MarkNeeded(onIndex_[LiteralOf(clashCell_, clashDigit_)], needed);
                MarkNeeded(offIndex_[LiteralOf(clashCell_, clashDigit_)], needed);
                break;
        }
    }

    std::string ContradictionText() const {
        return ClashText(clash_, clashCell_, clashUnit_, clashDigit_);
    }

  private:
    void Propagate() {
        for (; processed_ < static_cast<int>(facts_.size()) && clash_ == Clash::None;
             ++processed_) {
            Process(processed_);
        }
    }

    void RuleOutByInnerContradictions() {
        if (!inner_) {
            inner_ = std::make_unique<Net>(grid_, 0);
        }
        std::vector<char> needed;
        bool changed = true;
        while (changed && clash_ == Clash::None) {
            changed = false;
            for (const int cell : grid_.emptyCells) {
                for (int d = 1; d <= 9 && clash_ == Clash::None; ++d) {
                    if (placed_[cell] != 0 || (candidates_[cell] & DigitMask(d)) == 0) {
                        continue;
                    }
                    inner_->RunFrom(*this, {cell, d, true});
                    if (!inner_->Contradiction()) {
                        continue;
                    }
                    needed.assign(inner_->facts_.size(), 0);
                    inner_->MarkContradiction(needed);
                    NestedProof proof;
                    for (int i = 0; i < static_cast<int>(needed.size()); ++i) {
                        if (needed[i] == 0) {
                            continue;
                        }
                        if (i < inner_->base_) {
                            proof.branchFacts.push_back(i);
                        } else if (inner_->facts_[i].rule != Rule::Assumed) {
                            proof.innerFacts.push_back(inner_->facts_[i]);
                        }
                    }
                    proof.clash = inner_->clash_;
                    proof.clashCell = inner_->clashCell_;
                    proof.clashUnit = inner_->clashUnit_;
                    proof.clashDigit = inner_->clashDigit_;
                    nested_.push_back(std::move(proof));
                    Derive(cell, d, false, Rule::Nested, static_cast<int>(nested_.size()) - 1);
                    Propagate();
                    changed = true;
                }
            }
        }
    }

    void Derive(int cell, int d, bool on, Rule rule, int from) {
        if (clash_ != Clash::None) {
            return;
        }
        const int literal = LiteralOf(cell, d);
        if (on ? onIndex_[literal] >= 0 : offIndex_[literal] >= 0) {
            return;
        }
        const int index = static_cast<int>(facts_.size());
        facts_.push_back(
            {static_cast<std::int16_t>(literal), on, rule, static_cast<std::int16_t>(from)});
        (on ? onIndex_ : offIndex_)[literal] = static_cast<std::int16_t>(index);
        if (on) {
            if (offIndex_[literal] >= 0 || (grid_.candidates[cell] & DigitMask(d)) == 0) {
                SetClash(Clash::BothWays, cell, -1, d);
                return;
            }
            placed_[cell] = static_cast<std::uint8_t>(d);
        } else {
            if (onIndex_[literal] >= 0) {
                SetClash(Clash::BothWays, cell, -1, d);
                return;
            }
            candidates_[cell] = static_cast<std::uint16_t>(candidates_[cell] & ~DigitMask(d));
        }
    }

    void Process(int index) {
        const Fact fact = facts_[index];
        const int cell = fact.literal / 9;
        const int d = fact.literal % 9 + 1;
        if (fact.on) {
            for (const int unit : UnitsOf(cell)) {
                unitPlaced_[unit] |= DigitMask(d);
            }
            for (unsigned rest = candidates_[cell] & ~DigitMask(d); rest != 0; rest &= rest - 1) {
                Derive(cell, FirstDigit(rest), false, Rule::SameCell, index);
            }
            for (const int peer : peerCells[cell] & grid_.digitCells[d - 1]) {
                if ((candidates_[peer] & DigitMask(d)) != 0) {
                    Derive(peer, d, false, Rule::SamePeer, index);
                }
            }
            return;
        }
        if (placed_[cell] == 0) {
            if (candidates_[cell] == 0) {
                SetClash(Clash::EmptyCell, cell, -1, 0);
                return;
            }
            if (DigitCount(candidates_[cell]) == 1) {
                Derive(cell, FirstDigit(candidates_[cell]), true, Rule::NakedSingle, -1);
            }
        }
        for (const int unit : UnitsOf(cell)) {
            if ((unitPlaced_[unit] & DigitMask(d)) != 0) {
                continue;
            }
            int places = 0;
            int last = -1;
            for (const int other : grid_.CellsIn(unit, d)) {
                if ((candidates_[other] & DigitMask(d)) != 0) {
                    ++places;
                    last = other;
                }
            }
            if (places == 0) {
                SetClash(Clash::NoPlace, -1, unit, d);
                return;
            }
            if (places == 1) {
                Derive(last, d, true, Rule::HiddenSingle, unit);
            }
        }
    }

    void SetClash(Clash clash, int cell, int unit, int d) {
        clash_ = clash;
        clashCell_ = cell;
        clashUnit_ = unit;
        clashDigit_ = d;
    }

    // The facts that took the cell's candidates but keep.
    void MarkCellOffs(int cell, int keep, std::vector<char>& needed) const {
        for (unsigned rest = grid_.candidates[cell]; rest != 0; rest &= rest - 1) {
            const int e = FirstDigit(rest);
            if (e != keep) {
                MarkNeeded(offIndex_[LiteralOf(cell, e)], needed);
            }
        }
    }

    // The facts that took digit d out of the unit's places but keep.
    void MarkUnitOffs(int unit, int keep, int d, std::vector<char>& needed) const {
        for (const int other : grid_.CellsIn(unit, d)) {
            if (other != keep) {
                MarkNeeded(offIndex_[LiteralOf(other, d)], needed);
            }
        }
    }

    const StrategyGrid& grid_;
    int nesting_ = 0;
    // The facts before base_ are the outer branch's (an inner branch).
    int base_ = 0;
    int processed_ = 0;
    std::vector<Fact> facts_;
    std::vector<NestedProof> nested_;
    std::unique_ptr<Net> inner_;
    std::array<std::int16_t, literalCount> onIndex_{};
    std::array<std::int16_t, literalCount> offIndex_{};
    std::array<std::uint16_t, 81> candidates_{};
    std::array<std::uint8_t, 81> placed_{};
    std::array<std::uint16_t, unitCount> unitPlaced_{};
    Clash clash_ = Clash::None;
    int clashCell_ = -1;
    int clashUnit_ = -1;
    int clashDigit_ = 0;
};

std::string LiteralText(int literal, bool on) {
    return FormatText(on ? text::candidateOn : text::candidateOff,
                      {CellName(literal / 9), DigitText(literal % 9 + 1)});
}

std::string AssumptionText(const Assumption& a) {
    return LiteralText(LiteralOf(a.cell, a.d), a.on);
}

// One fact as "r1c5≠3", "r2c5=7（2 行目）" for a hidden single.
std::string SimpleFactText(const Fact& fact) {
    std::string item = LiteralText(fact.literal, fact.on);
    if (fact.rule == Rule::HiddenSingle) {
        item = FormatText(text::hiddenSingleFact, {item, UnitName(fact.from)});
    }
    return item;
}

// The facts marked, in the order they follow, as "r1c5≠3 → r2c5=7（2 行目）";
// a fact of an inner branch's contradiction with that branch in brackets.
std::string FactsText(const Net& net, const std::vector<char>& needed) {
    std::string out;
    for (std::size_t i = 0; i < needed.size(); ++i) {
        const Fact& fact = net.facts()[i];
        if (needed[i] == 0 || fact.rule == Rule::Assumed) {
            continue;
        }
        std::string item = SimpleFactText(fact);
        if (fact.rule == Rule::Nested) {
            const NestedProof& proof = net.NestedProofOf(fact);
            std::string inner;
            for (const Fact& step : proof.innerFacts) {
                inner += inner.empty() ? SimpleFactText(step)
                                       : std::string(text::implies) + SimpleFactText(step);
            }
            const std::string clash =
                ClashText(proof.clash, proof.clashCell, proof.clashUnit, proof.clashDigit);
            const std::string assumed = LiteralText(fact.literal, true);
            item = inner.empty() ? FormatText(text::nestedFactAtOnce, {item, assumed, clash})
                                 : FormatText(text::nestedFact, {item, assumed, inner, clash});
        }
        out += out.empty() ? item : std::string(text::implies) + item;
    }
    return out;
}

// One branch as a line: the assumption, the facts the conclusion (or the
// contradiction) needs, and the conclusion.
std::string BranchLine(const Net& net, const Assumption& a, int conclusion, bool on) {
    std::vector<char> needed(net.facts().size(), 0);
    if (net.Contradiction()) {
        net.MarkContradiction(needed);
        const std::string facts = FactsText(net, needed);
        return FormatText(facts.empty() ? text::forcingBranchClashAtOnce : text::forcingBranchClash,
                          {AssumptionText(a), facts, net.ContradictionText()});
    }
    net.MarkNeeded(net.IndexOf(conclusion, on), needed);
    const std::string facts = FactsText(net, needed);
    return FormatText(text::forcingBranch,
                      {AssumptionText(a), facts.empty() ? LiteralText(conclusion, on) : facts});
}

// How many facts the branch needs for the fact, or for its contradiction;
// scratch is reused between calls.
int NeededCount(const Net& net, int literal, bool on, std::vector<char>& scratch) {
    scratch.assign(net.facts().size(), 0);
    if (net.Contradiction()) {
        net.MarkContradiction(scratch);
    } else {
        net.MarkNeeded(net.IndexOf(literal, on), scratch);
    }
    int count = 0;
    for (const char n : scratch) {
        count += n;
    }
    return count;
}

// The facts of a branch as two 729-bit sets.
struct FactSets {
    std::array<std::uint64_t, 12> on{};
    std::array<std::uint64_t, 12> off{};
};

FactSets SetsOf(const Net& net) {
    FactSets sets;
    for (const Fact& fact : net.facts()) {
        auto& words = fact.on ? sets.on : sets.off;
        words[fact.literal / 64] |= std::uint64_t{1} << (fact.literal % 64);
    }
    return sets;
}

bool Has(const std::array<std::uint64_t, 12>& words, int literal) {
    return ((words[literal / 64] >> (literal % 64)) & 1) != 0;
}

// A conclusion: a fact that changes the grid.
struct Conclusion {
    int literal = -1;
    bool on = false;
    int cost = 0;
};

void ConcludeInStep(StrategyStep& step, const Conclusion& c) {
    if (c.on) {
        AddPlaced(step, c.literal / 9, c.literal % 9 + 1);
    } else {
        AddRuledOut(step, c.literal / 9, c.literal % 9 + 1);
    }
}

// The cheapest fact common to all branches that changes the grid, its cost the facts every branch
// needs for it; nothing when there is none, or when a branch ends in a contradiction (that branch's
// assumption is then the contradiction net's to rule out).
std::optional<Conclusion> CommonConclusion(const StrategyGrid& grid,
                                           std::span<const Assumption> branches,
                                           std::vector<Net>& nets, int costLimit) {
    FactSets common;
    common.on.fill(~std::uint64_t{0});
    common.off.fill(~std::uint64_t{0});
    for (std::size_t b = 0; b < branches.size(); ++b) {
        nets[b].Run(std::span<const Assumption>(&branches[b], 1));
        if (nets[b].Contradiction()) {
            return std::nullopt;
        }
        const FactSets sets = SetsOf(nets[b]);
        for (int w = 0; w < 12; ++w) {
            common.on[w] &= sets.on[w];
            common.off[w] &= sets.off[w];
        }
    }
    std::optional<Conclusion> best;
    std::vector<char> scratch;
    scratch.reserve(2 * literalCount);
    for (const int cell : grid.emptyCells) {
        for (unsigned rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
            const int literal = LiteralOf(cell, FirstDigit(rest));
            for (const bool on : {true, false}) {
                if (!Has(on ? common.on : common.off, literal)) {
                    continue;
                }
                int cost = 0;
                for (std::size_t b = 0; b < branches.size() && cost < costLimit; ++b) {
                    cost += NeededCount(nets[b], literal, on, scratch);
                }
                if (cost < costLimit && (!best || cost < best->cost)) {
                    best = Conclusion{literal, on, cost};
                }
            }
        }
    }
    return best;
}

// The step of a forcing over the branches: the summary line, then a line a
// branch.
StrategyStep ForcingStep(std::span<const Assumption> branches, std::vector<Net>& nets,
                         const Conclusion& c, std::string_view pattern,
                         std::initializer_list<std::string_view> leading) {
    StrategyStep step;
    for (const Assumption& a : branches) {
        AddCandidate(step, a.cell, a.d, a.on ? CandidateRole::Pattern : CandidateRole::ColourA);
    }
    ConcludeInStep(step, c);
    SortConclusions(step);
    // The branches are run again: the nets hold the last search's.
    std::vector<std::string> args(leading.begin(), leading.end());
    args.push_back(LiteralText(c.literal, c.on));
    args.push_back(ConclusionText(step));
    std::string text = FormatText(pattern, std::span<const std::string>(args));
    for (std::size_t b = 0; b < branches.size(); ++b) {
        nets[b].Run(std::span<const Assumption>(&branches[b], 1));
        text += '\n';
        text += BranchLine(nets[b], branches[b], c.literal, c.on);
    }
    step.text = std::move(text);
    return step;
}

}  // namespace

std::optional<StrategyStep> FindContradictionNet(const StrategyGrid& grid) {
    Net net(grid);
    std::optional<Assumption> best;
    int bestCost = 1 << 30;
    for (const int cell : grid.emptyCells) {
        for (unsigned rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
            const int d = FirstDigit(rest);
            for (const bool on : {true, false}) {
                const Assumption a{cell, d, on};
                net.Run(std::span<const Assumption>(&a, 1));
                if (!net.Contradiction()) {
                    continue;
                }
                std::vector<char> needed(net.facts().size(), 0);
                net.MarkContradiction(needed);
                int cost = 0;
                for (const char n : needed) {
                    cost += n;
                }
                if (cost < bestCost) {
                    bestCost = cost;
                    best = a;
                }
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    net.Run(std::span<const Assumption>(&*best, 1));
    StrategyStep step;
    AddCandidate(step, best->cell, best->d);
    if (best->on) {
        AddRuledOut(step, best->cell, best->d);
    } else {
        AddPlaced(step, best->cell, best->d);
    }
    const Conclusion c{LiteralOf(best->cell, best->d), !best->on, 0};
    step.text = FormatText(text::contradictionNet, {AssumptionText(*best), ConclusionText(step)});
    step.text += '\n';
    step.text += BranchLine(net, *best, c.literal, c.on);
    return step;
}

std::optional<StrategyStep> FindNestedContradictionNet(const StrategyGrid& grid) {
    // Cells of fewer candidates first; the first contradiction is taken, as
    // each branch runs an inner branch for every candidate left.
    Net net(grid, 1);
    for (int size = 2; size <= 9; ++size) {
        for (const int cell : grid.emptyCells) {
            if (DigitCount(grid.candidates[cell]) != size) {
                continue;
            }
            for (unsigned rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
                const Assumption a{cell, FirstDigit(rest), true};
                net.Run(std::span<const Assumption>(&a, 1));
                if (!net.Contradiction()) {
                    continue;
                }
                StrategyStep step;
                AddCandidate(step, a.cell, a.d);
                AddRuledOut(step, a.cell, a.d);
                const int literal = LiteralOf(a.cell, a.d);
                step.text = FormatText(text::nestedContradictionNet,
                                       {AssumptionText(a), ConclusionText(step)});
                step.text += '\n';
                step.text += BranchLine(net, a, literal, false);
                return step;
            }
        }
    }
    return std::nullopt;
}

std::optional<StrategyStep> FindCellForcing(const StrategyGrid& grid) {
    std::vector<Net> nets(9, Net(grid));
    std::optional<Conclusion> best;
    int bestCell = -1;
    for (const int cell : grid.emptyCells) {
        const unsigned cands = grid.candidates[cell];
        if (DigitCount(cands) < 2) {
            continue;
        }
        Branches branches;
        for (unsigned rest = cands; rest != 0; rest &= rest - 1) {
            branches.Add({cell, FirstDigit(rest), true});
        }
        const auto found =
            CommonConclusion(grid, branches.All(), nets, best ? best->cost : 1 << 30);
        if (found) {
            best = found;
            bestCell = cell;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    Branches branches;
    for (unsigned rest = grid.candidates[bestCell]; rest != 0; rest &= rest - 1) {
        branches.Add({bestCell, FirstDigit(rest), true});
    }
    return ForcingStep(branches.All(), nets, *best, text::cellForcing,
                       {CellName(bestCell), DigitsText(grid.candidates[bestCell])});
}

std::optional<StrategyStep> FindUnitForcing(const StrategyGrid& grid) {
    std::vector<Net> nets(9, Net(grid));
    std::optional<Conclusion> best;
    int bestUnit = -1;
    int bestDigit = 0;
    for (int unit = 0; unit < unitCount; ++unit) {
        for (int d = 1; d <= 9; ++d) {
            const CellSet places = grid.CellsIn(unit, d);
            if (places.Count() < 2) {
                continue;
            }
            Branches branches;
            for (const int cell : places) {
                branches.Add({cell, d, true});
            }
            const auto found =
                CommonConclusion(grid, branches.All(), nets, best ? best->cost : 1 << 30);
            if (found) {
                best = found;
                bestUnit = unit;
                bestDigit = d;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    Branches branches;
    for (const int cell : grid.CellsIn(bestUnit, bestDigit)) {
        branches.Add({cell, bestDigit, true});
    }
    return ForcingStep(
        branches.All(), nets, *best, text::unitForcing,
        {UnitName(bestUnit), DigitText(bestDigit), CellsText(grid.CellsIn(bestUnit, bestDigit))});
}

std::optional<StrategyStep> FindDigitForcing(const StrategyGrid& grid) {
    std::vector<Net> nets(2, Net(grid));
    std::optional<Conclusion> best;
    Assumption bestAssumption;
    for (const int cell : grid.emptyCells) {
        for (unsigned rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
            const int d = FirstDigit(rest);
            const std::array<Assumption, 2> branches{Assumption{cell, d, true},
                                                     Assumption{cell, d, false}};
            const auto found = CommonConclusion(grid, branches, nets, best ? best->cost : 1 << 30);
            if (found) {
                best = found;
                bestAssumption = branches[0];
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    const std::array<Assumption, 2> branches{
        bestAssumption, Assumption{bestAssumption.cell, bestAssumption.d, false}};
    return ForcingStep(branches, nets, *best, text::digitForcing,
                       {AssumptionText(branches[0]), AssumptionText(branches[1])});
}

}  // namespace marvik::strategies
