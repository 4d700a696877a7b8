/*
 * Derives the canvas height and view width from a device's aspect, or takes a size as given, and
 * keeps them with the insets in a shared state that the getters read.
 */
#include "engine/core/Screen.h"

#include "engine/core/BoundState.h"
#include "engine/core/ScreenState.h"

#include <algorithm>

namespace engine {

float Screen::Width() { return BoundState<ScreenState>::Get().Width; }
float Screen::Height() { return BoundState<ScreenState>::Get().Height; }
float Screen::ViewWidth() { return BoundState<ScreenState>::Get().ViewWidth; }
const SafeArea& Screen::Insets() { return BoundState<ScreenState>::Get().Insets; }

void Screen::SetAspect(float heightOverWidth) {
    ScreenState& screen = BoundState<ScreenState>::Get();
    screen.Width = ReferenceWidth;
    screen.Height = std::max(ReferenceHeight, ReferenceWidth * heightOverWidth);
    // At 0.5 the height stays 1920 and the view widens to 1920 / 0.5 = 3840; at 2 they are 2160
    // and 1080. Zero or less avoids the division.
    screen.ViewWidth = heightOverWidth > 0.0f ? std::max(screen.Width, screen.Height / heightOverWidth) : screen.Width;
}

void Screen::SetSize(float referenceWidth, float referenceHeight) {
    ScreenState& screen = BoundState<ScreenState>::Get();
    screen.Width = referenceWidth;
    screen.Height = referenceHeight;
    screen.ViewWidth = referenceWidth;
}

void Screen::SetInsets(const SafeArea& safeArea) { BoundState<ScreenState>::Get().Insets = safeArea; }

} // namespace engine
