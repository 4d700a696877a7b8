#include "engine/core/Screen.h"

#include "engine/core/BoundState.h"
#include "engine/core/ScreenState.h"

#include <algorithm>

namespace engine {

float Screen::Width() { return BoundState<ScreenState>::Get().Width; }
float Screen::Height() { return BoundState<ScreenState>::Get().Height; }
const SafeArea& Screen::Insets() { return BoundState<ScreenState>::Get().Insets; }

void Screen::SetAspect(float heightOverWidth) {
    ScreenState& screen = BoundState<ScreenState>::Get();
    screen.Width = ReferenceWidth;
    screen.Height = std::max(ReferenceHeight, ReferenceWidth * heightOverWidth);
}

void Screen::SetSize(float referenceWidth, float referenceHeight) {
    ScreenState& screen = BoundState<ScreenState>::Get();
    screen.Width = referenceWidth;
    screen.Height = referenceHeight;
}

void Screen::SetInsets(const SafeArea& safeArea) { BoundState<ScreenState>::Get().Insets = safeArea; }

} // namespace engine
