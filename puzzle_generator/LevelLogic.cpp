#include "puzzle_generator/LevelLogic.h"

#include <algorithm>
#include <bit>

namespace puzzle_generator {
namespace {

constexpr std::uint16_t allDigits = 0x1FF;

// The cells of each unit: rows 0-8, columns 9-17, boxes 18-26 (row by row).
constexpr auto unitCells = [] {
    std::array<std::array<std::uint8_t, 9>, 27> table{};
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 9; ++k) {
            table[i][k] = static_cast<std::uint8_t>(9 * i + k);
            table[9 + i][k] = static_cast<std::uint8_t>(9 * k + i);
            table[18 + i][k] =
                static_cast<std::uint8_t>(9 * (i / 3 * 3 + k / 3) + i % 3 * 3 + k % 3);
        }
    }
    return table;
}();

// The 20 cells sharing a row, column or box with each cell.
constexpr auto peerCells = [] {
    std::array<std::array<std::uint8_t, 20>, 81> table{};
    for (int a = 0; a < 81; ++a) {
        int n = 0;
        for (int b = 0; b < 81; ++b) {
            const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
            if (a != b && (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3))) {
                table[a][n++] = static_cast<std::uint8_t>(b);
            }
        }
    }
    return table;
}();

// The number of bits of each 9-bit set (std::popcount may call the library
// on processors without the instruction).
constexpr auto bitCount = [] {
    std::array<std::uint8_t, 512> table{};
    for (int set = 1; set < 512; ++set) {
        table[set] = static_cast<std::uint8_t>(table[set & (set - 1)] + 1);
    }
    return table;
}();

int Count(std::uint16_t set) {
    return bitCount[set & allDigits];
}

int Lowest(std::uint16_t set) {
    return std::countr_zero(set);
}

int RowOf(int cell) {
    return cell / 9;
}
int ColumnOf(int cell) {
    return cell % 9;
}
int CellAt(int r, int c) {
    return 9 * r + c;
}
int BoxOf(int cell) {
    return cell / 27 * 3 + cell % 9 / 3;
}

// The cells of a box's row segment i (its i-th row) and column segment i, as
// bits of the box's cells.
constexpr std::uint16_t RowSegment(int i) {
    return static_cast<std::uint16_t>(7u << (3 * i));
}
constexpr std::uint16_t ColumnSegment(int i) {
    return static_cast<std::uint16_t>(0x49u << i);
}

}  // namespace

LogicState LogicState::FromGivens(const exact_solver::Grid& givens) {
    LogicState state;
    state.candidates_.fill(allDigits);
    for (int cell = 0; cell < 81 && !state.contradiction_; ++cell) {
        if (givens[cell] >= 1 && givens[cell] <= 9) {
            state.Place(cell, givens[cell]);
        }
    }
    return state;
}

void LogicState::Place(int cell, int digit) {
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << (digit - 1));
    if (digit_[cell] != 0 || (candidates_[cell] & bit) == 0) {
        contradiction_ = true;
        return;
    }
    digit_[cell] = static_cast<std::uint8_t>(digit);
    candidates_[cell] = 0;
    positionsTaken_ = false;
    --open_;
    placed_[RowOf(cell)] |= bit;
    placed_[9 + ColumnOf(cell)] |= bit;
    placed_[18 + BoxOf(cell)] |= bit;
    // An empty cell left without a candidate is found by the next sweep of
    // the singles.
    const std::uint16_t keep = static_cast<std::uint16_t>(~bit);
    for (const std::uint8_t peer : peerCells[cell]) {
        candidates_[peer] &= keep;
    }
}

bool LogicState::RuleOut(int cell, std::uint16_t digits) {
    if ((candidates_[cell] & digits) == 0) {
        return false;
    }
    candidates_[cell] &= static_cast<std::uint16_t>(~digits);
    positionsTaken_ = false;
    if (candidates_[cell] == 0) {
        contradiction_ = true;
    }
    return true;
}

// Naked singles, then the hidden singles of every unit, until a sweep places
// nothing. False on a contradiction.
bool LogicState::CloseSingles() {
    for (bool placedAny = true; placedAny && open_ > 0;) {
        placedAny = false;
        for (int cell = 0; cell < 81; ++cell) {
            const std::uint16_t set = candidates_[cell];
            if (set == 0) {
                contradiction_ = contradiction_ || digit_[cell] == 0;
            } else if ((set & (set - 1)) == 0) {
                Place(cell, Lowest(set) + 1);
                placedAny = true;
            }
        }
        if (contradiction_) {
            return false;
        }
        for (int unit = 0; unit < 27; ++unit) {
            std::uint16_t once = 0, twice = 0;
            for (const std::uint8_t cell : unitCells[unit]) {
                twice |= once & candidates_[cell];
                once |= candidates_[cell];
            }
            if ((once | placed_[unit]) != allDigits) {
                contradiction_ = true;
                return false;
            }
            for (std::uint16_t single = once & ~twice; single != 0; single &= single - 1) {
                const int e = Lowest(single);
                for (const std::uint8_t cell : unitCells[unit]) {
                    if ((candidates_[cell] >> e & 1) != 0) {
                        Place(cell, e + 1);
                        placedAny = true;
                        break;
                    }
                }
            }
            if (contradiction_) {
                return false;
            }
        }
    }
    return true;
}

