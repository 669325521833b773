#include "exact_solver/ExactSolver.h"

#include <bit>

namespace exact_solver {
namespace {

// A band is three rows, 27 cells: cell 27 * band + k is bit k of the band's
// set, so bits 0-8 are its first row, 9-17 its second and 18-26 its third.
constexpr std::uint32_t allOfBand = (1u << 27) - 1;
constexpr std::uint32_t firstRow = 0x1FF;
// The first box of a band (its first three cells in each row); box k of the
// band is this set shifted left by 3 * k.
constexpr std::uint32_t firstBox = 0x7 | 0x7 << 9 | 0x7 << 18;
// The first column of a band; column c is this set shifted left by c.
constexpr std::uint32_t firstColumn = 1 | 1 << 9 | 1 << 18;
constexpr std::uint32_t allDigits = 0x1FF;

// For each cell, the other cells of its row, column and box, as one set per band.
constexpr auto peers = [] {
    std::array<std::array<std::uint32_t, 3>, 81> table{};
    for (int a = 0; a < 81; ++a) {
        for (int b = 0; b < 81; ++b) {
            const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
            const bool sameBox = ra / 3 == rb / 3 && ca / 3 == cb / 3;
            if (a != b && (ra == rb || ca == cb || sameBox)) {
                table[a][b / 27] |= 1u << (b % 27);
            }
        }
    }
    return table;
}();

struct State {
    // [band][digit]: the cells of the band where the digit may stand, the
    // cells it was placed in included.
    std::array<std::array<std::uint32_t, 9>, 3> digitCells;
    // The cells not placed yet, per band.
    std::array<std::uint32_t, 3> open;
    // digitCells as its hidden singles were last looked for, per digit.
    std::array<std::array<std::uint32_t, 9>, 3> seenCells;
};

bool IsFull(const State& s) {
    return (s.open[0] | s.open[1] | s.open[2]) == 0;
}

// Places digit d (0 to 8) in the cell: clears the cell from the other digits
// and d from the cell's peers. False when d can no longer stand there; a cell
// placed before is left as it is (d is then its digit, as it is the only one
// left to it).
bool Place(State& s, int cell, int d) {
    const int band = cell / 27;
    const std::uint32_t bit = 1u << (cell - 27 * band);
    auto& digits = s.digitCells[band];
    if ((digits[d] & bit) == 0) {
        return false;
    }
    if ((s.open[band] & bit) == 0) {
        return true;
    }
    s.open[band] &= ~bit;
#pragma GCC unroll 9
    for (std::uint32_t& cells : digits) {
        cells &= ~bit;
    }
    digits[d] |= bit;
#pragma GCC unroll 3
    for (int b = 0; b < 3; ++b) {
        s.digitCells[b][d] &= ~peers[cell][b];
    }
    return true;
}

// The open cells of the band that have at least one, two and three digits left.
struct DigitCounts {
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
};

DigitCounts CountDigits(const State& s, int band) {
    DigitCounts counts;
    for (const std::uint32_t cells : s.digitCells[band]) {
        counts.thrice |= counts.twice & cells;
        counts.twice |= counts.once & cells;
        counts.once |= cells;
    }
    return counts;
}

// Places every cell that has one digit left, again until none has. False
// when some open cell has no digit left.
bool PlaceNakedSingles(State& s) {
    bool placed = true;
    while (placed) {
        placed = false;
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t open = s.open[band];
            if (open == 0) {
                continue;
            }
            std::uint32_t once = 0;
            std::uint32_t twice = 0;
#pragma GCC unroll 9
            for (const std::uint32_t cells : s.digitCells[band]) {
                twice |= once & cells;
                once |= cells;
            }
            if ((open & ~once) != 0) {
                return false;
            }
            for (std::uint32_t singles = open & ~twice; singles != 0; singles &= singles - 1) {
                const std::uint32_t bit = singles & -singles;
                // An earlier single of this pass may have taken the digit.
                int d = 0;
                while (d < 9 && (s.digitCells[band][d] & bit) == 0) {
                    ++d;
                }
                if (d == 9) {
                    return false;
                }
                Place(s, 27 * band + std::countr_zero(singles), d);
                placed = true;
            }
        }
    }
    return true;
}

// Places digit d wherever a row, column or box has one open cell left for
// it. False when a unit that does not hold d has no cell left for it. The
// sets are read once: a single that an earlier one of the pass took away is
// found by Place, and then the unit it was alone in has no cell left.
bool PlaceHiddenSingles(State& s, int d) {
    std::array<std::uint32_t, 3> open;
    std::array<std::uint32_t, 3> placed;
    for (int band = 0; band < 3; ++band) {
        open[band] = s.digitCells[band][d] & s.open[band];
        placed[band] = s.digitCells[band][d] & ~s.open[band];
    }
    if ((open[0] | open[1] | open[2]) == 0) {
        // Placed everywhere it can be: nine times, or a unit goes without it.
        return std::popcount(placed[0]) + std::popcount(placed[1]) + std::popcount(placed[2]) == 9;
    }
    std::uint32_t columnOnce = 0;
    std::uint32_t columnTwice = 0;
    std::uint32_t columnPlaced = 0;
#pragma GCC unroll 3
    for (int band = 0; band < 3; ++band) {
#pragma GCC unroll 3
        for (int shift = 0; shift < 27; shift += 9) {
            const std::uint32_t row = open[band] >> shift & firstRow;
            const std::uint32_t rowPlaced = placed[band] >> shift & firstRow;
            columnTwice |= columnOnce & row;
            columnOnce |= row;
            columnPlaced |= rowPlaced;
            // A row that holds d has no open cell left for it.
            if ((row & (row - 1)) == 0) {
                if (row != 0) {
                    if (!Place(s, 27 * band + shift + std::countr_zero(row), d)) {
                        return false;
                    }
                } else if (rowPlaced == 0) {
                    return false;
                }
            }
        }
#pragma GCC unroll 3
        for (int shift = 0; shift < 9; shift += 3) {
            const std::uint32_t box = open[band] & firstBox << shift;
            if ((box & (box - 1)) == 0) {
                if (box != 0) {
                    if (!Place(s, 27 * band + std::countr_zero(box), d)) {
                        return false;
                    }
                } else if ((placed[band] & firstBox << shift) == 0) {
                    return false;
                }
            }
        }
    }
    if ((columnOnce | columnPlaced) != firstRow) {
        return false;
    }
    for (std::uint32_t singles = columnOnce & ~columnTwice; singles != 0; singles &= singles - 1) {
        const std::uint32_t column = firstColumn << std::countr_zero(singles);
        int band = 0;
        while ((open[band] & column) == 0) {
            ++band;
        }
        if (!Place(s, 27 * band + std::countr_zero(open[band] & column), d)) {
            return false;
        }
    }
    return true;
}

// Places singles until none is left. False on a contradiction.
bool Propagate(State& s) {
    for (;;) {
        if (!PlaceNakedSingles(s)) {
            return false;
        }
        const std::array<std::uint32_t, 3> open = s.open;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t cells0 = s.digitCells[0][d];
            const std::uint32_t cells1 = s.digitCells[1][d];
            const std::uint32_t cells2 = s.digitCells[2][d];
            if (cells0 == s.seenCells[0][d] && cells1 == s.seenCells[1][d] &&
                cells2 == s.seenCells[2][d]) {
                continue;
            }
            s.seenCells[0][d] = cells0;
            s.seenCells[1][d] = cells1;
            s.seenCells[2][d] = cells2;
            if (!PlaceHiddenSingles(s, d)) {
                return false;
            }
        }
        if (s.open == open) {
            return true;
        }
    }
}

