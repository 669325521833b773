/*
 * Collects what a strategy step shows and concludes, and turns cells, units, digits and
 * conclusions into display text. The Add functions fill a StrategyStep's cells, candidates,
 * ruledOut and placed lists. Cells and candidates are kept without repeats as they are added,
 * while ruledOut and placed take repeats until SortConclusions sorts them and removes the repeats.
 * ConclusionText then reads those lists. Every text goes through FormatText, which fills numbered
 * placeholders in a pattern from the given arguments.
 */
#include "strategies/StepBuilding.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "strategies/StrategyTexts.h"

namespace marvik::strategies {

namespace {

// Cell indices become zero-based row and column bytes through RowOf and ColumnOf.
CellDigit MakeCellDigit(int cell, int d) {
    return {static_cast<std::uint8_t>(RowOf(cell)), static_cast<std::uint8_t>(ColumnOf(cell)),
            static_cast<std::uint8_t>(d)};
}

int CellOf(CellDigit entry) {
    return CellAt(entry.row, entry.col);
}

}  // namespace

// A second call for the same row and column leaves cells unchanged.
void AddCell(StrategyStep& step, int cell) {
    const PatternCell entry{static_cast<std::uint8_t>(RowOf(cell)),
                            static_cast<std::uint8_t>(ColumnOf(cell))};
    if (std::find(step.cells.begin(), step.cells.end(), entry) == step.cells.end()) {
        step.cells.push_back(entry);
    }
}

void AddCandidate(StrategyStep& step, int cell, int d, CandidateRole role) {
    AddCell(step, cell);
    const auto row = static_cast<std::uint8_t>(RowOf(cell));
    const auto col = static_cast<std::uint8_t>(ColumnOf(cell));
    const auto digit = static_cast<std::uint8_t>(d);
    const auto same = [&](const PatternCandidate& c) {
        return c.row == row && c.col == col && c.digit == digit;
    };
    // A candidate that is already listed keeps the role it was first given; later calls with
    // another role do nothing.
    if (std::find_if(step.candidates.begin(), step.candidates.end(), same) ==
        step.candidates.end()) {
        step.candidates.push_back({row, col, digit, role});
    }
}

void AddCandidates(StrategyStep& step, CellSet cells, int d, CandidateRole role) {
    for (const int cell : cells) {
        AddCandidate(step, cell, d, role);
    }
}

void AddCellCandidates(StrategyStep& step, const StrategyGrid& grid, CellSet cells, unsigned mask,
                       CandidateRole role) {
    for (const int cell : cells) {
        AddCell(step, cell);
        // Walks the set bits of the cell's candidates within mask, lowest first; rest &= rest - 1
        // clears the lowest set bit each turn. The cell is added even when no bit is left.
        for (unsigned rest = grid.candidates[cell] & mask; rest != 0; rest &= rest - 1) {
            AddCandidate(step, cell, FirstDigit(rest), role);
        }
    }
}

// Repeats are allowed here; SortConclusions removes them.
void AddRuledOut(StrategyStep& step, int cell, int d) {
    step.ruledOut.push_back(MakeCellDigit(cell, d));
}

void AddRuledOut(StrategyStep& step, CellSet cells, int d) {
    for (const int cell : cells) {
        AddRuledOut(step, cell, d);
    }
}

void AddPlaced(StrategyStep& step, int cell, int d) {
    step.placed.push_back(MakeCellDigit(cell, d));
}

// Sorts each list, then removes adjacent equal entries, using CellDigit's own ordering and
// equality.
void SortConclusions(StrategyStep& step) {
    for (auto* list : {&step.placed, &step.ruledOut}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
}

// Converts to one-based numbers for text::cellName; for example, row index 1 and column index 2
// give 2 and 3.
std::string CellName(int cell) {
    return FormatText(text::cellName,
                      {std::to_string(RowOf(cell) + 1), std::to_string(ColumnOf(cell) + 1)});
}

std::string CellsText(CellSet cells) {
    std::string out;
    for (const int cell : cells) {
        out += out.empty() ? CellName(cell) : std::string(text::listSeparator) + CellName(cell);
    }
    return out;
}

std::string CellsText(std::span<const int> cells) {
    std::string out;
    for (const int cell : cells) {
        out += out.empty() ? CellName(cell) : std::string(text::listSeparator) + CellName(cell);
    }
    return out;
}

std::string DigitText(int d) {
    return std::to_string(d);
}

// Only the low nine bits, one per digit, are read; higher bits are dropped.
std::string DigitsText(unsigned mask) {
    std::string out;
    for (unsigned rest = mask & 0x1FF; rest != 0; rest &= rest - 1) {
        const std::string digit = DigitText(FirstDigit(rest));
        out += out.empty() ? digit : std::string(text::listSeparator) + digit;
    }
    return out;
}

// Units 0 to 8 are rows, 9 to 17 columns and 18 to 26 boxes; for example, unit 13 is column 5 and
// unit 20 is box 3.
std::string UnitName(int unit) {
    switch (KindOf(unit)) {
        case UnitKind::Row:
            return FormatText(text::rowName, {std::to_string(unit + 1)});
        case UnitKind::Column:
            return FormatText(text::columnName, {std::to_string(unit - 9 + 1)});
        case UnitKind::Box:
            break;
    }
    return FormatText(text::boxName, {std::to_string(unit - 18 + 1)});
}

std::string UnitsText(std::span<const int> units) {
    std::string out;
    for (const int unit : units) {
        out += out.empty() ? UnitName(unit) : std::string(text::listSeparator) + UnitName(unit);
    }
    return out;
}

std::string ConclusionText(const StrategyStep& step) {
    std::string out;
    const auto add = [&out](const std::string& part) {
        out += out.empty() ? part : std::string(text::listSeparator) + part;
    };
    for (const CellDigit placed : step.placed) {
        add(FormatText(text::placeConclusion, {CellName(CellOf(placed)), DigitText(placed.digit)}));
    }
    // The digits ruled out of each cell; cells losing the same digits go
    // together, in the order of the first cell of each group.
    std::array<std::uint16_t, 81> lost{};
    // lost gets one bit per digit for each cell. For example, r1c1 losing 4, r1c2 losing 4 and 7,
    // and r3c5 losing 4 give the group r1c1、r3c5 for 4, then r1c2 for 4、7.
    for (const CellDigit entry : step.ruledOut) {
        lost[CellOf(entry)] =
            static_cast<std::uint16_t>(lost[CellOf(entry)] | DigitMask(entry.digit));
    }
    std::array<bool, 81> named{};
    for (int cell = 0; cell < 81; ++cell) {
        if (lost[cell] == 0 || named[cell]) {
            continue;
        }
        CellSet group;
        // Only cells from this one onward are checked; earlier cells with the same mask were
        // grouped already.
        for (int other = cell; other < 81; ++other) {
            if (lost[other] == lost[cell]) {
                group.Add(other);
                named[other] = true;
            }
        }
        add(FormatText(text::ruleOutConclusion, {CellsText(group), DigitsText(lost[cell])}));
    }
    return out;
}

namespace {

// Copies the pattern, replacing {n} with argument n for a one- or two-digit n from 1 upward. A
// number past the last argument gives nothing, while {0}, an unclosed brace or more than two
// digits are copied as they stand.
template <typename Args>
std::string FormatWith(std::string_view pattern, const Args& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // {1} to {99}: the argument of that number.
        std::size_t end = i + 1;
        std::size_t number = 0;
        // The end < i + 3 test caps the number at two digits; with {123}, the '{' is copied
        // literally.
        while (pattern[i] == '{' && end < pattern.size() && end < i + 3 && pattern[end] >= '0' &&
               pattern[end] <= '9') {
            number = number * 10 + static_cast<std::size_t>(pattern[end] - '0');
            ++end;
        }
        if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && number >= 1) {
            if (number <= args.size()) {
                out += *(args.begin() + static_cast<std::ptrdiff_t>(number - 1));
            }
            // Jumps to the closing brace, and the loop's ++i then moves past it.
            i = end;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

// Both overloads share FormatWith, which only uses size and begin on the arguments.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return FormatWith(pattern, args);
}

std::string FormatText(std::string_view pattern, std::span<const std::string> args) {
    return FormatWith(pattern, args);
}

}  // namespace marvik::strategies