void LogicState::TakePositions() {
    if (positionsTaken_) {
        return;
    }
    positionsTaken_ = true;
    for (auto& unit : positions_) {
        unit.fill(0);
    }
    for (int cell = 0; cell < 81; ++cell) {
        const int r = RowOf(cell), c = ColumnOf(cell), b = BoxOf(cell);
        const int inBox = r % 3 * 3 + c % 3;
        for (std::uint16_t set = candidates_[cell]; set != 0; set &= set - 1) {
            const int e = Lowest(set);
            positions_[r][e] |= static_cast<std::uint16_t>(1u << c);
            positions_[9 + c][e] |= static_cast<std::uint16_t>(1u << r);
            positions_[18 + b][e] |= static_cast<std::uint16_t>(1u << inBox);
        }
    }
}

// Pointing: a digit of a box only in one of its rows (columns) leaves the
// rest of that row (column). Claiming: a digit of a row (column) only in one
// box leaves the rest of that box.
bool LogicState::RuleOutLockedCandidates() {
    TakePositions();
    bool ruledOut = false;
    for (int b = 0; b < 9; ++b) {
        const int top = b / 3 * 3, left = b % 3 * 3;
        const std::uint16_t boxColumns = static_cast<std::uint16_t>(7u << left);
        const std::uint16_t boxRows = static_cast<std::uint16_t>(7u << top);
        for (int e = 0; e < 9; ++e) {
            const std::uint16_t cells = positions_[18 + b][e];
            if (cells == 0) {
                continue;
            }
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << e);
            for (int i = 0; i < 3; ++i) {
                const int row = top + i, column = left + i;
                if ((cells & ~RowSegment(i)) == 0 && (positions_[row][e] & ~boxColumns) != 0) {
                    for (int c = 0; c < 9; ++c) {
                        ruledOut |= c / 3 != b % 3 && RuleOut(9 * row + c, bit);
                    }
                }
                if ((cells & ~ColumnSegment(i)) == 0 &&
                    (positions_[9 + column][e] & ~boxRows) != 0) {
                    for (int r = 0; r < 9; ++r) {
                        ruledOut |= r / 3 != b / 3 && RuleOut(9 * r + column, bit);
                    }
                }
            }
        }
    }
    for (int line = 0; line < 18; ++line) {
        for (int e = 0; e < 9; ++e) {
            const std::uint16_t cells = positions_[line][e];
            for (int s = 0; s < 3 && cells != 0; ++s) {
                if ((cells & ~RowSegment(s)) != 0) {
                    continue;
                }
                // The box's cells on this line: its row segment for a row,
                // its column segment for a column.
                const int b = BoxOf(unitCells[line][3 * s]);
                const int offset = line < 9 ? line % 3 : (line - 9) % 3;
                const std::uint16_t onLine = line < 9 ? RowSegment(offset) : ColumnSegment(offset);
                if ((positions_[18 + b][e] & ~onLine) == 0) {
                    continue;
                }
                for (int k = 0; k < 9; ++k) {
                    if ((onLine >> k & 1) == 0) {
                        ruledOut |=
                            RuleOut(unitCells[18 + b][k], static_cast<std::uint16_t>(1u << e));
                    }
                }
            }
        }
    }
    return ruledOut;
}