// A digit stands once in each row and each box of a band: in three of the
// band's nine segments (a row's three cells in one box), one per row and one
// per box. For each set of segments that hold cells of the digit (bit
// 3 * row + box), the segments used by some such choice of three. The same
// holds for a stack with columns for rows and bands for boxes. This is box
// and line reduction in both directions and a little more.
constexpr auto segmentsInUse = [] {
    constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::array<std::uint16_t, 512> table{};
    for (int held = 0; held < 512; ++held) {
        for (const auto& order : orders) {
            const int used = 1 << order[0] | 1 << (3 + order[1]) | 1 << (6 + order[2]);
            if ((held & used) == used) {
                table[held] = static_cast<std::uint16_t>(table[held] | used);
            }
        }
    }
    return table;
}();

// The cells of a band's segments, by segment set (bit 3 * row + box).
constexpr auto segmentCells = [] {
    std::array<std::uint32_t, 512> table{};
    for (int segments = 0; segments < 512; ++segments) {
        for (int segment = 0; segment < 9; ++segment) {
            if ((segments >> segment & 1) != 0) {
                table[segments] |= 7u << (9 * (segment / 3) + 3 * (segment % 3));
            }
        }
    }
    return table;
}();

// The segments of a band's set that hold a cell (bit 3 * row + box).
std::uint32_t HeldSegments(std::uint32_t cells) {
    const std::uint32_t any = cells | cells >> 1 | cells >> 2;
    return (any & 1) | (any >> 2 & 2) | (any >> 4 & 4) | (any >> 6 & 8) | (any >> 8 & 16) |
           (any >> 10 & 32) | (any >> 12 & 64) | (any >> 14 & 128) | (any >> 16 & 256);
}

