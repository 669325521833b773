// Chains of alternating inference: X-Chain (one digit), XY-Chain (cells of
// two candidates) and the alternating inference chain (AIC) over any
// candidates and groups of a digit in a box and a line. A chain starts at a
// node assumed false and alternates a strong link (one of two nodes is true)
// and a weak link (two nodes are not both true) up to a node that follows
// true: one of its two ends is true, so every candidate weakly linked to
// both ends is false. The shortest chain that rules something out is taken.
#include <array>
#include <vector>

#include "strategies/Finders.h"
#include "strategies/StepBuilding.h"
#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

constexpr int candidateNodes = 729;
constexpr int maxGroups = 9 * 54;
constexpr int maxNodes = candidateNodes + maxGroups;

enum class ChainKind { X, XY, Alternating };

struct Node {
    CellSet cells;
    std::uint8_t digit = 0;
};

constexpr int NodeOf(int cell, int d) {
    return cell * 9 + d - 1;
}

class LinkGraph {
  public:
    LinkGraph(const StrategyGrid& grid, ChainKind kind) : grid_(grid), kind_(kind) {
        nodes_.resize(candidateNodes);
        for (int cell = 0; cell < 81; ++cell) {
            for (int d = 1; d <= 9; ++d) {
                nodes_[NodeOf(cell, d)] = {CellSet::Of(cell), static_cast<std::uint8_t>(d)};
            }
        }
        if (kind == ChainKind::Alternating) {
            AddGroups();
        }
        strong_.resize(nodes_.size());
        AddStrongLinks();
    }

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<int>& StrongOf(int node) const { return strong_[node]; }
    bool IsCandidate(int node) const { return node < candidateNodes; }

    // The nodes that cannot be true with node (weak links) and have a strong
    // link to go on with.
    template <typename Visit>
    void ForEachWeak(int node, Visit&& visit) const {
        const Node& n = nodes_[node];
        const CellSet seen = CommonPeers(n.cells) & grid_.digitCells[n.digit - 1];
        for (const int cell : seen) {
            const int other = NodeOf(cell, n.digit);
            if (!strong_[other].empty()) {
                visit(other);
            }
        }
        for (int g = candidateNodes; g < static_cast<int>(nodes_.size()); ++g) {
            if (nodes_[g].digit == n.digit && nodes_[g].cells.Within(seen) && !strong_[g].empty()) {
                visit(g);
            }
        }
        if (kind_ == ChainKind::Alternating && IsCandidate(node)) {
            const int cell = n.cells.First();
            for (unsigned rest = grid_.candidates[cell] & ~DigitMask(n.digit); rest != 0;
                 rest &= rest - 1) {
                const int other = NodeOf(cell, FirstDigit(rest));
                if (!strong_[other].empty()) {
                    visit(other);
                }
            }
        }
    }

    // The candidates that cannot be true with the node, per digit.
    std::array<CellSet, 9> WeakCandidates(int node) const {
        std::array<CellSet, 9> weak{};
        const Node& n = nodes_[node];
        weak[n.digit - 1] = CommonPeers(n.cells) & grid_.digitCells[n.digit - 1];
        if (IsCandidate(node)) {
            const int cell = n.cells.First();
            for (unsigned rest = grid_.candidates[cell] & ~DigitMask(n.digit); rest != 0;
                 rest &= rest - 1) {
                weak[FirstDigit(rest) - 1].Add(cell);
            }
        }
        return weak;
    }

  private:
    // Two or more places of a digit where a box and a line cross.
    void AddGroups() {
        for (int box = 0; box < 9; ++box) {
            for (int k = 0; k < 6; ++k) {
                const int line = k < 3 ? RowUnit(box / 3 * 3 + k) : ColumnUnit(box % 3 * 3 + k - 3);
                const CellSet segment = unitCells[BoxUnit(box)] & unitCells[line];
                for (int d = 1; d <= 9; ++d) {
                    const CellSet cells = segment & grid_.digitCells[d - 1];
                    if (cells.Count() >= 2) {
                        nodes_.push_back({cells, static_cast<std::uint8_t>(d)});
                    }
                }
            }
        }
    }

    // The node whose cells are exactly these of digit d, or -1.
    int NodeWithCells(CellSet cells, int d) const {
        if (cells.Count() == 1) {
            return NodeOf(cells.First(), d);
        }
        for (int g = candidateNodes; g < static_cast<int>(nodes_.size()); ++g) {
            if (nodes_[g].digit == d && nodes_[g].cells == cells) {
                return g;
            }
        }
        return -1;
    }

    void Link(int a, int b) {
        for (const int known : strong_[a]) {
            if (known == b) {
                return;
            }
        }
        strong_[a].push_back(b);
        strong_[b].push_back(a);
    }

    void AddStrongLinks() {
        if (kind_ != ChainKind::XY) {
            for (int d = 1; d <= 9; ++d) {
                for (int unit = 0; unit < unitCount; ++unit) {
                    const CellSet places = grid_.CellsIn(unit, d);
                    if (places.Count() < 2) {
                        continue;
                    }
                    // Every split of the places into two nodes: a cell or a
                    // group, and the rest as a cell or a group.
                    const auto split = [&](int part) {
                        const int rest = NodeWithCells(places - nodes_[part].cells, d);
                        if (rest >= 0) {
                            Link(part, rest);
                        }
                    };
                    for (const int cell : places) {
                        split(NodeOf(cell, d));
                    }
                    for (int g = candidateNodes; g < static_cast<int>(nodes_.size()); ++g) {
                        if (nodes_[g].digit == d && nodes_[g].cells.Within(places) &&
                            nodes_[g].cells != places) {
                            split(g);
                        }
                    }
                }
            }
        }
        if (kind_ != ChainKind::X) {
            for (const int cell : grid_.emptyCells) {
                const unsigned c = grid_.candidates[cell];
                if (DigitCount(c) == 2) {
                    Link(NodeOf(cell, FirstDigit(c)), NodeOf(cell, FirstDigit(c & (c - 1))));
                }
            }
        }
    }

