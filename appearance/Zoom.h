// The zoom of a window's fixed layout: the steps a user can choose, and the
// arithmetic that scales positions and sizes and maps a pointer position on
// the scaled window back to the pixel of the layout under it.
#pragma once

#include <array>

namespace appearance {

// The zoom steps in percent, smallest first; 100 is the layout as drawn.
inline constexpr std::array<int, 4> zoomSteps{100, 150, 200, 300};

// percent when it is a step, else 100 (a setting from elsewhere).
int ValidZoom(int percent);
// The next step up or down from percent; the largest and the smallest stay.
int ZoomIn(int percent);
int ZoomOut(int percent);
// Whether each layout pixel becomes a whole number of screen pixels, so that
// pictures can be scaled by repeating pixels.
constexpr bool IsWholeZoom(int percent) {
    return percent % 100 == 0;
}

// A position or a length of the layout at percent, to the nearest pixel.
int Scaled(int length, int percent);

// A run of pixels: where it starts and how long it is.
struct Span {
    int start;
    int length;
    friend constexpr bool operator==(Span, Span) = default;
};
// The run from start to start + length scaled by its two ends, so that runs
// that meet in the layout still meet, and a run outside another stays
// outside it.
Span ScaledSpan(int start, int length, int percent);

// The smallest run of screen pixels that covers the layout run at percent.
Span CoveringSpan(int start, int length, int percent);

// The layout pixel under screen position `position` (in screen pixels from
// the scaled picture's edge, fractional on a scaled desktop).
int LayoutPixel(double position, int percent);

}  // namespace appearance
