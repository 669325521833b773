// What every strategy step must be, checked the same way in all the
// strategies' tests: it concludes something, its conclusions and pattern are
// candidates of the grid, its text is filled in, and (given the solutions)
// it rules out no digit that a solution has and places only the digit that
// every solution has.
#pragma once

#include <algorithm>
#include <string>

#include "strategies/Strategy.h"
#include "tests/support/AllSolutions.h"

namespace marvik::testing {

inline std::string EntryText(int row, int col, int d) {
    return "r" + std::to_string(row + 1) + "c" + std::to_string(col + 1) + " " + std::to_string(d);
}

// What is wrong with the step's form on the grid, or "".
inline std::string StepFormFault(const strategies::StrategyGrid& grid,
                                 const strategies::StrategyStep& step) {
    if (step.placed.empty() && step.ruledOut.empty()) {
        return "the step concludes nothing";
    }
    if (step.id.empty() || step.name.empty() || step.text.empty() || step.cells.empty()) {
        return "the step lacks its id, name, text or cells";
    }
    if (step.text.find('{') != std::string::npos || step.text.find('}') != std::string::npos) {
        return "a placeholder is left in the text";
    }
    for (const auto* list : {&step.placed, &step.ruledOut}) {
        if (!std::is_sorted(list->begin(), list->end()) ||
            std::adjacent_find(list->begin(), list->end()) != list->end()) {
            return "the conclusions are not in order";
        }
        for (const auto& entry : *list) {
            const int cell = entry.row * 9 + entry.col;
            if (entry.row > 8 || entry.col > 8 || !grid.HasCandidate(cell, entry.digit)) {
                return EntryText(entry.row, entry.col, entry.digit) + " is no candidate";
            }
        }
    }
    for (const auto& c : step.candidates) {
        if (!grid.HasCandidate(c.row * 9 + c.col, c.digit)) {
            return "pattern candidate " + EntryText(c.row, c.col, c.digit) + " is no candidate";
        }
    }
    return {};
}

// StepFormFault, then what the step concludes against the solutions.
inline std::string StepFault(const strategies::StrategyGrid& grid,
                             const strategies::StrategyStep& step, const AllSolutions& solutions) {
    if (std::string fault = StepFormFault(grid, step); !fault.empty()) {
        return fault;
    }
    for (const auto& entry : step.ruledOut) {
        if ((solutions.possible[entry.row * 9 + entry.col] & (1u << (entry.digit - 1))) != 0) {
            return "rules out " + EntryText(entry.row, entry.col, entry.digit) +
                   ", which a solution has";
        }
    }
    for (const auto& entry : step.placed) {
        if (solutions.count == 0 || solutions.forced[entry.row * 9 + entry.col] != entry.digit) {
            return "places " + EntryText(entry.row, entry.col, entry.digit) +
                   ", which not every solution has";
        }
    }
    return {};
}

}  // namespace marvik::testing
