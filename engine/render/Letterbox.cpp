/*
 * Fits the reference canvas into a framebuffer, and undoes that placement for pointer positions.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int framebufferWidth, int framebufferHeight, float referenceWidth, float referenceHeight) {
    Letterbox box;
    if (framebufferWidth <= 0 || framebufferHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return box;
    // The tighter axis sets the scale. A 1920 x 1080 framebuffer with a 1080 x 1920 reference
    // gives 0.5625, a canvas of 608 x 1080 at X 656, and a world view from 0 across all 1920.
    box.Scale = std::min(framebufferWidth / referenceWidth, framebufferHeight / referenceHeight);
    box.Width = std::min(framebufferWidth, static_cast<int>(std::lround(referenceWidth * box.Scale)));
    box.Height = std::min(framebufferHeight, static_cast<int>(std::lround(referenceHeight * box.Scale)));
    box.X = (framebufferWidth - box.Width) / 2;
    box.Y = (framebufferHeight - box.Height) / 2;
    box.WorldX = framebufferWidth > box.Width ? 0 : box.X;
    box.WorldWidth = std::max(framebufferWidth, box.Width);
    return box;
}

Vec2 Letterbox::WindowToReference(Vec2 window, Vec2 windowSize, Vec2 framebufferSize) const {
    if (windowSize.x <= 0 || windowSize.y <= 0 || Scale <= 0) return Vec2(0.0f);
    const Vec2 density = framebufferSize / windowSize;
    // The flip to y up happens in window units, before scaling, because the canvas corner
    // subtracted next is measured from the bottom.
    const Vec2 framebuffer{window.x * density.x, (windowSize.y - window.y) * density.y};
    return (framebuffer - Vec2(static_cast<float>(X), static_cast<float>(Y))) / Scale;
}

} // namespace engine
