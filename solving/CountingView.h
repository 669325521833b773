// A BoardView that draws nothing and only counts what reaches it, for running
// the buttons without a window.
#pragma once

#include <string>

#include "board/BoardView.h"

namespace marvik {

class CountingView : public BoardView {
  public:
    void DrawCellSprite(int sx, int sy, int dx, int dy) override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    void SetWaitCursor(bool on) override;
    void SetEnabled(Button button, bool enabled) override;
    void UpdateRemainingCounts() override;

    int sprites = 0;
    // "変化あり" titled "複合技".
    int changeMessages = 0;
    // "間違っています。" titled "重複".
    int duplicateMessages = 0;
    // Any other text or title.
    int otherMessages = 0;
};

}  // namespace marvik
