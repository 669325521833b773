/*
 * Finds zoom steps in the sorted zoomSteps and scales lengths in 64-bit integer percent so the
 * products fit; LayoutPixel undoes the scaling with a floor.
 */
#include "appearance/Zoom.h"

#include <algorithm>
#include <cmath>

namespace appearance {

int ValidZoom(int percent) {
    return std::ranges::find(zoomSteps, percent) != zoomSteps.end() ? percent : 100;
}

int ZoomIn(int percent) {
    // Takes the first step strictly above: 120 goes to 150, and 300 stays 300.
    const auto next = std::ranges::upper_bound(zoomSteps, percent);
    return next != zoomSteps.end() ? *next : zoomSteps.back();
}

int ZoomOut(int percent) {
    // Takes the step before the first one not below: 150 and 120 both go to 100.
    const auto at = std::ranges::lower_bound(zoomSteps, percent);
    return at != zoomSteps.begin() ? *(at - 1) : zoomSteps.front();
}

int Scaled(int length, int percent) {
    // Half a pixel rounds away from zero, as on both sides of the origin.
    const long long scaled = static_cast<long long>(length) * percent;
    return static_cast<int>(scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100));
}

Span ScaledSpan(int start, int length, int percent) {
    const int first = Scaled(start, percent);
    // Example at 150: start 1 and length 1 give ends 2 and 3, so the span is {2, 1}.
    return {first, Scaled(start + length, percent) - first};
}

Span CoveringSpan(int start, int length, int percent) {
    const long long from = static_cast<long long>(start) * percent;
    const long long to = static_cast<long long>(start + length) * percent;
    const auto floorDiv = [](long long a) { return a >= 0 ? a / 100 : -((-a + 99) / 100); };
    const auto ceilDiv = [](long long a) { return a >= 0 ? (a + 99) / 100 : -((-a) / 100); };
    const int first = static_cast<int>(floorDiv(from));
    return {first, static_cast<int>(ceilDiv(to)) - first};
}

int LayoutPixel(double position, int percent) {
    // Example: 4.5 screen pixels at 150 % is layout pixel 3.
    return static_cast<int>(std::floor(position * 100.0 / percent));
}

}  // namespace appearance
