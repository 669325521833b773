#include "techniques/TechniqueFrame.h"

#include <cstring>

namespace marvik {

const TechniqueButton* FindTechniqueButton(Button button) {
    for (const TechniqueButton& entry : techniqueButtons) {
        if (entry.button == button) {
            return &entry;
        }
    }
    return nullptr;
}

void RunTechniqueProcedures(Board& board, const TechniqueButton& button) {
    for (const TechniqueProcedure procedure : button.procedures) {
        if (procedure != nullptr) {
            procedure(board);
        }
    }
}

int PressTechniqueButton(Board& board, BoardView& view, Button button) {
    const TechniqueButton* entry = FindTechniqueButton(button);
    return entry != nullptr ? PressTechniqueButton(board, view, *entry) : 0;
}

int PressTechniqueButton(Board& board, BoardView& view, const TechniqueButton& button) {
    KnownRefresh nothingKnown;
    return PressTechniqueButton(board, view, button, nothingKnown);
}

int PressTechniqueButton(Board& board, BoardView& view, const TechniqueButton& button,
                         KnownRefresh& known) {
    // Exclusions implied by the placed digits are made before the first
    // count, so they never count as the technique's work.
    if (!known.placementsRuledOut) {
        board.PropagatePlacements();
        known.exclusions = -1;
    }
    if (!known.placementsRuledOut || !known.masksMatchCube) {
        board.RebuildMasks();
    }
    if (button.waitCursor) {
        view.SetWaitCursor(true);
    }
    const std::int16_t before = known.exclusions >= 0 ? known.exclusions : board.CountExclusions();
    const ExclusionCube start = board.excluded;
    RunTechniqueProcedures(board, button);
    // Most presses leave the cube as it was, and with it its count; comparing
    // the cube costs less than counting it.
    const bool cubeChanged = std::memcmp(&start, &board.excluded, sizeof start) != 0;
    const std::int16_t after = cubeChanged ? board.CountExclusions() : before;
    if (button.waitCursor) {
        view.SetWaitCursor(false);
    }
    if (after != before) {
        view.ShowMessage("変化あり", "複合技");
        SetGroupEnabled(view, fillAndTechniqueButtons, true);
    }
    view.SetEnabled(button.button, false);
    known = {true, after == before, after};
    return after - before;
}

}  // namespace marvik
