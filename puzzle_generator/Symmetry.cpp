/*
 * Turns each symmetry into a one-step cell map, groups the 81 cells into the cycles of that map,
 * and tests givens against it. MakeOrbits and IsSymmetric both go through Step. The four orbit
 * lists are built on the first call to Orbits and shared afterwards, and both the names and the
 * tables are indexed by the enum's value.
 */
#include "puzzle_generator/Symmetry.h"

namespace puzzle_generator {
namespace {

constexpr std::array<std::string_view, 4> symmetryNames{"none", "half", "quarter", "mirror"};

// Where one step of the symmetry takes cell (row, col); the orbit of a cell
// is what repeated steps reach.
int Step(Symmetry symmetry, int cell) {
    const int r = cell / 9;
    const int c = cell % 9;
    switch (symmetry) {
        case Symmetry::None:
            return cell;
        case Symmetry::HalfTurn:
            return 80 - cell;
        case Symmetry::QuarterTurn:
            // Cell (r, c) goes to (c, 8 - r): cell 1 goes to 17, 79, 63 and back to 1, while the
            // centre, 40, stays put.
            return 9 * c + (8 - r);
        case Symmetry::Mirror:
            return 9 * r + (8 - c);
    }
    return cell;
}

std::vector<Orbit> MakeOrbits(Symmetry symmetry) {
    std::vector<Orbit> orbits;
    std::array<bool, 81> seen{};
    for (int cell = 0; cell < 81; ++cell) {
        Orbit orbit;
        // The walk stops on the first cell already seen, which closes the cycle. A cell taken by
        // an earlier orbit leaves size 0 and is skipped.
        for (int at = cell; !seen[at]; at = Step(symmetry, at)) {
            seen[at] = true;
            orbit.cells[orbit.size++] = static_cast<std::uint8_t>(at);
        }
        if (orbit.size != 0) {
            orbits.push_back(orbit);
        }
    }
    return orbits;
}

bool IsGiven(const puzzle_files::DigitGrid& givens, int cell) {
    const std::uint8_t d = givens[cell / 9][cell % 9];
    return d >= 1 && d <= 9;
}

}  // namespace

std::string_view SymmetryName(Symmetry symmetry) {
    return symmetryNames[static_cast<std::size_t>(symmetry)];
}

std::optional<Symmetry> SymmetryFromName(std::string_view name) {
    for (const Symmetry symmetry : allSymmetries) {
        if (SymmetryName(symmetry) == name) {
            return symmetry;
        }
    }
    return std::nullopt;
}

const std::vector<Orbit>& Orbits(Symmetry symmetry) {
    static const std::array<std::vector<Orbit>, 4> table{
        MakeOrbits(Symmetry::None), MakeOrbits(Symmetry::HalfTurn),
        MakeOrbits(Symmetry::QuarterTurn), MakeOrbits(Symmetry::Mirror)};
    return table[static_cast<std::size_t>(symmetry)];
}

bool IsSymmetric(const puzzle_files::DigitGrid& givens, Symmetry symmetry) {
    for (int cell = 0; cell < 81; ++cell) {
        // One step per cell is enough, since every cell of an orbit gets its own check against its
        // image.
        if (IsGiven(givens, cell) != IsGiven(givens, Step(symmetry, cell))) {
            return false;
        }
    }
    return true;
}

}  // namespace puzzle_generator
