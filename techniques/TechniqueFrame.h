// The frame shared by the 18 technique buttons: refresh, count, run the
// button's searches, count again, report a change and set the enabling.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/PressReport.h"

namespace marvik {

using TechniqueProcedure = void (*)(Board&);

// Which of a button's two sets of searches a press runs.
enum class Searches { Fast, Plain };

struct TechniqueButton {
    Button button;
    bool waitCursor;  // the hourglass while the searches run
    // The searches in call order; unused places are null. The written loop
    // nests that define them (plain) give the same cube; the fast ones give
    // it sooner.
    std::array<TechniqueProcedure, 4> searches;
    std::array<TechniqueProcedure, 4> plainSearches;
};

// The 18 technique buttons, from Pointing to TarselWings in number order.
extern const std::array<TechniqueButton, 18> techniqueButtons;

// The entry for a technique button, or null for any other button.
const TechniqueButton* FindTechniqueButton(Button button);

// Runs the searches of one button without the frame (no refresh, no counts,
// no report): what one press does to the cube once the masks are refreshed.
void RunTechniqueProcedures(Board& board, const TechniqueButton& button,
                            Searches searches = Searches::Fast);

// One press of a technique button; any other button does nothing. Returns
// what the frame counted: the candidates the searches ruled out, after the
// refresh.
int PressTechniqueButton(Board& board, PressReport& report, Button button);
int PressTechniqueButton(Board& board, PressReport& report, const TechniqueButton& button);

// What a run of presses knows about the board between two presses, so that the
// next press can leave out the parts of its refresh and first count that
// would change nothing. The searches only ever rule entries out, so a press
// whose counts are equal leaves the cube as it found it.
struct KnownRefresh {
    // No digit was placed or erased since the last refresh: the placed digits
    // are already ruled out of their peers.
    bool placementsRuledOut = false;
    // The masks match the cube.
    bool masksMatchCube = false;
    // The cube's count, or -1 when unknown.
    std::int16_t exclusions = -1;
};

// One press as above, skipping what known says is done already; known is
// updated for the next press. Whoever changes the board between presses by
// other means must reset known to {}.
int PressTechniqueButton(Board& board, PressReport& report, const TechniqueButton& button,
                         KnownRefresh& known, Searches searches = Searches::Fast);

}  // namespace marvik
