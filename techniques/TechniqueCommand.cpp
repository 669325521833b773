/*
 * Looks up a technique button by its command number and presses it: candidates are refreshed,
 * exclusions are counted, the button's procedures run in order and are counted again, and a change
 * is reported and re-enables the fill and technique buttons.
 */
#include "techniques/TechniqueCommand.h"

namespace marvik {

const TechniqueButton* FindTechniqueButton(int command) {
    for (const TechniqueButton& button : techniqueButtons) {
        if (button.command == command) {
            return &button;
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

int TechniqueCommand(Board& board, BoardView& view, int command) {
    const TechniqueButton* button = FindTechniqueButton(command);
    // An unknown command touches neither board nor view and returns 0.
    return button != nullptr ? TechniqueCommand(board, view, *button) : 0;
}

int TechniqueCommand(Board& board, BoardView& view, const TechniqueButton& button) {
    // Exclusions implied by the placed digits are made before the first
    // count, so they never count as the technique's work.
    board.RefreshCandidates();
    if (button.waitCursor) {
        view.SetWaitCursor(true);
    }
    const auto before = board.CountExclusions();
    RunTechniqueProcedures(board, button);
    const auto after = board.CountExclusions();
    if (button.waitCursor) {
        view.SetWaitCursor(false);
    }
    if (after != before) {
        view.ShowMessage("変化あり", "複合技");
        SetGroupEnabled(view, fillAndTechniqueButtons, true);
    }
    // This runs after the group is re-enabled, so the pressed button always ends disabled.
    view.SetEnabled(button.command, false);
    return after - before;
}

}  // namespace marvik
