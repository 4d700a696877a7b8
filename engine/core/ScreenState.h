// ScreenState: the size of the screen space and its safe area (Screen.h). Private to its
// folder; held and bound by the EngineContext.
#pragma once

#include "engine/core/Screen.h"

namespace engine {

struct ScreenState {
    float Width = Screen::ReferenceWidth;
    float Height = Screen::ReferenceHeight;
    float ViewWidth = Screen::ReferenceWidth;
    SafeArea Insets{};
};

} // namespace engine
