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

void RunTechniqueProcedures(Board& board, const TechniqueButton& button, Searches searches) {
    for (const TechniqueProcedure procedure :
         searches == Searches::Fast ? button.searches : button.plainSearches) {
        if (procedure != nullptr) {
            procedure(board);
        }
    }
}

int PressTechniqueButton(Board& board, PressReport& report, Button button) {
    const TechniqueButton* entry = FindTechniqueButton(button);
    return entry != nullptr ? PressTechniqueButton(board, report, *entry) : 0;
}

int PressTechniqueButton(Board& board, PressReport& report, const TechniqueButton& button) {
    KnownRefresh nothingKnown;
    return PressTechniqueButton(board, report, button, nothingKnown);
}

int PressTechniqueButton(Board& board, PressReport& report, const TechniqueButton& button,
                         KnownRefresh& known, Searches searches) {
    // Exclusions implied by the placed digits are made before the first
    // count, so they never count as the technique's work.
    if (!known.placementsRuledOut) {
        board.PropagatePlacements();
        known.exclusions = -1;
    }
    if (!known.placementsRuledOut || !known.masksMatchCube) {
        board.RebuildMasks();
    }
    const std::int16_t before = known.exclusions >= 0 ? known.exclusions : board.CountExclusions();
    const ExclusionCube start = board.excluded;
    RunTechniqueProcedures(board, button, searches);
    // Most presses leave the cube as it was, and with it its count; comparing
    // the cube costs less than counting it.
    const bool cubeChanged = std::memcmp(&start, &board.excluded, sizeof start) != 0;
    const std::int16_t after = cubeChanged ? board.CountExclusions() : before;
    if (after != before) {
        report.Say(PressMessage::ChangeFound);
        report.SetEnabled(fillAndTechniqueButtons, true);
    }
    report.SetEnabled(button.button, false);
    known = {true, after == before, after};
    return after - before;
}

}  // namespace marvik
