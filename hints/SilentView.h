// A BoardView that draws nothing and shows nothing: presses made on a copy of
// the board for a hint run through it, and the messages they would have shown
// are kept instead.
#pragma once

#include <string>
#include <vector>

#include "board/BoardView.h"

namespace marvik {

class SilentView final : public BoardView {
  public:
    void DrawCellSprite(int, int, int, int) override {}
    void ShowMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    void SetWaitCursor(bool) override {}
    void SetEnabled(Button, bool) override {}
    void UpdateRemainingCounts() override {}

    std::vector<std::string> messages;
};

}  // namespace marvik
