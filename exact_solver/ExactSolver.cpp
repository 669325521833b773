#include "exact_solver/ExactSolver.h"

#include "exact_solver/OneSearch.h"

#include <bit>
#include <limits>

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

// The number of bits of each 9-bit set.
constexpr auto bitCount = [] {
    std::array<std::uint8_t, 512> table{};
    for (int set = 1; set < 512; ++set) {
        table[set] = static_cast<std::uint8_t>(table[set & (set - 1)] + 1);
    }
    return table;
}();

// The number of bits of a band's set.
int CellCount(std::uint32_t cells) {
    return bitCount[cells & firstRow] + bitCount[cells >> 9 & firstRow] + bitCount[cells >> 18];
}

struct State {
    // [band][digit]: the cells of the band where the digit may stand, the
    // cells it was placed in included.
    std::array<std::array<std::uint32_t, 9>, 3> digitCells;
    // The cells not placed yet, per band.
    std::array<std::uint32_t, 3> open;
    // digitCells as they were when each digit's segments and hidden singles
    // were last looked at.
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

// For the nine cells of a row, the boxes where it has a cell (bit box).
constexpr auto rowBoxes = [] {
    std::array<std::uint8_t, 512> table{};
    for (int cells = 0; cells < 512; ++cells) {
        table[cells] =
            static_cast<std::uint8_t>(((cells & 7) != 0 ? 1 : 0) | ((cells & 070) != 0 ? 2 : 0) |
                                      ((cells & 0700) != 0 ? 4 : 0));
    }
    return table;
}();

// The segments of a band's set that hold a cell (bit 3 * row + box).
std::uint32_t HeldSegments(std::uint32_t cells) {
    return rowBoxes[cells & firstRow] | rowBoxes[cells >> 9 & firstRow] << 3 |
           rowBoxes[cells >> 18] << 6;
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
        return CellCount(placed[0]) + CellCount(placed[1]) + CellCount(placed[2]) == 9;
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

// Rules digit d out of the segments that no choice of one segment per row
// (column) and box uses, in every band and stack. False when a band or stack
// has no such choice left.
bool ReduceSegments(State& s, int d) {
    std::array<std::uint32_t, 3> cells{s.digitCells[0][d], s.digitCells[1][d], s.digitCells[2][d]};
    // Bands: segments are rows within boxes.
#pragma GCC unroll 3
    for (int band = 0; band < 3; ++band) {
        const std::uint32_t used = segmentsInUse[HeldSegments(cells[band])];
        if (used == 0) {
            return false;
        }
        cells[band] &= segmentCells[used];
    }
    // Stacks: segments are columns within boxes. columns[band] has bit c when
    // column c holds a cell of the digit in the band.
    std::array<std::uint32_t, 3> columns;
#pragma GCC unroll 3
    for (int band = 0; band < 3; ++band) {
        columns[band] = (cells[band] | cells[band] >> 9 | cells[band] >> 18) & firstRow;
    }
    std::array<std::uint32_t, 3> keep{};
#pragma GCC unroll 3
    for (int shift = 0; shift < 9; shift += 3) {
        const std::uint32_t held = (columns[0] >> shift & 7) | (columns[1] >> shift & 7) << 3 |
                                   (columns[2] >> shift & 7) << 6;
        const std::uint32_t used = segmentsInUse[held];
        if (used == 0) {
            return false;
        }
        keep[0] |= (used & 7) << shift;
        keep[1] |= (used >> 3 & 7) << shift;
        keep[2] |= (used >> 6 & 7) << shift;
    }
#pragma GCC unroll 3
    for (int band = 0; band < 3; ++band) {
        s.digitCells[band][d] = cells[band] & (keep[band] | keep[band] << 9 | keep[band] << 18);
    }
    return true;
}

// Places singles and reduces segments until nothing changes. False on a
// contradiction.
bool Propagate(State& s) {
    for (;;) {
        if (!PlaceNakedSingles(s)) {
            return false;
        }
        const std::array<std::uint32_t, 3> open = s.open;
        bool reduced = false;
        for (int d = 0; d < 9; ++d) {
            if (s.digitCells[0][d] == s.seenCells[0][d] &&
                s.digitCells[1][d] == s.seenCells[1][d] &&
                s.digitCells[2][d] == s.seenCells[2][d]) {
                continue;
            }
            const std::array<std::uint32_t, 3> before{s.digitCells[0][d], s.digitCells[1][d],
                                                      s.digitCells[2][d]};
            if (!ReduceSegments(s, d)) {
                return false;
            }
            for (int band = 0; band < 3; ++band) {
                reduced = reduced || s.digitCells[band][d] != before[band];
                s.seenCells[band][d] = s.digitCells[band][d];
            }
            if (!PlaceHiddenSingles(s, d)) {
                return false;
            }
        }
        // A digit's reduction can leave another digit alone in a cell.
        if (s.open == open && !reduced) {
            return true;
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

// The cells of the 27 units: rows 0-8, columns 9-17 and boxes 18-26, each by
// position 0 to 8 (along the row, down the column, row by row in the box).
constexpr auto unitCells = [] {
    std::array<std::array<std::uint8_t, 9>, 27> table{};
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 9; ++k) {
            table[i][k] = static_cast<std::uint8_t>(9 * i + k);
            table[9 + i][k] = static_cast<std::uint8_t>(9 * k + i);
            table[18 + i][k] =
                static_cast<std::uint8_t>(27 * (i / 3) + 3 * (i % 3) + 9 * (k / 3) + k % 3);
        }
    }
    return table;
}();

// What a guess tries, one option after another: the digits left to a cell,
// or the cells left to a digit in a unit.
struct Branch {
    int unit;  // -1 for the digits of cell; else the unit whose cells digit may take
    int cell;
    int digit;
    std::uint32_t options;  // digits (bit d for d + 1), or positions in the unit

    // Places the lowest (or the highest) option left and takes it off. False
    // on a contradiction.
    bool PlaceNext(State& s, bool highestFirst) {
        const int option =
            highestFirst ? 31 - std::countl_zero(options) : std::countr_zero(options);
        options &= ~(1u << option);
        return unit < 0 ? Place(s, cell, option) && Propagate(s)
                        : Place(s, unitCells[unit][option], digit) && Propagate(s);
    }
};

// What to guess on: fewer options make a smaller search. A cell with two
// digits left, else whichever is fewest of a cell's digits and a digit's
// cells in a unit that lacks it.
Branch ChooseBranch(const State& s) {
    for (int band = 0; band < 3; ++band) {
        const DigitCounts counts = CountDigits(s, band);
        const std::uint32_t pairs = s.open[band] & counts.twice & ~counts.thrice;
        if (pairs != 0) {
            const int cell = 27 * band + std::countr_zero(pairs);
            return {-1, cell, 0, DigitsOf(s, cell)};
        }
    }
    Branch best{-1, 0, 0, 0};
    int fewest = 10;
    for (int band = 0; band < 3; ++band) {
        for (std::uint32_t open = s.open[band]; open != 0; open &= open - 1) {
            const int cell = 27 * band + std::countr_zero(open);
            const std::uint32_t digits = DigitsOf(s, cell);
            if (bitCount[digits] < fewest) {
                fewest = bitCount[digits];
                best = {-1, cell, 0, digits};
            }
        }
    }
    for (int d = 0; d < 9; ++d) {
        std::array<std::uint32_t, 3> cells;
        for (int band = 0; band < 3; ++band) {
            cells[band] = s.digitCells[band][d] & s.open[band];
        }
        if ((cells[0] | cells[1] | cells[2]) == 0) {
            continue;
        }
        // After propagation a unit that lacks d has two cells for it or more,
        // and one that holds it has none left open.
        const auto consider = [&](int unit, std::uint32_t positions) {
            if (positions != 0 && bitCount[positions] < fewest) {
                fewest = bitCount[positions];
                best = {unit, 0, d, positions};
            }
        };
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t x = cells[band];
            for (int j = 0; j < 3; ++j) {
                consider(3 * band + j, x >> 9 * j & firstRow);
                consider(18 + 3 * band + j, (x >> 3 * j & 7) | (x >> (9 + 3 * j) & 7) << 3 |
                                                (x >> (18 + 3 * j) & 7) << 6);
            }
        }
        for (int c = 0; c < 9; ++c) {
            std::uint32_t positions = 0;
            for (int band = 0; band < 3; ++band) {
                const std::uint32_t x = cells[band] >> c;
                positions |= ((x & 1) | (x >> 8 & 2) | (x >> 16 & 4)) << 3 * band;
            }
            consider(9 + c, positions);
        }
        if (fewest == 2) {
            break;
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

// A depth-first search from a start state that stops at each solution and
// when a budget of guesses is spent, and goes on when asked. It guesses on
// the options of ChooseBranch, lowest or highest first, and saves the state
// of each guess. Each saved state has the guess's cell or unit open and every
// state saved after it has more cells placed, so at most 81 are saved.
class Search {
  public:
    enum class Stop { Solution, End, Budget };

    Search(const State& start, bool highestFirst)
        : state_(start), highestFirst_(highestFirst), consistent_(Propagate(state_)) {}

    // Searches on until a solution (then in Solution()), the end of the search
    // or the end of the budget, which counts down one a guess.
    Stop Run(long& budget) {
        for (;;) {
            if (consistent_ && !IsFull(state_)) {
                if (budget <= 0) {
                    return Stop::Budget;
                }
                --budget;
                Guess& guess = guesses_[depth_++];
                guess.state = state_;
                guess.branch = ChooseBranch(state_);
                consistent_ = guess.branch.PlaceNext(state_, highestFirst_);
                continue;
            }
            if (consistent_) {
                // The next run goes back from it.
                consistent_ = false;
                return Stop::Solution;
            }
            // Back to the latest guess with an option left to try.
            if (depth_ == 0) {
                return Stop::End;
            }
            Guess& guess = guesses_[depth_ - 1];
            state_ = guess.state;
            consistent_ = guess.branch.PlaceNext(state_, highestFirst_);
            if (guess.branch.options == 0) {
                --depth_;
            }
        }
    }

    // The full grid of the last Stop::Solution.
    Grid Solution() const { return GridOf(state_); }

  private:
    struct Guess {
        State state;    // the state the guess was made in
        Branch branch;  // with the options not tried yet
    };
    State state_;
    bool highestFirst_;
    bool consistent_;
    int depth_ = 0;
    std::array<Guess, 81> guesses_;
};

// One search and the solutions it found.
struct Tally {
    Tally(const State& start, bool highestFirst) : search(start, highestFirst) {}

    Search search;
    Solutions solutions;

    // Runs the search for the budget; true when the count is settled: the
    // search ended, or its solutions reached the limit.
    bool Run(long budget, int limit) {
        for (;;) {
            switch (search.Run(budget)) {
                case Search::Stop::Solution:
                    if (++solutions.count == 1) {
                        solutions.first = search.Solution();
                    }
                    if (solutions.count >= limit) {
                        return true;
                    }
                    break;
                case Search::Stop::End:
                    return true;
                case Search::Stop::Budget:
                    return false;
            }
        }
    }
};

// Guesses the first search makes alone; most puzzles need far fewer.
constexpr long firstSearchAlone = 2000;
// Guesses each of two searches makes in its turn after that.
constexpr long turn = 500;

// Counts with a search that tries the options lowest first. A search can take
// a wrong turn near its start and spend long in a part without solutions
// while other parts hold many, so when the count is to two or less and the
// first search is not done after firstSearchAlone guesses, a second search
// that tries the options highest first takes turns with it. Either settles
// the count: a search that ends has seen every solution, and two different
// solutions found by the two make two.
Solutions CountFrom(const State& start, int limit) {
    Tally lowest(start, false);
    if (lowest.Run(limit <= 2 ? firstSearchAlone : std::numeric_limits<long>::max(), limit)) {
        return lowest.solutions;
    }
    Tally highest(start, true);
    for (;;) {
        for (Tally* tally : {&highest, &lowest}) {
            if (tally->Run(turn, limit)) {
                return tally->solutions;
            }
        }
        if (lowest.solutions.count > 0 && highest.solutions.count > 0 &&
            lowest.solutions.first != highest.solutions.first) {
            return {2, lowest.solutions.first};
        }
    }
}

Solutions Count(const Grid& grid, const RuledOut* ruledOut, int limit) {
    const std::optional<State> start = StartState(grid, ruledOut);
    if (!start) {
        return {};
    }
    return CountFrom(*start, limit < 1 ? 1 : limit);
}

}  // namespace

namespace detail {

Solutions CountInOneSearch(const Grid& grid, const RuledOut& ruledOut, int limit,
                           bool highestFirst) {
    const std::optional<State> start = StartState(grid, &ruledOut);
    if (!start) {
        return {};
    }
    Tally tally(*start, highestFirst);
    tally.Run(std::numeric_limits<long>::max(), limit < 1 ? 1 : limit);
    return tally.solutions;
}

}  // namespace detail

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
