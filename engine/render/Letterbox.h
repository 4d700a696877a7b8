// Letterbox: where the portrait reference canvas sits in a framebuffer. The canvas keeps
// its aspect and is centred; the rest are bars. Also maps pointer positions from window
// coordinates (y down, window units) back into reference pixels (y up), which the
// desktop and browser backends both need. Pure arithmetic, no GL.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

struct Letterbox {
    int X = 0, Y = 0;          // lower-left corner of the canvas, framebuffer pixels
    int Width = 0, Height = 0; // size of the canvas, framebuffer pixels
    float Scale = 1.0f;        // framebuffer pixels per reference pixel

    // The largest centred rectangle of the reference aspect inside the framebuffer.
    static Letterbox Fit(int framebufferWidth, int framebufferHeight, float referenceWidth, float referenceHeight);

    // A point of the window (origin top-left, y down, in window units, which differ from
    // framebuffer pixels on high-density screens) in reference pixels (y up).
    Vec2 WindowToReference(Vec2 window, Vec2 windowSize, Vec2 framebufferSize) const;
};

} // namespace engine
