// Letterbox: where the portrait reference canvas sits in a framebuffer. The canvas keeps
// its aspect and is centred; the screens draw in it. The world's view is as tall as the
// canvas and, in a window wider than the canvas, spans the window's whole width: the sea
// and the towers fill a landscape window while the screens stay a centred column. Also
// maps pointer positions from window coordinates (y down, window units) back into
// reference pixels (y up), which the desktop and browser backends both need. Pure
// arithmetic, no GL.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

struct Letterbox {
    int X = 0, Y = 0;          // lower-left corner of the canvas, framebuffer pixels
    int Width = 0, Height = 0; // size of the canvas, framebuffer pixels
    float Scale = 1.0f;        // framebuffer pixels per reference pixel
    // The world's view: WorldX to WorldX + WorldWidth across, Y to Y + Height up. It holds
    // the canvas, centred, so a world point's place on the canvas is the same whatever the
    // window's width (the camera keeps its vertical field of view).
    int WorldX = 0, WorldWidth = 0;

    bool Wide() const { return WorldWidth > Width; }
    // The world's view across, in reference pixels (the canvas is 0 to its width).
    Vec2 WorldSpan() const {
        const float left = static_cast<float>(WorldX - X) / Scale;
        return {left, left + static_cast<float>(WorldWidth) / Scale};
    }

    // The largest centred rectangle of the reference aspect inside the framebuffer.
    static Letterbox Fit(int framebufferWidth, int framebufferHeight, float referenceWidth, float referenceHeight);

    // A point of the window (origin top-left, y down, in window units, which differ from
    // framebuffer pixels on high-density screens) in reference pixels (y up).
    Vec2 WindowToReference(Vec2 window, Vec2 windowSize, Vec2 framebufferSize) const;
};

} // namespace engine
