// The symmetries a puzzle's given cells may keep, and the groups of cells
// (orbits) that such a puzzle gives or leaves empty together.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzle_files/DigitGrid.h"

namespace puzzle_generator {

enum class Symmetry {
    None,
    HalfTurn,     // a half turn about the centre
    QuarterTurn,  // a quarter turn about the centre, and so also a half turn
    Mirror,       // a mirror on the middle column (left and right swapped)
};

inline constexpr std::array<Symmetry, 4> allSymmetries{Symmetry::None, Symmetry::HalfTurn,
                                                       Symmetry::QuarterTurn, Symmetry::Mirror};

// "none", "half", "quarter", "mirror".
std::string_view SymmetryName(Symmetry symmetry);
std::optional<Symmetry> SymmetryFromName(std::string_view name);

// Cells row-major from 0 to 80 that the symmetry maps onto each other: one to
// four cells each, every cell in exactly one orbit.
struct Orbit {
    std::array<std::uint8_t, 4> cells{};
    std::uint8_t size = 0;
};
const std::vector<Orbit>& Orbits(Symmetry symmetry);

// Every given cell (1 to 9) is mapped onto a given cell by the symmetry.
bool IsSymmetric(const puzzle_files::DigitGrid& givens, Symmetry symmetry);

}  // namespace puzzle_generator