// Rules a digit out of the segments that no choice of one segment per row
// (column) and box uses, in every band and stack. Returns -1 when a band or
// stack has no such choice left, 1 when a candidate went, else 0.
int ReduceSegments(State& s) {
    bool changed = false;
    for (int d = 0; d < 9; ++d) {
        std::array<std::uint32_t, 3> cells{s.digitCells[0][d], s.digitCells[1][d],
                                           s.digitCells[2][d]};
        if (((cells[0] & s.open[0]) | (cells[1] & s.open[1]) | (cells[2] & s.open[2])) == 0) {
            continue;
        }
        // Bands: segments are rows within boxes.
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t used = segmentsInUse[HeldSegments(cells[band])];
            if (used == 0) {
                return -1;
            }
            cells[band] &= segmentCells[used];
        }
        // Stacks: segments are columns within boxes. columns[band] has bit c
        // when column c holds a cell of the digit in the band.
        std::array<std::uint32_t, 3> columns;
        for (int band = 0; band < 3; ++band) {
            columns[band] = (cells[band] | cells[band] >> 9 | cells[band] >> 18) & firstRow;
        }
        std::array<std::uint32_t, 3> keep{};
        for (int shift = 0; shift < 9; shift += 3) {
            const std::uint32_t held = (columns[0] >> shift & 7) | (columns[1] >> shift & 7) << 3 |
                                       (columns[2] >> shift & 7) << 6;
            const std::uint32_t used = segmentsInUse[held];
            if (used == 0) {
                return -1;
            }
            keep[0] |= (used & 7) << shift;
            keep[1] |= (used >> 3 & 7) << shift;
            keep[2] |= (used >> 6 & 7) << shift;
        }
        for (int band = 0; band < 3; ++band) {
            cells[band] &= keep[band] | keep[band] << 9 | keep[band] << 18;
            if (cells[band] != s.digitCells[band][d]) {
                s.digitCells[band][d] = cells[band];
                changed = true;
            }
        }
    }
    return changed ? 1 : 0;
}

// Singles, then segment reductions while they rule anything out, then
// singles again. False on a contradiction.
bool Reduce(State& s) {
    for (;;) {
        if (!Propagate(s)) {
            return false;
        }
        if (IsFull(s)) {
            return true;
        }
        const int reduced = ReduceSegments(s);
        if (reduced <= 0) {
            return reduced == 0;
        }
    }
}

// The digits (bit d for digit d + 1) left to the cell.
std::uint32_t DigitsOf(const State& s, int cell) {
    const int band = cell / 27;
    const int k = cell - 27 * band;
    std::uint32_t digits = 0;
    for (int d = 0; d < 9; ++d) {
        digits |= (s.digitCells[band][d] >> k & 1) << d;
    }
    return digits;
}

// An open cell with the fewest digits left: the first with two if there is
// one (after propagation no open cell has fewer).
int ChooseCell(const State& s) {
    for (int band = 0; band < 3; ++band) {
        const DigitCounts counts = CountDigits(s, band);
        const std::uint32_t pairs = s.open[band] & counts.twice & ~counts.thrice;
        if (pairs != 0) {
            return 27 * band + std::countr_zero(pairs);
        }
    }
    int best = -1;
    int fewest = 10;
    for (int band = 0; band < 3; ++band) {
        for (std::uint32_t open = s.open[band]; open != 0; open &= open - 1) {
            const int cell = 27 * band + std::countr_zero(open);
            const int count = std::popcount(DigitsOf(s, cell));
            if (count < fewest) {
                fewest = count;
                best = cell;
            }
        }
    }
    return best;
}

