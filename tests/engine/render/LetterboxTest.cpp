// The canvas's place in a framebuffer and the way back from window coordinates.
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::Letterbox;

TEST(Letterbox, FitsThePortraitCanvasCentredWithBars) {
    struct Case {
        int Width, Height;
        float ReferenceHeight;
        int X, Y, BoxWidth, BoxHeight;
    };
    const Case cases[] = {
        {540, 960, 1920, 0, 0, 540, 960},      // exactly 9:16
        {540, 1040, 2080, 0, 0, 540, 1040},    // a taller window makes a taller canvas
        {1000, 600, 1920, 331, 0, 338, 600},   // landscape: bars left and right
        {1080, 3000, 1920, 0, 540, 1080, 1920} // taller than the canvas: bars above and below
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.Width, c.Height, 1080.0f, c.ReferenceHeight);
        EXPECT_EQ(box.X, c.X) << c.Width << "x" << c.Height;
        EXPECT_EQ(box.Y, c.Y) << c.Width << "x" << c.Height;
        EXPECT_EQ(box.Width, c.BoxWidth) << c.Width << "x" << c.Height;
        EXPECT_EQ(box.Height, c.BoxHeight) << c.Width << "x" << c.Height;
    }
}

// The world's view spans a landscape window's width and holds the canvas centred in it,
// at the canvas's scale; elsewhere it is the canvas.
TEST(Letterbox, TheWorldFillsAWideWindowAroundTheCanvas) {
    struct Case {
        int Width, Height;
        int WorldX, WorldWidth;
        float SpanLeft, SpanRight;
    };
    const Case cases[] = {
        {1280, 800, 0, 1280, -996.0f, 2076.0f}, // the canvas 450 wide at 415, 0.4167 px a reference px
        {1920, 1080, 0, 1920, -1166.2f, 2247.1f},
        {540, 960, 0, 540, 0.0f, 1080.0f},       // exactly 9:16: the same
        {1080, 3000, 0, 1080, 0.0f, 1080.0f},    // taller than the canvas: the same width
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.Width, c.Height, 1080.0f, 1920.0f);
        EXPECT_EQ(box.WorldX, c.WorldX) << c.Width << "x" << c.Height;
        EXPECT_EQ(box.WorldWidth, c.WorldWidth) << c.Width << "x" << c.Height;
        EXPECT_EQ(box.Wide(), c.WorldWidth > box.Width) << c.Width << "x" << c.Height;
        const Vec2 span = box.WorldSpan();
        EXPECT_NEAR(span.x, c.SpanLeft, 3.0f) << c.Width << "x" << c.Height;
        EXPECT_NEAR(span.y, c.SpanRight, 3.0f) << c.Width << "x" << c.Height;
        // The canvas sits in the middle of the world's view.
        EXPECT_NEAR(0.5f * (span.x + span.y), 540.0f, 1.0f / box.Scale) << c.Width << "x" << c.Height;
    }
}

TEST(Letterbox, MapsWindowPointsToReferencePixelsWithYUp) {
    // A landscape window of 1000 x 600 units on a screen of double density.
    const Letterbox box = Letterbox::Fit(2000, 1200, 1080.0f, 1920.0f);
    const Vec2 window{1000.0f, 600.0f}, framebuffer{2000.0f, 1200.0f};
    const Vec2 centre = box.WindowToReference({500.0f, 300.0f}, window, framebuffer);
    EXPECT_NEAR(centre.x, 540.0f, 1.0f);
    EXPECT_NEAR(centre.y, 960.0f, 1.0f);
    const Vec2 topOfCanvas = box.WindowToReference({500.0f, 0.0f}, window, framebuffer);
    EXPECT_NEAR(topOfCanvas.y, 1920.0f, 1.0f);
    // A point in the left bar lies left of the canvas, so it hits no widget.
    EXPECT_LT(box.WindowToReference({10.0f, 300.0f}, window, framebuffer).x, 0.0f);
}

TEST(Letterbox, EmptyFramebufferGivesAnEmptyBoxAndNoDivisionByZero) {
    const Letterbox box = Letterbox::Fit(0, 0, 1080.0f, 1920.0f);
    EXPECT_EQ(box.Width, 0);
    const Vec2 p = box.WindowToReference({1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(p, Vec2(0.0f));
}
