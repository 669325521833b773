// What the solving logic needs of the window: sprite copies onto the board,
// one message box, the wait cursor, button enabling and the count labels.
// The window implements it; tests use a recording fake.
#pragma once

#include <array>
#include <string>

namespace marvik {

class BoardView {
  public:
    virtual ~BoardView() = default;

    // Copies the 24x24 sprite at (sx, sy) of the sprite sheet onto the board at
    // (dx, dy), then repaints the board.
    virtual void DrawCellSprite(int sx, int sy, int dx, int dy) = 0;
    // A modal message box with an OK button only; returns when it is closed.
    virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
    virtual void SetWaitCursor(bool on) = 0;
    // command is the button number n of "Commandn".
    virtual void SetEnabled(int command, bool enabled) = 0;
    // Sets the nine remaining-count labels from cellDigit.
    virtual void UpdateRemainingCounts() = 0;
};

// Every button except the mode, snapshot and quit buttons.
inline constexpr std::array<int, 24> toolButtons{5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29};
// The tool buttons without the four mark buttons.
inline constexpr std::array<int, 20> fillAndTechniqueButtons{
    9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29};

template <typename Buttons>
void SetGroupEnabled(BoardView& view, const Buttons& buttons, bool enabled) {
    for (const int command : buttons) {
        view.SetEnabled(command, enabled);
    }
}

}  // namespace marvik
