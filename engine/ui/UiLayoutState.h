// UiLayoutState: the screen's size and safe area that the last layout was placed for
// (UiLayout.h); what changed in the scene since, it reads from the scene's change
// record. Private to its folder; held and bound by the EngineContext.
#pragma once

#include "engine/core/Screen.h"


namespace engine {

struct UiLayoutState {
    float Width = 0.0f;
    float Height = 0.0f;
    SafeArea Insets{};
};

} // namespace engine