// size cells of a unit, each with two to size candidates, that hold size
// digits between them: those digits leave the unit's other cells.
bool LogicState::RuleOutNakedSets(int unit, int size) {
    // The masks as the search begins: a set found on them is one on the
    // cube as it is, which only ever has fewer candidates.
    std::array<std::uint16_t, 9> masks{};
    std::array<std::uint16_t, 9> members{};
    int n = 0;
    int open = 0;
    for (int k = 0; k < 9; ++k) {
        const std::uint16_t set = candidates_[unitCells[unit][k]];
        const int count = Count(set);
        open += count != 0 ? 1 : 0;
        if (count >= 2 && count <= size) {
            masks[n] = set;
            members[n++] = static_cast<std::uint16_t>(1u << k);
        }
    }
    // Without a cell outside the set there is nothing to rule out.
    if (n < size || open <= size) {
        return false;
    }
    bool ruledOut = false;
    const auto ruleOutOthers = [&](std::uint16_t digits, std::uint16_t set) {
        for (int k = 0; k < 9; ++k) {
            if ((set >> k & 1) == 0) {
                ruledOut |= RuleOut(unitCells[unit][k], digits);
            }
        }
    };
    // A union of more than size digits stays so with more cells.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const std::uint16_t two = masks[i] | masks[j];
            if (Count(two) > size) {
                continue;
            }
            if (size == 2) {
                if (Count(two) == 2) {
                    ruleOutOthers(two, members[i] | members[j]);
                }
                continue;
            }
            for (int k = j + 1; k < n; ++k) {
                const std::uint16_t three = two | masks[k];
                if (Count(three) > size) {
                    continue;
                }
                if (size == 3) {
                    if (Count(three) == 3) {
                        ruleOutOthers(three, members[i] | members[j] | members[k]);
                    }
                    continue;
                }
                for (int m = k + 1; m < n; ++m) {
                    const std::uint16_t four = three | masks[m];
                    if (Count(four) == 4) {
                        ruleOutOthers(four, members[i] | members[j] | members[k] | members[m]);
                    }
                }
            }
        }
    }
    return ruledOut;
}

// Naked pairs of every unit, and hidden pairs: two digits held by the same
// two cells of a unit leave those cells nothing else.
bool LogicState::RuleOutPairs() {
    bool ruledOut = false;
    for (int unit = 0; unit < 27; ++unit) {
        ruledOut |= RuleOutNakedSets(unit, 2);
    }
    TakePositions();
    for (int unit = 0; unit < 27; ++unit) {
        const auto& cells = positions_[unit];
        for (int a = 0; a < 9; ++a) {
            if (Count(cells[a]) != 2) {
                continue;
            }
            for (int b = a + 1; b < 9; ++b) {
                if (cells[b] != cells[a]) {
                    continue;
                }
                const std::uint16_t others = allDigits & ~((1u << a) | (1u << b));
                for (int k = 0; k < 9; ++k) {
                    if ((cells[a] >> k & 1) != 0) {
                        ruledOut |= RuleOut(unitCells[unit][k], others);
                    }
                }
            }
        }
    }
    return ruledOut;
}

// Naked triples of every unit and naked quads of the rows and columns; and
// three digits that a box holds only in one row (column) segment leave that
// segment's cells nothing else.
bool LogicState::RuleOutTriplesAndQuads() {
    bool ruledOut = false;
    for (int unit = 0; unit < 27; ++unit) {
        ruledOut |= RuleOutNakedSets(unit, 3);
    }
    for (int line = 0; line < 18; ++line) {
        ruledOut |= RuleOutNakedSets(line, 4);
    }
    TakePositions();
    for (int b = 0; b < 9; ++b) {
        const auto& cells = positions_[18 + b];
        for (int i = 0; i < 6; ++i) {
            const std::uint16_t segment = i < 3 ? RowSegment(i) : ColumnSegment(i - 3);
            std::uint16_t digits = 0;
            for (int e = 0; e < 9; ++e) {
                if (cells[e] != 0 && (cells[e] & ~segment) == 0) {
                    digits |= static_cast<std::uint16_t>(1u << e);
                }
            }
            if (Count(digits) != 3) {
                continue;
            }
            for (int k = 0; k < 9; ++k) {
                if ((segment >> k & 1) != 0) {
                    ruledOut |= RuleOut(unitCells[18 + b][k], allDigits & ~digits);
                }
            }
        }
    }
    return ruledOut;
}

// Two-line rectangles across bands: a digit whose only two places in two
// rows of different bands are the same two columns leaves those columns
// inside the third band; the same with rows and columns swapped.
bool LogicState::RuleOutCrossBandXWings() {
    TakePositions();
    bool ruledOut = false;
    for (int e = 0; e < 9; ++e) {
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << e);
        for (int columns = 0; columns < 2; ++columns) {
            // Base lines are the rows (then columns); their positions are
            // the cover lines.
            const int first = columns == 0 ? 0 : 9;
            for (int a = 0; a < 9; ++a) {
                const std::uint16_t covers = positions_[first + a][e];
                if (Count(covers) != 2) {
                    continue;
                }
                for (int b = a + 1; b < 9; ++b) {
                    if (b / 3 == a / 3 || positions_[first + b][e] != covers) {
                        continue;
                    }
                    const int third = 3 - a / 3 - b / 3;
                    for (std::uint16_t set = covers; set != 0; set &= set - 1) {
                        const int cover = Lowest(set);
                        for (int x = 3 * third; x < 3 * third + 3; ++x) {
                            ruledOut |=
                                RuleOut(columns == 0 ? CellAt(x, cover) : CellAt(cover, x), bit);
                        }
                    }
                }
            }
        }
    }
    return ruledOut;
}

