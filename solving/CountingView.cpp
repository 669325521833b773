/*
 * Counts what presses send to the view instead of drawing it: each sprite, and each message sorted
 * by its exact text and title.
 */
#include "solving/CountingView.h"

namespace marvik {

void CountingView::DrawCellSprite(int, int, int, int) {
    ++sprites;
}

void CountingView::ShowMessage(const std::string& text, const std::string& title) {
    // Text and title must both match, so a known text under another title counts as other.
    if (text == "変化あり" && title == "複合技") {
        ++changeMessages;
    } else if (text == "間違っています。" && title == "重複") {
        ++duplicateMessages;
    } else {
        ++otherMessages;
    }
}

void CountingView::SetWaitCursor(bool) {}
void CountingView::SetEnabled(Button, bool) {}
void CountingView::UpdateRemainingCounts() {}

}  // namespace marvik