Grid GridOf(const State& s) {
    Grid grid{};
    for (int band = 0; band < 3; ++band) {
        for (int d = 0; d < 9; ++d) {
            for (std::uint32_t cells = s.digitCells[band][d]; cells != 0; cells &= cells - 1) {
                grid[27 * band + std::countr_zero(cells)] = static_cast<std::uint8_t>(d + 1);
            }
        }
    }
    return grid;
}

// The grid with its givens placed and the ruled-out digits of its empty cells
// cleared, before any propagation; nothing when the givens clash.
std::optional<State> StartState(const Grid& grid, const RuledOut* ruledOut) {
    State s{};
    for (auto& band : s.digitCells) {
        band.fill(allOfBand);
    }
    s.open.fill(allOfBand);
    if (ruledOut != nullptr) {
        for (int cell = 0; cell < 81; ++cell) {
            if (grid[cell] == 0) {
                const int band = cell / 27;
                const std::uint32_t bit = 1u << (cell - 27 * band);
                for (std::uint32_t digits = (*ruledOut)[cell] & allDigits; digits != 0;
                     digits &= digits - 1) {
                    s.digitCells[band][std::countr_zero(digits)] &= ~bit;
                }
            }
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = grid[cell];
        if (digit != 0 && (digit > 9 || !Place(s, cell, digit - 1))) {
            return std::nullopt;
        }
    }
    return s;
}

// Depth-first search from the start, guessing on a cell with the fewest
// digits left, until the limit is reached or every guess is tried. The start
// is reduced by singles and segments; after a guess, singles alone cost less
// than they save on the puzzles measured. Each saved state has its guessed
// cell open and every state saved after it has that cell placed, so at most
// 81 are saved at once.
Solutions Search(const State& start, int limit) {
    struct Guess {
        State state;               // the state the guess was made in
        std::uint32_t digitsLeft;  // the digits of the cell not tried yet
        int cell;
    };
    std::array<Guess, 81> guesses;
    int depth = 0;
    Solutions result;
    State s = start;
    bool consistent = Reduce(s);
    for (;;) {
        if (consistent && !IsFull(s)) {
            const int cell = ChooseCell(s);
            std::uint32_t digits = DigitsOf(s, cell);
            const int d = std::countr_zero(digits);
            digits &= digits - 1;
            guesses[depth++] = {s, digits, cell};
            consistent = Place(s, cell, d) && Propagate(s);
            continue;
        }
        if (consistent) {
            if (++result.count == 1) {
                result.first = GridOf(s);
            }
            if (result.count >= limit) {
                return result;
            }
        }
        // Back to the latest guess with a digit left to try.
        if (depth == 0) {
            return result;
        }
        Guess& guess = guesses[depth - 1];
        const int d = std::countr_zero(guess.digitsLeft);
        guess.digitsLeft &= guess.digitsLeft - 1;
        s = guess.state;
        if (guess.digitsLeft == 0) {
            --depth;
        }
        consistent = Place(s, guess.cell, d) && Propagate(s);
    }
}

Solutions Count(const Grid& grid, const RuledOut* ruledOut, int limit) {
    const std::optional<State> start = StartState(grid, ruledOut);
    if (!start) {
        return {};
    }
    return Search(*start, limit < 1 ? 1 : limit);
}

}  // namespace

Solutions CountSolutions(const Grid& grid, int limit) {
    return Count(grid, nullptr, limit);
}

Solutions CountSolutions(const Grid& grid, const RuledOut& ruledOut, int limit) {
    return Count(grid, &ruledOut, limit);
}

std::optional<Grid> UniqueSolution(const Grid& grid) {
    const Solutions solutions = CountSolutions(grid, 2);
    if (solutions.count != 1) {
        return std::nullopt;
    }
    return solutions.first;
}

Grid ToGrid(const puzzle_files::DigitGrid& digits) {
    Grid grid{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            grid[9 * r + c] = digits[r][c];
        }
    }
    return grid;
}

puzzle_files::DigitGrid ToDigitGrid(const Grid& grid) {
    puzzle_files::DigitGrid digits{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            digits[r][c] = grid[9 * r + c];
        }
    }
    return digits;
}

RuledOut ToRuledOut(const std::array<std::array<std::int16_t, 9>, 9>& masks) {
    RuledOut ruledOut{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            ruledOut[9 * r + c] = static_cast<std::uint16_t>(masks[r][c]);
        }
    }
    return ruledOut;
}

}  // namespace exact_solver