// The box patterns of two cells holding the same two digits {p, q} on a
// diagonal of a box (in different rows and columns), X1 at (r1, c1) and X2
// at (r2, c2), with an outside column c and an outside row R:
// pair chains, where Y1 and Y2 also hold exactly {p, q} (Y1 at (r1, c) and Y2
// at (R, c2), or Y1 at (R, c1) and Y2 at (r2, c)): p and q leave (R, c);
// Tarsel wings, where a line wing in a pivot's row or column holds exactly
// {p, q} and a digit d of the two has its only two places of row R (column c)
// under the other wing and the line wing: d leaves both wings.
bool LogicState::RuleOutBoxPatterns() {
    TakePositions();
    bool ruledOut = false;
    for (int box = 0; box < 9; ++box) {
        const int top = box / 3 * 3, left = box % 3 * 3;
        for (int m = 0; m < 9; ++m) {
            for (int n = m + 1; n < 9; ++n) {
                if (m / 3 == n / 3 || m % 3 == n % 3) {
                    continue;
                }
                const int r1 = top + m / 3, c1 = left + m % 3, r2 = top + n / 3, c2 = left + n % 3;
                const std::uint16_t pair = candidates_[CellAt(r1, c1)];
                if (Count(pair) != 2 || candidates_[CellAt(r2, c2)] != pair) {
                    continue;
                }
                for (int c = 0; c < 9; ++c) {
                    if (c / 3 == box % 3) {
                        continue;
                    }
                    for (int R = 0; R < 9; ++R) {
                        if (R / 3 == box / 3) {
                            continue;
                        }
                        const auto holds = [&](int r, int col) {
                            return candidates_[CellAt(r, col)] == pair;
                        };
                        if ((holds(r1, c) && holds(R, c2)) || (holds(R, c1) && holds(r2, c))) {
                            ruledOut |= RuleOut(CellAt(R, c), pair);
                        }
                        // boxWing, lineWing, the conjugate line (row R or
                        // column c) and the places a and b along it.
                        const auto wing = [&](int boxWing, int lineWing, bool row, int a, int b) {
                            if (candidates_[lineWing] != pair) {
                                return;
                            }
                            const std::uint16_t places =
                                static_cast<std::uint16_t>((1u << a) | (1u << b));
                            for (std::uint16_t set = pair; set != 0; set &= set - 1) {
                                const int d = Lowest(set);
                                if (positions_[row ? R : 9 + c][d] == places) {
                                    const std::uint16_t bit = static_cast<std::uint16_t>(1u << d);
                                    ruledOut |= RuleOut(boxWing, bit);
                                    ruledOut |= RuleOut(lineWing, bit);
                                }
                            }
                        };
                        wing(CellAt(r2, c2), CellAt(r1, c), true, c2, c);
                        wing(CellAt(r1, c1), CellAt(r2, c), true, c1, c);
                        wing(CellAt(r2, c2), CellAt(R, c1), false, r2, R);
                        wing(CellAt(r1, c1), CellAt(R, c2), false, r1, R);
                    }
                }
            }
        }
    }
    return ruledOut;
}

LogicState::Outcome LogicState::Close(int level) {
    for (;;) {
        if (contradiction_ || !CloseSingles()) {
            return Outcome::Contradiction;
        }
        if (open_ == 0) {
            return Outcome::Solved;
        }
        // The lower families first: back to the singles after any of them
        // rules something out.
        const bool ruledOut = (level >= 2 && RuleOutLockedCandidates()) ||
                              (level >= 3 && RuleOutPairs()) ||
                              (level >= 4 && RuleOutTriplesAndQuads()) ||
                              (level >= 5 && (RuleOutCrossBandXWings() | RuleOutBoxPatterns()));
        if (contradiction_) {
            return Outcome::Contradiction;
        }
        if (!ruledOut) {
            return Outcome::Stuck;
        }
    }
}

int LogicLevel(const exact_solver::Grid& givens, int highest) {
    highest = std::min(highest, highestLogicLevel);
    LogicState state = LogicState::FromGivens(givens);
    for (int level = 1; level <= highest; ++level) {
        const LogicState::Outcome outcome = state.Close(level);
        if (outcome == LogicState::Outcome::Solved) {
            return level;
        }
        if (outcome == LogicState::Outcome::Contradiction) {
            break;
        }
    }
    return highest + 1;
}

}  // namespace puzzle_generator
