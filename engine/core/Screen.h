// Screen: the one screen space of the game: pixels of the portrait reference canvas,
// origin at the bottom left, y up. The width is always 1080; the height is 1920 on a
// 9:16 screen and follows taller screens (2340 at 9:19.5). Backends convert their device
// pixels into it and report the safe area (notch, rounded corners) in the same units.
// The values live in the EngineContext.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

struct SafeArea {
    float Left = 0, Right = 0, Bottom = 0, Top = 0; // insets, reference pixels
};

class Screen {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    static float Width();
    static float Height();
    // The world's view across, in reference pixels, centred on the screen: the screen's
    // width, or more in a window wider than 9:16, whose width the world spans (Letterbox).
    static float ViewWidth();
    static const SafeArea& Insets();

    // Sets the canvas from a device's aspect (height / width); never shorter than 9:16.
    static void SetAspect(float heightOverWidth);
    static void SetSize(float referenceWidth, float referenceHeight);
    static void SetInsets(const SafeArea& safeArea);
};

} // namespace engine
