#include <bit>

#include "board/CubeBytes.h"
#include "singles/SingleChecks.h"
#include "singles/Singles.h"

namespace marvik {
namespace {

// Each scan calls action(cell, d) for every (cell, digit) that passes the
// hidden-single test of its unit, in the unit's visiting order: units in
// order, cells in unit order, digits 1 to 9. The test reads only the cube and
// the masks, which the fills leave alone, so a fill made during a scan never
// changes what the rest of the scan finds.

// units are the nine boxes, rows or columns in their visiting order.
template <typename Action>
void PlainScanHiddenSingles(const Board& board, const std::array<UnitCells, 9>& units,
                            Action action) {
    for (const UnitCells& unit : units) {
        for (const Cell x : unit) {
            for (int d = 1; d <= 9; ++d) {
                if (passesHiddenSingleTest(board, unit, x, d)) {
                    action(x, d);
                }
            }
        }
    }
}

// The same scan unit by unit with digit sets: d passes at x when the live
// cube leaves d in x and the masks leave d in no other cell of the unit, that
// is in no cell at all, or in x alone. With Refreshed, for a board whose masks
// match the cube (a refresh and only fills since): the cube then leaves each
// cell the digits its mask leaves, so d passes at x when the masks leave it in
// x alone, and the cube need not be read.
template <bool Refreshed, typename Action>
void ScanHiddenSingles(const Board& board, const std::array<UnitCells, 9>& units, Action action) {
    // The digits the live cube leaves in each cell (bit d - 1).
    DigitSets live{};
    if constexpr (!Refreshed) {
        live = cube_bytes::PackDigits<true>(board.excluded);
    }
    for (const UnitCells& unit : units) {
        // The digits the masks leave in each cell, and those they leave in at
        // least one and in at least two cells of the unit.
        std::array<unsigned, 9> open{};
        unsigned once = 0;
        unsigned twice = 0;
        for (int k = 0; k < 9; ++k) {
            open[k] = ~static_cast<unsigned>(maskOf(board, unit[k])) & allRuledOut;
            twice |= once & open[k];
            once |= open[k];
        }
        const unsigned nowhere = ~once & allRuledOut;
        const unsigned onlyOne = once & ~twice;
        for (int k = 0; k < 9; ++k) {
            const Cell x = unit[k];
            const unsigned passes = Refreshed
                                        ? open[k] & onlyOne
                                        : live[x.row][x.col] & (nowhere | (onlyOne & open[k]));
            for (unsigned passing = passes; passing != 0; passing &= passing - 1) {
                action(x, std::countr_zero(passing) + 1);
            }
        }
    }
}

// lines are the rows or the columns; every fill sets fillMade.
template <typename Scan>
void FillLines(Board& board, PressReport& report, const std::array<UnitCells, 9>& lines,
               Scan scan) {
    scan(board, lines, [&](Cell x, int d) {
        FillCell(board, report, x, d);
        board.fillMade = 1;
    });
}

template <typename Scan>
bool FillBoxes(Board& board, PressReport& report, Scan scan) {
    bool filled = false;
    scan(board, allBoxCells, [&](Cell x, int d) {
        FillCell(board, report, x, d);
        filled = true;
    });
    return filled;
}

// What the second-row "口" does once its passes and the grid check are done.
void FinishBoxFill(PressReport& report) {
    report.ShowCounts();
    report.SetEnabled(fillAndTechniqueButtons, true);
    report.SetEnabled(Button::FillBoxHiddenSingles, false);
}

// The scans as values, for the fills above.
constexpr auto fastScan = [](const Board& board, const std::array<UnitCells, 9>& units,
                             auto action) { ScanHiddenSingles<false>(board, units, action); };
constexpr auto refreshedScan = [](const Board& board, const std::array<UnitCells, 9>& units,
                                  auto action) { ScanHiddenSingles<true>(board, units, action); };
constexpr auto plainScan = [](const Board& board, const std::array<UnitCells, 9>& units,
                              auto action) { PlainScanHiddenSingles(board, units, action); };

}  // namespace

void PressMarkBoxHiddenSingles(Board& board, PressReport& report) {
    board.RefreshCandidates();
    ScanHiddenSingles<false>(board, allBoxCells,
                             [&](Cell x, int) { report.Mark(x, CellMark::BoxHiddenSingle); });
}

void PressMarkRowHiddenSingles(Board& board, PressReport& report) {
    board.RefreshCandidates();
    ScanHiddenSingles<false>(board, allLineCells<LineKind::Row>,
                             [&](Cell x, int) { report.Mark(x, CellMark::RowHiddenSingle); });
}

void PressMarkColumnHiddenSingles(Board& board, PressReport& report) {
    board.RefreshCandidates();
    ScanHiddenSingles<false>(board, allLineCells<LineKind::Column>,
                             [&](Cell x, int) { report.Mark(x, CellMark::ColumnHiddenSingle); });
}

void FillRowHiddenSingles(Board& board, PressReport& report) {
    FillLines(board, report, allLineCells<LineKind::Row>, fastScan);
}

void FillColumnHiddenSingles(Board& board, PressReport& report) {
    FillLines(board, report, allLineCells<LineKind::Column>, fastScan);
}

bool FillBoxHiddenSingles(Board& board, PressReport& report) {
    return FillBoxes(board, report, fastScan);
}

void FillRowHiddenSinglesAfterRefresh(Board& board, PressReport& report) {
    FillLines(board, report, allLineCells<LineKind::Row>, refreshedScan);
}

void FillColumnHiddenSinglesAfterRefresh(Board& board, PressReport& report) {
    FillLines(board, report, allLineCells<LineKind::Column>, refreshedScan);
}

namespace plain {

void FillRowHiddenSingles(Board& board, PressReport& report) {
    FillLines(board, report, allLineCells<LineKind::Row>, plainScan);
}

void FillColumnHiddenSingles(Board& board, PressReport& report) {
    FillLines(board, report, allLineCells<LineKind::Column>, plainScan);
}

bool FillBoxHiddenSingles(Board& board, PressReport& report) {
    return FillBoxes(board, report, plainScan);
}

void PressFillBoxHiddenSingles(Board& board, PressReport& report) {
    bool filled = true;
    while (filled) {
        board.RefreshCandidates();
        filled = plain::FillBoxHiddenSingles(board, report);
    }
    plain::VerifyGrid(board, report);
    FinishBoxFill(report);
}

}  // namespace plain

void PressFillBoxHiddenSingles(Board& board, PressReport& report) {
    PressFillBoxHiddenSingles(board, report, {});
}

void PressFillBoxHiddenSingles(Board& board, PressReport& report, const RefreshStart& start) {
    // Each pass that fills something fills a cell that was empty at its
    // refresh, and the next refresh rules every digit out of it, so the passes
    // end within 81. After the first, a refresh needs to propagate only the
    // digits the pass placed.
    // Every pass comes right after a refresh, with nothing but its own fills.
    RefreshFrom(board, start);
    for (ByteGrid before = board.cellDigit; FillBoxes(board, report, refreshedScan);
         before = board.cellDigit) {
        board.PropagatePlacementsSince(before);
        board.RebuildMasks();
    }
    VerifyGrid(board, report);
    FinishBoxFill(report);
}

}  // namespace marvik
