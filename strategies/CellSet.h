// Sets of the 81 cells as two machine words, and the cell and unit tables the
// strategies share: rows, columns and boxes as 27 units, each cell's units and
// its 20 peers. Cells are numbered 0 to 80 row by row; units 0 to 8 are the
// rows, 9 to 17 the columns and 18 to 26 the boxes in reading order. No Qt.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace marvik::strategies {

class CellSet {
  public:
    constexpr CellSet() = default;
    static constexpr CellSet Of(int cell) {
        CellSet set;
        set.Add(cell);
        return set;
    }

    constexpr void Add(int cell) {
        if (cell < 64) {
            low_ |= std::uint64_t{1} << cell;
        } else {
            high_ |= std::uint64_t{1} << (cell - 64);
        }
    }
    constexpr void Remove(int cell) {
        if (cell < 64) {
            low_ &= ~(std::uint64_t{1} << cell);
        } else {
            high_ &= ~(std::uint64_t{1} << (cell - 64));
        }
    }
    constexpr bool Has(int cell) const {
        return cell < 64 ? ((low_ >> cell) & 1) != 0 : ((high_ >> (cell - 64)) & 1) != 0;
    }
    constexpr int Count() const { return std::popcount(low_) + std::popcount(high_); }
    constexpr bool Empty() const { return (low_ | high_) == 0; }
    constexpr bool Any() const { return !Empty(); }
    // The lowest cell; 81 for an empty set.
    constexpr int First() const {
        if (low_ != 0) {
            return std::countr_zero(low_);
        }
        return high_ != 0 ? 64 + std::countr_zero(high_) : 81;
    }
    // Every cell of this set is in other.
    constexpr bool Within(CellSet other) const {
        return (low_ & ~other.low_) == 0 && (high_ & ~other.high_) == 0;
    }
    constexpr bool Meets(CellSet other) const {
        return ((low_ & other.low_) | (high_ & other.high_)) != 0;
    }

    constexpr CellSet operator&(CellSet other) const {
        return Make(low_ & other.low_, high_ & other.high_);
    }
    constexpr CellSet operator|(CellSet other) const {
        return Make(low_ | other.low_, high_ | other.high_);
    }
    // The cells of this set that are not in other.
    constexpr CellSet operator-(CellSet other) const {
        return Make(low_ & ~other.low_, high_ & ~other.high_);
    }
    constexpr CellSet& operator&=(CellSet other) { return *this = *this & other; }
    constexpr CellSet& operator|=(CellSet other) { return *this = *this | other; }
    constexpr CellSet& operator-=(CellSet other) { return *this = *this - other; }
    friend constexpr bool operator==(CellSet, CellSet) = default;

    // The cells in ascending order: for (int cell : set).
    class Iterator {
      public:
        constexpr Iterator(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}
        constexpr int operator*() const {
            return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_);
        }
        constexpr Iterator& operator++() {
            if (low_ != 0) {
                low_ &= low_ - 1;
            } else {
                high_ &= high_ - 1;
            }
            return *this;
        }
        constexpr bool operator!=(const Iterator& other) const {
            return low_ != other.low_ || high_ != other.high_;
        }

      private:
        std::uint64_t low_;
        std::uint64_t high_;
    };
    constexpr Iterator begin() const { return Iterator(low_, high_); }
    constexpr Iterator end() const { return Iterator(0, 0); }

  private:
    static constexpr CellSet Make(std::uint64_t low, std::uint64_t high) {
        CellSet set;
        set.low_ = low;
        set.high_ = high;
        return set;
    }
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

constexpr int RowOf(int cell) {
    return cell / 9;
}
constexpr int ColumnOf(int cell) {
    return cell % 9;
}
constexpr int BoxOf(int cell) {
    return RowOf(cell) / 3 * 3 + ColumnOf(cell) / 3;
}
constexpr int CellAt(int row, int col) {
    return row * 9 + col;
}

inline constexpr int unitCount = 27;
constexpr int RowUnit(int row) {
    return row;
}
constexpr int ColumnUnit(int col) {
    return 9 + col;
}
constexpr int BoxUnit(int box) {
    return 18 + box;
}
enum class UnitKind : std::uint8_t { Row, Column, Box };
constexpr UnitKind KindOf(int unit) {
    return unit < 9 ? UnitKind::Row : unit < 18 ? UnitKind::Column : UnitKind::Box;
}

// The cell at position pos (0..8) of a unit: along a row or column, or a box
// row by row.
constexpr int UnitCell(int unit, int pos) {
    if (unit < 9) {
        return CellAt(unit, pos);
    }
    if (unit < 18) {
        return CellAt(pos, unit - 9);
    }
    const int box = unit - 18;
    return CellAt(box / 3 * 3 + pos / 3, box % 3 * 3 + pos % 3);
}

// The cells of each unit.
inline constexpr std::array<CellSet, unitCount> unitCells = [] {
    std::array<CellSet, unitCount> units{};
    for (int u = 0; u < unitCount; ++u) {
        for (int pos = 0; pos < 9; ++pos) {
            units[u].Add(UnitCell(u, pos));
        }
    }
    return units;
}();

// The row, column and box units of each cell.
constexpr std::array<int, 3> UnitsOf(int cell) {
    return {RowUnit(RowOf(cell)), ColumnUnit(ColumnOf(cell)), BoxUnit(BoxOf(cell))};
}

// The position of a cell inside a unit that holds it.
constexpr int PositionIn(int unit, int cell) {
    if (unit < 9) {
        return ColumnOf(cell);
    }
    if (unit < 18) {
        return RowOf(cell);
    }
    return RowOf(cell) % 3 * 3 + ColumnOf(cell) % 3;
}

// The 20 cells that share a row, a column or a box with each cell.
inline constexpr std::array<CellSet, 81> peerCells = [] {
    std::array<CellSet, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        for (const int unit : UnitsOf(cell)) {
            peers[cell] |= unitCells[unit];
        }
        peers[cell].Remove(cell);
    }
    return peers;
}();

// The cells that see every cell of the set (share a unit with each); the
// set's own cells are never among them.
constexpr CellSet CommonPeers(CellSet cells) {
    CellSet common = cells.Empty() ? CellSet{} : peerCells[cells.First()];
    for (const int cell : cells) {
        common &= peerCells[cell];
    }
    return common - cells;
}

// Every two cells of the set see each other.
constexpr bool AllSeeEachOther(CellSet cells) {
    for (const int cell : cells) {
        if (!(cells - CellSet::Of(cell)).Within(peerCells[cell])) {
            return false;
        }
    }
    return true;
}

// Digit masks: bit d - 1 for digit d.
constexpr std::uint16_t DigitMask(int d) {
    return static_cast<std::uint16_t>(1u << (d - 1));
}
constexpr int DigitCount(unsigned mask) {
    return std::popcount(mask);
}
// The lowest digit of a non-empty mask.
constexpr int FirstDigit(unsigned mask) {
    return std::countr_zero(mask) + 1;
}

}  // namespace marvik::strategies
