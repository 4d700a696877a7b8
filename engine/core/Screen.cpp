/*
 * Reads and writes the size and safe area held in the EngineContext; the size can be derived from
 * a device's aspect or given directly.
 */
#include "engine/core/Screen.h"

#include "engine/EngineContext.h"

#include <algorithm>

namespace engine {

float Screen::Width() { return EngineContext::Get().Screen.Width; }
float Screen::Height() { return EngineContext::Get().Screen.Height; }
const SafeArea& Screen::Insets() { return EngineContext::Get().Screen.Insets; }

void Screen::SetAspect(float heightOverWidth) {
    ScreenState& screen = EngineContext::Get().Screen;
    screen.Width = ReferenceWidth;
    // An aspect of 2.0 gives 1080 * 2.0 = 2160, while 1.5 gives 1620 and is raised to 1920.
    screen.Height = std::max(ReferenceHeight, ReferenceWidth * heightOverWidth);
}

void Screen::SetSize(float referenceWidth, float referenceHeight) {
    ScreenState& screen = EngineContext::Get().Screen;
    screen.Width = referenceWidth;
    screen.Height = referenceHeight;
}

void Screen::SetInsets(const SafeArea& safeArea) { EngineContext::Get().Screen.Insets = safeArea; }

} // namespace engine
