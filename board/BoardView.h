// What the solving logic needs of the window: sprite copies onto the board,
// one message box, the wait cursor, button enabling and the count labels.
// The window implements it; tests use a recording fake.
#pragma once

#include <string>

#include "board/Button.h"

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
    virtual void SetEnabled(Button button, bool enabled) = 0;
    // Sets the nine remaining-count labels from cellDigit.
    virtual void UpdateRemainingCounts() = 0;
};

template <typename Buttons>
void SetGroupEnabled(BoardView& view, const Buttons& buttons, bool enabled) {
    for (const Button button : buttons) {
        view.SetEnabled(button, enabled);
    }
}

}  // namespace marvik
