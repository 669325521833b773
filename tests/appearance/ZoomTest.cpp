// The zoom steps, the layout scaled by the ends of its runs, and pointer
// positions mapped back to the layout's pixels.
#include <gtest/gtest.h>

#include "appearance/Zoom.h"

namespace appearance {
namespace {

TEST(ZoomSteps, GoUpAndDownAndStopAtTheEnds) {
    const struct {
        int from, in, out;
    } cases[] = {{100, 150, 100}, {150, 200, 100}, {200, 300, 150}, {300, 300, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(ZoomIn(c.from), c.in);
        EXPECT_EQ(ZoomOut(c.from), c.out);
    }
    // A setting that is no step, from an old or edited file, is 100 %.
    for (const int odd : {0, -100, 99, 125, 301, 100000}) {
        EXPECT_EQ(ValidZoom(odd), 100) << odd;
    }
    for (const int step : zoomSteps) {
        EXPECT_EQ(ValidZoom(step), step);
    }
    EXPECT_TRUE(IsWholeZoom(200));
    EXPECT_FALSE(IsWholeZoom(150));
}

// Runs that meet in the layout meet when scaled, a run inside another stays
// inside and one outside stays outside (the clipped frame buttons), and 100 %
// changes nothing.
TEST(ZoomSpans, KeepWhatMeetsWhatContainsAndWhatStaysOutside) {
    for (const int percent : zoomSteps) {
        SCOPED_TRACE(percent);
        for (int start = -3; start < 480; ++start) {
            for (const int length : {1, 17, 25, 33, 89}) {
                const Span run = ScaledSpan(start, length, percent);
                const Span next = ScaledSpan(start + length, 7, percent);
                ASSERT_EQ(run.start + run.length, next.start) << start << "+" << length;
                ASSERT_GE(run.length, length) << start;
                if (percent == 100) {
                    ASSERT_EQ(run, (Span{start, length}));
                }
                // The cover holds the scaled run, and a pixel more at most at
                // each end.
                const Span cover = CoveringSpan(start, length, percent);
                ASSERT_LE(cover.start, run.start);
                ASSERT_GE(cover.start + cover.length, run.start + run.length);
                ASSERT_LE(run.start - cover.start, 1);
            }
        }
        // The quint buttons at 104 in a frame 89 wide.
        const Span frame = ScaledSpan(0, 89, percent);
        EXPECT_GE(ScaledSpan(104, 33, percent).start, frame.start + frame.length);
    }
}

// A press anywhere on the scaled pixel of layout pixel p maps back to p,
// fractional positions of a scaled desktop included.
TEST(ZoomPointer, EveryScreenPixelMapsBackToTheLayoutPixelUnderIt) {
    for (const int percent : zoomSteps) {
        SCOPED_TRACE(percent);
        for (int p = 0; p < 900; ++p) {
            const Span pixel = ScaledSpan(p, 1, percent);
            for (int s = pixel.start; s < pixel.start + pixel.length; ++s) {
                // Both edges of a screen pixel wholly inside the layout pixel.
                if (s * 100 >= p * percent && (s + 1) * 100 <= (p + 1) * percent) {
                    ASSERT_EQ(LayoutPixel(s, percent), p) << s;
                    ASSERT_EQ(LayoutPixel(s + 0.75, percent), p) << s;
                }
            }
            // The middle of the scaled pixel, as a test's click aims.
            ASSERT_EQ(LayoutPixel(Scaled(p, percent) + percent / 200.0, percent), p);
        }
        EXPECT_EQ(LayoutPixel(-0.25, percent), -1);
    }
}

}  // namespace
}  // namespace appearance
