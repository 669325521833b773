// A BoardView that records every call in order, so a test can assert "these
// sprites, in this order, then this message".
#pragma once

#include <string>
#include <vector>

#include "board/BoardView.h"

namespace marvik::testing {

class RecordingView : public BoardView {
  public:
    void DrawCellSprite(int sx, int sy, int dx, int dy) override {
        calls.push_back("sprite " + std::to_string(sx) + "," + std::to_string(sy) + " -> " +
                        std::to_string(dx) + "," + std::to_string(dy));
    }
    void ShowMessage(const std::string& text, const std::string& title) override {
        calls.push_back("message " + text + " / " + title);
    }
    void SetWaitCursor(bool on) override { calls.push_back(on ? "wait on" : "wait off"); }
    void SetEnabled(Button button, bool enabled) override {
        calls.push_back((enabled ? "enable " : "disable ") + std::to_string(NumberOf(button)));
        this->enabled[NumberOf(button)] = enabled;
    }
    void UpdateRemainingCounts() override { calls.push_back("counts"); }

    // Only the calls that start with prefix, e.g. "sprite" or "message".
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& call : calls) {
            if (call.rfind(prefix, 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }

    std::vector<std::string> calls;
    // The enabled state of each button by number, as last set; all start
    // enabled.
    bool enabled[buttonNumberEnd] = {true, true, true, true, true, true, true, true, true, true,
                                     true, true, true, true, true, true, true, true, true, true,
                                     true, true, true, true, true, true, true, true, true, true};
};

}  // namespace marvik::testing