    const StrategyGrid& grid_;
    ChainKind kind_;
    std::vector<Node> nodes_;
    std::vector<std::vector<int>> strong_;
};

// A literal: node * 2 + 1 when the node is true, node * 2 when false.
struct Chain {
    std::vector<int> literals;  // from the start (false) to the end (true)
    std::array<CellSet, 9> targets{};
};

int TargetCount(const std::array<CellSet, 9>& targets) {
    int count = 0;
    for (const CellSet& set : targets) {
        count += set.Count();
    }
    return count;
}

// The shortest chain that rules something out, from every start in node
// order; among chains of one length, the first start's.
std::optional<Chain> ShortestChain(const LinkGraph& graph) {
    const auto& nodes = graph.nodes();
    const int literalCount = static_cast<int>(nodes.size()) * 2;
    std::vector<int> parent(static_cast<std::size_t>(literalCount), -1);
    std::vector<int> seenBy(static_cast<std::size_t>(literalCount), -1);
    std::vector<int> depth(static_cast<std::size_t>(literalCount), 0);
    std::vector<int> queue;
    queue.reserve(static_cast<std::size_t>(literalCount));
    std::optional<Chain> best;
    int bestLength = 1 << 30;
    for (int start = 0; start < static_cast<int>(nodes.size()); ++start) {
        if (graph.StrongOf(start).empty()) {
            continue;
        }
        const std::array<CellSet, 9> startWeak = graph.WeakCandidates(start);
        queue.clear();
        const int first = start * 2;
        seenBy[first] = start;
        parent[first] = -1;
        depth[first] = 0;
        queue.push_back(first);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int literal = queue[head];
            if (depth[literal] + 1 >= bestLength) {
                break;
            }
            const int node = literal / 2;
            const auto reach = [&](int next) {
                if (seenBy[next] == start) {
                    return;
                }
                seenBy[next] = start;
                parent[next] = literal;
                depth[next] = depth[literal] + 1;
                queue.push_back(next);
            };
            if (literal % 2 == 0) {
                for (const int other : graph.StrongOf(node)) {
                    const int next = other * 2 + 1;
                    if (seenBy[next] == start) {
                        continue;
                    }
                    reach(next);
                    // start or other is true.
                    const std::array<CellSet, 9> endWeak = graph.WeakCandidates(other);
                    std::array<CellSet, 9> targets{};
                    for (int d = 0; d < 9; ++d) {
                        targets[d] = startWeak[d] & endWeak[d];
                    }
                    if (TargetCount(targets) > 0 && depth[next] < bestLength) {
                        bestLength = depth[next];
                        Chain chain;
                        chain.targets = targets;
                        for (int at = next; at >= 0; at = parent[at]) {
                            chain.literals.insert(chain.literals.begin(), at);
                        }
                        best = std::move(chain);
                    }
                }
            } else {
                graph.ForEachWeak(node, [&](int other) { reach(other * 2); });
            }
        }
    }
    return best;
}

std::string LiteralText(const LinkGraph& graph, int literal) {
    const Node& node = graph.nodes()[literal / 2];
    const bool on = literal % 2 == 1;
    if (graph.IsCandidate(literal / 2)) {
        return FormatText(on ? text::candidateOn : text::candidateOff,
                          {CellName(node.cells.First()), DigitText(node.digit)});
    }
    return FormatText(on ? text::groupOn : text::groupOff,
                      {CellsText(node.cells), DigitText(node.digit)});
}

std::optional<StrategyStep> FindChain(const StrategyGrid& grid, ChainKind kind,
                                      std::string_view pattern) {
    const LinkGraph graph(grid, kind);
    const std::optional<Chain> chain = ShortestChain(graph);
    if (!chain) {
        return std::nullopt;
    }
    StrategyStep step;
    std::string implications;
    for (const int literal : chain->literals) {
        const Node& node = graph.nodes()[literal / 2];
        AddCandidates(step, node.cells, node.digit,
                      literal % 2 == 1 ? CandidateRole::ColourB : CandidateRole::ColourA);
        implications += implications.empty()
                            ? LiteralText(graph, literal)
                            : std::string(text::implies) + LiteralText(graph, literal);
    }
    for (int d = 1; d <= 9; ++d) {
        AddRuledOut(step, chain->targets[d - 1], d);
    }
    SortConclusions(step);
    const int start = chain->literals.front();
    const int end = chain->literals.back();
    step.text = FormatText(pattern, {LiteralText(graph, start ^ 1), LiteralText(graph, end),
                                     implications, ConclusionText(step)});
    return step;
}

}  // namespace

std::optional<StrategyStep> FindXChain(const StrategyGrid& grid) {
    return FindChain(grid, ChainKind::X, text::xChain);
}

std::optional<StrategyStep> FindXYChain(const StrategyGrid& grid) {
    return FindChain(grid, ChainKind::XY, text::xyChain);
}

std::optional<StrategyStep> FindAlternatingChain(const StrategyGrid& grid) {
    return FindChain(grid, ChainKind::Alternating, text::alternatingChain);
}

}  // namespace marvik::strategies
