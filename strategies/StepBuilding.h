// What the finders share to build a step: adding the pattern's cells and
// candidates and the conclusions, and writing cells, units, digits and the
// conclusions for the texts. Internal to the strategies. No Qt.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "strategies/CellSet.h"
#include "strategies/Strategy.h"

namespace marvik::strategies {

// ---- The pattern and the conclusions

void AddCell(StrategyStep& step, int cell);
void AddCandidate(StrategyStep& step, int cell, int d, CandidateRole role = CandidateRole::Pattern);
void AddCandidates(StrategyStep& step, CellSet cells, int d,
                   CandidateRole role = CandidateRole::Pattern);
// Every candidate of the digits in mask in the cells.
void AddCellCandidates(StrategyStep& step, const StrategyGrid& grid, CellSet cells, unsigned mask,
                       CandidateRole role = CandidateRole::Pattern);
void AddRuledOut(StrategyStep& step, int cell, int d);
void AddRuledOut(StrategyStep& step, CellSet cells, int d);
void AddPlaced(StrategyStep& step, int cell, int d);
// Sorts the conclusions into cell order, then digit order, without repeats.
void SortConclusions(StrategyStep& step);

// ---- Parts of the texts

// "r2c3".
std::string CellName(int cell);
// The cells in ascending order, "r2c3、r2c7".
std::string CellsText(CellSet cells);
// The cells in the order given.
std::string CellsText(std::span<const int> cells);
// The digits of a mask in ascending order, "4、9".
std::string DigitsText(unsigned mask);
std::string DigitText(int d);
// "2 行目", "5 列目", "ボックス 3".
std::string UnitName(int unit);
// Several units, "2 行目、6 行目".
std::string UnitsText(std::span<const int> units);
// What the step concludes: the digits placed, then the candidates ruled out,
// cells losing the same digits together ("r2c5、r2c6 から 4 を除外").
std::string ConclusionText(const StrategyStep& step);

// A text pattern with {1}, {2}, ... (up to {99}) filled in by the arguments
// in order.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string FormatText(std::string_view pattern, std::span<const std::string> args);

}  // namespace marvik::strategies
